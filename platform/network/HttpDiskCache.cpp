/*
 * Rewrites each address to a form without its secret query items before handing it to
 * QNetworkDiskCache. Lookups, writes and removals share that rewriting, so they meet at the same
 * entry. The secret keys should be set before the first request, because an entry stored earlier
 * under its full address is not found under the shortened one.
 */
#include "platform/network/HttpDiskCache.h"

#include "platform/AppFolders.h"

#include <QDirIterator>
#include <QFile>

HttpDiskCache::HttpDiskCache(const QString &folder, QObject *parent)
    : QNetworkDiskCache(parent) {
    setCacheDirectory(folder);
    // Subfolders an earlier run made with wider rights.
    QDirIterator subfolders(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        QFile::setPermissions(subfolders.next(), AppFolders::FolderPermissions);
}

QUrl HttpDiskCache::storedAddress(const QUrl &url) const {
    if (!url.hasQuery() || m_secretKeys.isEmpty())
        return url;
    // Items are dropped from the query as sent, so every other item keeps its exact encoding.
    QStringList kept;
    const QStringList items = url.query(QUrl::FullyEncoded).split(u'&');
    for (const QString &item : items) {
        // The name is decoded before comparing: with the key "sid", both "a=1&sid=9" and
        // "a=1&s%69d=9" become "a=1".
        if (!m_secretKeys.contains(QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8())))
            kept << item;
    }
    QUrl address = url;
    // A null string removes the "?" as well, where an empty query would keep it.
    address.setQuery(kept.isEmpty() ? QString() : kept.join(u'&'), QUrl::StrictMode);
    return address;
}

QNetworkCacheMetaData HttpDiskCache::stored(QNetworkCacheMetaData metaData) const {
    // The cache writes the address inside the metadata to disk, so it is replaced there too.
    metaData.setUrl(storedAddress(metaData.url()));
    return metaData;
}

QNetworkCacheMetaData HttpDiskCache::metaData(const QUrl &url) {
    return QNetworkDiskCache::metaData(storedAddress(url));
}

void HttpDiskCache::updateMetaData(const QNetworkCacheMetaData &metaData) {
    QNetworkDiskCache::updateMetaData(stored(metaData));
}

QIODevice *HttpDiskCache::data(const QUrl &url) {
    return QNetworkDiskCache::data(storedAddress(url));
}

bool HttpDiskCache::remove(const QUrl &url) {
    return QNetworkDiskCache::remove(storedAddress(url));
}

QIODevice *HttpDiskCache::prepare(const QNetworkCacheMetaData &metaData) {
    return QNetworkDiskCache::prepare(stored(metaData));
}
