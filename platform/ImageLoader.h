#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>

// Pictures by address, kept in memory and in a disk cache under the app's cache folder, so a picture seen once
// shows at once afterwards, also after a restart. Only http and https addresses are fetched.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    // A null image when the picture could not be loaded.
    using Completion = std::function<void(const QImage &image)>;

    static constexpr qint64 MaxImageSize = 16 * 1024 * 1024;

    static ImageLoader *shared();

    bool isCached(const QUrl &url) const;
    // The picture from memory or disk; a null image when it has not been loaded before.
    QImage cachedImage(const QUrl &url);
    // Answers from the cache at once when it can; otherwise fetches. Nothing is delivered once `context` is gone.
    void load(const QUrl &url, QObject *context, Progress progress, Completion completion);

    // Forgets the pictures held in memory; the disk copies stay.
    void clearMemory() { m_memory.clear(); }
    // Forgets every picture, in memory and on disk (at sign-out).
    void clearCache();

private:
    ImageLoader();
    QString diskPath(const QUrl &url) const;

    QCache<QUrl, QImage> m_memory;
    QString m_folder;
};
