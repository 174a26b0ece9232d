#include "platform/network/NetworkPlugin.h"

#include "platform/network/HttpDiskCache.h"
#include "platform/network/HttpEngine.h"
#include "platform/network/ReplyGuard.h"

#include <QNetworkInformation>
#include <QNetworkReply>

NetworkPlugin::NetworkPlugin() {
    m_pictures.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

NetworkPlugin::~NetworkPlugin() = default;

void NetworkPlugin::startHttp(const QString &cacheFolder) {
    m_http = std::make_unique<HttpEngine>(cacheFolder);
}

void NetworkPlugin::setSecretQueryItems(const QStringList &keys) {
    m_http->cache()->setSecretQueryItems(keys);
}

void NetworkPlugin::get(const QUrl &url, bool useCache, const Limits &limits, QObject *context, Completion completion,
                        Failure failure) {
    m_http->get(url, useCache, limits, context, std::move(completion), std::move(failure));
}

void NetworkPlugin::postForm(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                             Completion completion, Failure failure) {
    m_http->postForm(url, body, limits, context, std::move(completion), std::move(failure));
}

void NetworkPlugin::postFormOnce(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                                 Completion completion, Failure failure) {
    m_http->postFormOnce(url, body, limits, context, std::move(completion), std::move(failure));
}

void NetworkPlugin::postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                                  const QStringList &files, const Limits &limits, QObject *context,
                                  Completion completion, Failure failure) {
    m_http->postMultipart(url, fields, fileField, files, limits, context, std::move(completion), std::move(failure));
}

void NetworkPlugin::clearCache() {
    m_http->cache()->clear();
}

void NetworkPlugin::dropCached(const QUrl &url) {
    m_http->cache()->remove(url);
}

QNetworkAccessManager *NetworkPlugin::manager() {
    return m_http->manager();
}

HttpDiskCache *NetworkPlugin::cache() {
    return m_http->cache();
}

void NetworkPlugin::fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) {
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.transferTimeout);
    QNetworkReply *reply = m_pictures.get(request);
    // The owner going away cancels the transfer and every delivery.
    connect(context, &QObject::destroyed, reply, [reply] {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    const ReplyGuard *guard = ReplyGuard::watch(reply, limits.deadline, limits.maxSize);
    if (progress)
        connect(reply, &QNetworkReply::downloadProgress, context, progress);
    connect(reply, &QNetworkReply::finished, context, [reply, guard, fetched = std::move(fetched)] {
        reply->deleteLater();
        const bool whole = reply->error() == QNetworkReply::NoError && guard->breach() == ReplyGuard::Breach::None;
        fetched(whole ? reply->readAll() : QByteArray());
    });
}

void NetworkPlugin::startReachability() {
    if (!m_reachabilityLoaded)
        m_reachabilityLoaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool NetworkPlugin::isReachable() const {
    if (!m_reachabilityLoaded)
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}
