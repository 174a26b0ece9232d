#pragma once

#include "platform/Network.h"

#include <QHash>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

class HttpThread;

// The network plugin: the HTTP engine with its disk cache on a thread of its own, a manager of its own for pictures,
// and the system's reachability.
class NetworkPlugin : public QObject, public Network {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Network_iid)
    Q_INTERFACES(Network)
public:
    NetworkPlugin();
    ~NetworkPlugin() override;

    void startHttp(const QString &cacheFolder) override;
    void stopHttp() override;
    void setSecretQueryItems(const QStringList &keys) override;
    void get(RequestId id, const QUrl &url, bool useCache, const Limits &limits, Completion completion,
             Failure failure) override;
    void postForm(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits, Completion completion,
                  Failure failure) override;
    void postFormOnce(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits,
                      Completion completion, Failure failure) override;
    void postMultipart(RequestId id, const QUrl &url, const QVariantMap &fields, const QString &fileField,
                       const QStringList &files, const Limits &limits, Completion completion, Failure failure) override;
    void abort(RequestId id) override;
    void clearCache() override;
    void dropCached(const QUrl &url) override;
    void clearConnections() override;
    QList<QUrl> openTransfers() const override;
    bool isCached(const QUrl &url) override;
    QList<QUrl> cachedAddresses() override;

    void fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) override;

    void startReachability() override;
    bool isReachable() const override;

private:
    // Counts the request open from now until the HTTP thread says it ended.
    void open(RequestId id, const QUrl &url);

    std::unique_ptr<HttpThread> m_http;
    mutable QMutex m_openLock;
    QHash<RequestId, QUrl> m_open;
    QNetworkAccessManager m_pictures;
    bool m_reachabilityLoaded = false;
};
