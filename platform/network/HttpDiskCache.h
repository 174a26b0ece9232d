#pragma once

#include <QNetworkDiskCache>
#include <QStringList>

// The HTTP client's disk cache. Its folders are the user's alone, and the addresses it keeps leave out the query
// items named secret, so a session's secret never reaches the disk; a reply is the same with or without it.
class HttpDiskCache : public QNetworkDiskCache {
    Q_OBJECT
public:
    HttpDiskCache(const QString &folder, QObject *parent);

    void setSecretQueryItems(const QStringList &keys) { m_secretKeys = keys; }
    // The address a request's reply is kept under.
    QUrl storedAddress(const QUrl &url) const;

    QNetworkCacheMetaData metaData(const QUrl &url) override;
    void updateMetaData(const QNetworkCacheMetaData &metaData) override;
    QIODevice *data(const QUrl &url) override;
    bool remove(const QUrl &url) override;
    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override;

private:
    QNetworkCacheMetaData stored(QNetworkCacheMetaData metaData) const;

    QStringList m_secretKeys;
};
