#pragma once

#include "platform/Network.h"

#include <QHash>
#include <QNetworkAccessManager>

class HttpDiskCache;
class QNetworkReply;

// The HTTP side of the network plugin, made, used and destroyed on the HTTP thread: form GET/POST and multipart
// uploads on one QNetworkAccessManager with a disk cache. POST replies are never cached. A one-shot POST
// (postFormOnce, and every upload) is never sent twice. A reply that breaks its limits, or is aborted, never enters
// the cache. Once a request has had its last answer, or was aborted, the engine says it ended.
class HttpEngine {
public:
    using Ended = std::function<void(Network::RequestId id)>;

    HttpEngine(const QString &cacheFolder, Ended ended);
    ~HttpEngine();

    void get(Network::RequestId id, const QUrl &url, bool useCache, const Network::Limits &limits,
             Network::Completion completion, Network::Failure failure);
    void postForm(Network::RequestId id, const QUrl &url, const QByteArray &body, const Network::Limits &limits,
                  Network::Completion completion, Network::Failure failure);
    void postFormOnce(Network::RequestId id, const QUrl &url, const QByteArray &body, const Network::Limits &limits,
                      Network::Completion completion, Network::Failure failure);
    void postMultipart(Network::RequestId id, const QUrl &url, const QVariantMap &fields, const QString &fileField,
                       const QStringList &files, const Network::Limits &limits, Network::Completion completion,
                       Network::Failure failure);
    void abort(Network::RequestId id);

    QNetworkAccessManager *manager() { return &m_manager; }
    HttpDiskCache *cache() const { return m_cache; }
    QList<QUrl> cachedAddresses() const;

private:
    static QNetworkRequest makeFormRequest(const QUrl &url);
    // Sends on a connection of its own with a body that cannot be rewound, so a connection that closes before the
    // reply fails the request instead of resending it.
    void sendOnce(Network::RequestId id, QNetworkRequest request, const QByteArray &body, const Network::Limits &limits,
                  Network::Completion completion, Network::Failure failure);
    void watch(Network::RequestId id, QNetworkReply *reply, const Network::Limits &limits,
               Network::Completion completion, Network::Failure failure);
    bool deliverCachedCopy(const QUrl &url, const Network::Completion &completion);

    QNetworkAccessManager m_manager;
    HttpDiskCache *m_cache;
    const Ended m_ended;
    QHash<Network::RequestId, QNetworkReply *> m_replies;
};
