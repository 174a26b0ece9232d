/*
 * Passes HTTP calls from the caller's thread to the engine on its own thread, and fetches pictures
 * separately through m_pictures, which has no disk cache. Each HTTP request is entered in m_open
 * before it is posted and leaves when the engine reports its end. The engine calls completion and
 * failure on the HTTP thread, not on the caller's. startHttp has to come before any other HTTP
 * call, since m_http is null until then.
 */
#include "platform/network/NetworkPlugin.h"

#include "platform/network/HttpDiskCache.h"
#include "platform/network/HttpEngine.h"
#include "platform/network/HttpThread.h"
#include "platform/network/ReplyGuard.h"

#include <QNetworkInformation>
#include <QNetworkReply>

NetworkPlugin::NetworkPlugin() {
    m_pictures.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Defined here because the unique_ptr needs the complete HttpThread to destroy it, and the header
// only declares that class.
NetworkPlugin::~NetworkPlugin() = default;

void NetworkPlugin::startHttp(const QString &cacheFolder) {
    // The function runs on the HTTP thread, so the engine, its manager and its cache belong to
    // that thread.
    m_http = std::make_unique<HttpThread>([this, cacheFolder] {
        return new HttpEngine(cacheFolder, [this](RequestId id) {
            // Runs on the HTTP thread while others may read or add to m_open, hence the lock.
            const QMutexLocker lock(&m_openLock);
            m_open.remove(id);
        });
    });
}

// Blocks until the calls posted earlier have run, the engine is destroyed and the thread has
// ended.
void NetworkPlugin::stopHttp() {
    m_http->stop();
}

void NetworkPlugin::open(RequestId id, const QUrl &url) {
    const QMutexLocker lock(&m_openLock);
    m_open.insert(id, url);
}

void NetworkPlugin::setSecretQueryItems(const QStringList &keys) {
    // Calls run in the order they were posted, so requests made after this one already use the new
    // keys.
    m_http->post([keys](HttpEngine &engine) { engine.cache()->setSecretQueryItems(keys); });
}

void NetworkPlugin::get(RequestId id, const QUrl &url, bool useCache, const Limits &limits, Completion completion,
                        Failure failure) {
    // Entered before posting; otherwise a quick end on the HTTP thread could come first and leave
    // the entry behind for good.
    open(id, url);
    // The arguments are captured by value, because the caller's references may be gone when the
    // call runs.
    m_http->post([=, completion = std::move(completion), failure = std::move(failure)](HttpEngine &engine) {
        engine.get(id, url, useCache, limits, completion, failure);
    });
}

void NetworkPlugin::postForm(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits,
                             Completion completion, Failure failure) {
    open(id, url);
    m_http->post([=, completion = std::move(completion), failure = std::move(failure)](HttpEngine &engine) {
        engine.postForm(id, url, body, limits, completion, failure);
    });
}

void NetworkPlugin::postFormOnce(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits,
                                 Completion completion, Failure failure) {
    open(id, url);
    m_http->post([=, completion = std::move(completion), failure = std::move(failure)](HttpEngine &engine) {
        engine.postFormOnce(id, url, body, limits, completion, failure);
    });
}

void NetworkPlugin::postMultipart(RequestId id, const QUrl &url, const QVariantMap &fields, const QString &fileField,
                                  const QStringList &files, const Limits &limits, Completion completion,
                                  Failure failure) {
    open(id, url);
    m_http->post([=, completion = std::move(completion), failure = std::move(failure)](HttpEngine &engine) {
        engine.postMultipart(id, url, fields, fileField, files, limits, completion, failure);
    });
}

void NetworkPlugin::abort(RequestId id) {
    // Runs after the request it aborts, being posted later. An answer the HTTP thread gives before
    // reaching this call is still delivered.
    m_http->post([id](HttpEngine &engine) { engine.abort(id); });
}

void NetworkPlugin::clearCache() {
    m_http->post([](HttpEngine &engine) { engine.cache()->clear(); });
}

void NetworkPlugin::dropCached(const QUrl &url) {
    m_http->post([url](HttpEngine &engine) { engine.cache()->remove(url); });
}

void NetworkPlugin::clearConnections() {
    m_http->post([](HttpEngine &engine) { engine.manager()->clearConnectionCache(); });
}

// A snapshot that includes requests still waiting in the HTTP thread's queue.
QList<QUrl> NetworkPlugin::openTransfers() const {
    const QMutexLocker lock(&m_openLock);
    return m_open.values();
}

// Waits for every call posted before it, so calling it on the HTTP thread, for example straight
// from a completion, would deadlock. An expired copy counts as cached; after stopHttp the answer
// is false.
bool NetworkPlugin::isCached(const QUrl &url) {
    bool cached = false;
    m_http->wait([&](HttpEngine &engine) { cached = engine.cache()->metaData(url).isValid(); });
    return cached;
}

QList<QUrl> NetworkPlugin::cachedAddresses() {
    QList<QUrl> addresses;
    m_http->wait([&](HttpEngine &engine) { addresses = engine.cachedAddresses(); });
    return addresses;
}

void NetworkPlugin::fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) {
    QNetworkReply *reply = m_pictures.get(QNetworkRequest(url));
    // The owner going away cancels the transfer and every delivery.
    connect(context, &QObject::destroyed, reply, [reply] {
        // Disconnecting comes first, because abort makes the reply emit finished and nothing may
        // be delivered any more.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    const ReplyGuard *guard = ReplyGuard::watch(reply, limits);
    if (progress)
        connect(reply, &QNetworkReply::downloadProgress, context, progress);
    connect(reply, &QNetworkReply::finished, context, [reply, guard, fetched = std::move(fetched)] {
        reply->deleteLater();
        // A body that is too large can arrive whole without an error, so the guard is asked too,
        // and before readAll empties the reply.
        const bool whole = reply->error() == QNetworkReply::NoError && guard->breach() == ReplyGuard::Breach::None;
        // Empty bytes stand for failure, so an empty body from the server looks the same to the
        // receiver.
        fetched(whole ? reply->readAll() : QByteArray());
    });
}

void NetworkPlugin::startReachability() {
    // A successful load is not repeated; a failed one is tried again on the next call.
    if (!m_reachabilityLoaded)
        m_reachabilityLoaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool NetworkPlugin::isReachable() const {
    // Without a backend nothing is known, so requests are not held back. Below, too, only a
    // definite Disconnected counts as unreachable, while Unknown or a merely local network does
    // not.
    if (!m_reachabilityLoaded)
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}
