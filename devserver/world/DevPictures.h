#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The pictures users upload with their posts, each a file of its own that only the server's user may read, in the
// world's folder; an in-memory world keeps them in a folder of its own that goes with it. The server names the
// files: nothing a client sends becomes part of a path.
class DevPictures {
public:
    // The most one picture may weigh.
    static constexpr qsizetype MaxBytes = 2 * 1024 * 1024;

    enum class Check { Fine, NotAPicture, TooLarge };
    // Judged by the bytes, never by a file name.
    static Check check(const QByteArray &bytes);

    // An empty `dataDir` makes a temporary folder.
    explicit DevPictures(const QString &dataDir);
    DevPictures(const DevPictures &) = delete;
    DevPictures &operator=(const DevPictures &) = delete;

    // Keeps a picture that passed check(); the name made for it, or an empty text when it could not be written.
    QString store(const QByteArray &bytes);
    void remove(const QString &name);
    // A kept picture's file and media type, for a reply to send from disk; empty when no picture has that name.
    QString file(const QString &name, QByteArray *type) const;

private:
    QString pathOf(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_folder;
};
