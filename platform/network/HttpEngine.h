#pragma once

#include "platform/Network.h"

#include <QNetworkAccessManager>

class HttpDiskCache;
class QNetworkReply;

// The HTTP side of the network plugin: form GET/POST and multipart uploads on one QNetworkAccessManager with a
// disk cache. POST replies are never cached. A one-shot POST (postFormOnce, and every upload) is never sent twice.
// Every delivery is bound to a context object: when the context is destroyed, nothing is delivered. A reply that breaks
// its limits never enters the cache.
class HttpEngine {
public:
    explicit HttpEngine(const QString &cacheFolder);

    void get(const QUrl &url, bool useCache, const Network::Limits &limits, QObject *context,
             Network::Completion completion, Network::Failure failure);
    void postForm(const QUrl &url, const QByteArray &body, const Network::Limits &limits, QObject *context,
                  Network::Completion completion, Network::Failure failure);
    void postFormOnce(const QUrl &url, const QByteArray &body, const Network::Limits &limits, QObject *context,
                      Network::Completion completion, Network::Failure failure);
    void postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField, const QStringList &files,
                       const Network::Limits &limits, QObject *context, Network::Completion completion,
                       Network::Failure failure);

    QNetworkAccessManager *manager() { return &m_manager; }
    HttpDiskCache *cache() const { return m_cache; }

private:
    static QNetworkRequest makeRequest(const QUrl &url, const Network::Limits &limits);
    static QNetworkRequest makeFormRequest(const QUrl &url, const Network::Limits &limits);
    // Sends on a connection of its own with a body that cannot be rewound, so a connection that closes before the
    // reply fails the request instead of resending it.
    void sendOnce(QNetworkRequest request, const QByteArray &body, const Network::Limits &limits, QObject *context,
                  Network::Completion completion, Network::Failure failure);
    void watch(QNetworkReply *reply, const Network::Limits &limits, QObject *context, Network::Completion completion,
               Network::Failure failure);
    bool deliverCachedCopy(const QUrl &url, const Network::Completion &completion);

    QNetworkAccessManager m_manager;
    HttpDiskCache *m_cache;
};
