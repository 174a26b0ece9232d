#pragma once

#include "platform/Network.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

class HttpEngine;

// The network plugin: the HTTP engine with its disk cache, a manager of its own for pictures, and the system's
// reachability.
class NetworkPlugin : public QObject, public Network {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Network_iid)
    Q_INTERFACES(Network)
public:
    NetworkPlugin();
    ~NetworkPlugin() override;

    void startHttp(const QString &cacheFolder) override;
    void setSecretQueryItems(const QStringList &keys) override;
    void get(const QUrl &url, bool useCache, const Limits &limits, QObject *context, Completion completion,
             Failure failure) override;
    void postForm(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                  Completion completion, Failure failure) override;
    void postFormOnce(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                      Completion completion, Failure failure) override;
    void postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField, const QStringList &files,
                       const Limits &limits, QObject *context, Completion completion, Failure failure) override;
    void clearCache() override;
    void dropCached(const QUrl &url) override;
    QNetworkAccessManager *manager() override;
    HttpDiskCache *cache() override;

    void fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) override;

    void startReachability() override;
    bool isReachable() const override;

private:
    std::unique_ptr<HttpEngine> m_http;
    QNetworkAccessManager m_pictures;
    bool m_reachabilityLoaded = false;
};
