#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>

// A file's bytes as every reply that sends it shares them: mapped from disk, or read once where it cannot be mapped
// (a compressed resource), and kept while a reply sends them. Each reply goes out in pieces as its client takes them,
// so many readers of one large file cost the server one copy of it, however slowly they read.
class FileBytes {
public:
    // The file at `path`, shared with the replies sending it now; null when it cannot be read.
    static std::shared_ptr<const FileBytes> open(const QString &path);

    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;

private:
    FileBytes() = default;
    // The file is as it was when it was opened.
    bool current() const;

    QFile m_file;
    QByteArray m_read;
    const char *m_data = nullptr;
    std::size_t m_size = 0;
    qint64 m_modified = 0;
};
