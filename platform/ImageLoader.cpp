/*
 * Answers a picture from memory, then from disk, and asks the network when neither has it. load()
 * tries cachedImage() first; a fetch ends in the callback there, which decodes the bytes, writes
 * them to disk as received and fills memory before it answers. Both stores go by the address, so a
 * picture read back from disk is decoded again and put in memory for the next call.
 */
#include "platform/ImageLoader.h"

#include "platform/AppFolders.h"
#include "platform/Network.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr int TransferTimeout = 30000;
constexpr int Deadline = 30000;
// In pixels of 4 bytes: about 64 MB of decoded pictures.
constexpr int MemoryCost = 16 * 1024 * 1024;

bool isWebAddress(const QUrl &url) {
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

ImageLoader *ImageLoader::shared() {
    static ImageLoader loader;
    return &loader;
}

ImageLoader::ImageLoader()
    : m_memory(MemoryCost)
    , m_folder(AppFolders::cacheFolder(QStringLiteral("images"))) {}

void ImageLoader::clearCache() {
    m_memory.clear();
    QDir folder(m_folder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

QString ImageLoader::diskPath(const QUrl &url) const {
    // The hash gives a name of 64 hex digits, however long the address is and whatever slashes or
    // queries it holds.
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(key);
}

bool ImageLoader::isCached(const QUrl &url) const {
    return m_memory.contains(url) || QFile::exists(diskPath(url));
}

QImage ImageLoader::cachedImage(const QUrl &url) {
    if (const QImage *image = m_memory.object(url))
        return *image;
    QImage image(diskPath(url));
    // The cost counts units of 4 bytes: 4,000,000 bytes cost 1,000,000. It is capped because
    // QCache deletes at once an object that costs more than its maximum.
    if (!image.isNull())
        m_memory.insert(url, new QImage(image), int(qMin<qsizetype>(image.sizeInBytes() / 4, MemoryCost)));
    return image;
}

void ImageLoader::load(const QUrl &url, QObject *context, Progress progress, Completion completion) {
    const QImage cached = cachedImage(url);
    // The completion can run before load() returns, so a caller must have its state ready. An
    // address of another scheme ends here with a null image.
    if (!cached.isNull() || !isWebAddress(url)) {
        completion(cached);
        return;
    }
    const Network::Limits limits{TransferTimeout, Deadline, MaxImageSize};
    Network::shared()->fetch(
        url, limits, context, std::move(progress), [this, url, completion](const QByteArray &bytes) {
            QImage image = QImage::fromData(bytes);
            if (!image.isNull()) {
                // The picture's file is the user's alone from its making; one kept before gets its rights.
                const AppFolders::OwnerOnlyScope ownerOnly;
                AppFolders::cacheFolder(QStringLiteral("images"));
                // QSaveFile puts the file in place at commit(), so a failed write leaves no
                // partial picture under this name.
                QSaveFile file(diskPath(url));
                if (file.open(QIODevice::WriteOnly) && file.setPermissions(AppFolders::FilePermissions) &&
                    file.write(bytes) == bytes.size())
                    file.commit();
                m_memory.insert(url, new QImage(image), int(qMin<qsizetype>(image.sizeInBytes() / 4, MemoryCost)));
            }
            completion(image);
        });
}
