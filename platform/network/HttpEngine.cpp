/*
 * Sends requests through Qt and turns their outcome into completion or failure calls, followed by
 * one m_ended call. All requests that reach the network meet in watch, which enters the reply in
 * m_replies, puts a ReplyGuard on it and decides the outcome when it finishes. An abort takes the
 * entry out first, and its absence tells the finished handler to answer nothing. There are no
 * locks, so everything here has to stay on one thread.
 */
#include "platform/network/HttpEngine.h"

#include "platform/network/HttpDiskCache.h"
#include "platform/network/ReplyGuard.h"

#include <QBuffer>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUuid>

#include <algorithm>

namespace {

// A body that can be read once: the HTTP layer cannot rewind it to send its request again.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(const QByteArray &data)
        : m_data(data) {
        // QNetworkAccessManager needs the upload device open for reading before it is posted.
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // The base class adds what it has already buffered: of 10 bytes with 8 taken by readData and 3
    // of those still in the buffer, 2 + 3 = 5 are left to read.
    qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        const qint64 size = qMin(maxSize, m_data.size() - m_read);
        std::copy_n(m_data.constData() + m_read, size, data);
        m_read += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_data;
    qint64 m_read = 0;
};

} // namespace

// The cache is a child of m_manager and goes with it, so the engine never deletes it. m_manager is
// declared first because the cache needs it as parent.
HttpEngine::HttpEngine(const QString &cacheFolder, Ended ended)
    : m_cache(new HttpDiskCache(cacheFolder, &m_manager))
    , m_ended(std::move(ended)) {
    m_manager.setCache(m_cache);
    // Redirects are followed, but not from https to http.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Replies still out end unanswered, and the managers of one-shot requests go with them.
HttpEngine::~HttpEngine() {
    // The ids are copied because abort removes entries from the hash while the loop runs. Aborting
    // here, with the members still alive, lets the finished handlers use m_replies and m_ended.
    const QList<Network::RequestId> out = m_replies.keys();
    for (const Network::RequestId id : out)
        abort(id);
}

QNetworkRequest HttpEngine::makeFormRequest(const QUrl &url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

// With useCache, completion can run twice: first with a stale stored copy, then with the server's
// answer. A fresh copy is the only answer, and nothing is sent. Without useCache the cache is
// neither read nor written.
void HttpEngine::get(Network::RequestId id, const QUrl &url, bool useCache, const Network::Limits &limits,
                     Network::Completion completion, Network::Failure failure) {
    // completion is only lent here, so it can still be moved into watch below when the copy was
    // not the last answer.
    if (useCache && deliverCachedCopy(url, completion)) {
        m_ended(id);
        return;
    }
    QNetworkRequest request(url);
    // The stored copy has been handed over already, so Qt is told to go to the network rather than
    // look for it again.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!useCache)
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    watch(id, m_manager.get(request), limits, std::move(completion), std::move(failure));
}

// Hands the cached copy over; true when it is still fresh and no request needs to be sent.
bool HttpEngine::deliverCachedCopy(const QUrl &url, const Network::Completion &completion) {
    const QNetworkCacheMetaData metaData = m_cache->metaData(url);
    if (!metaData.isValid())
        return false;
    // The caller owns the device that the cache returns. It can be null even after valid metadata,
    // and then the network has to answer.
    std::unique_ptr<QIODevice> device(m_cache->data(url));
    if (!device)
        return false;
    // The cache hands its copy over in a buffer, whose bytes are taken as they are rather than copied again.
    const auto *buffer = qobject_cast<const QBuffer *>(device.get());
    const QByteArray body = buffer ? buffer->data() : device->readAll();
    const QDateTime expires = metaData.expirationDate();
    // A copy without an expiry date counts as stale. One that expires at 12:00 is the only answer
    // at 11:59, while at 12:00 exactly it is delivered and the server is asked as well.
    const bool onlyAnswer = expires.isValid() && expires > QDateTime::currentDateTimeUtc();
    // The two flags say that the body comes from the cache and whether it is the last answer.
    completion(body, true, onlyAnswer);
    return onlyAnswer;
}

void HttpEngine::postForm(Network::RequestId id, const QUrl &url, const QByteArray &body, const Network::Limits &limits,
                          Network::Completion completion, Network::Failure failure) {
    // Qt can rewind a byte array and may send it again when a reused connection drops. Requests
    // that must not be repeated go through postFormOnce.
    watch(id, m_manager.post(makeFormRequest(url), body), limits, std::move(completion), std::move(failure));
}

void HttpEngine::postFormOnce(Network::RequestId id, const QUrl &url, const QByteArray &body,
                              const Network::Limits &limits, Network::Completion completion, Network::Failure failure) {
    sendOnce(id, makeFormRequest(url), body, limits, std::move(completion), std::move(failure));
}

void HttpEngine::postMultipart(Network::RequestId id, const QUrl &url, const QVariantMap &fields,
                               const QString &fileField, const QStringList &files, const Network::Limits &limits,
                               Network::Completion completion, Network::Failure failure) {
    // The body is written out whole, so it can go as a body that cannot be rewound.
    const QByteArray boundary = "orbelune-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    const auto part = [&body, &boundary](const QByteArray &disposition, const QByteArray &type,
                                         const QByteArray &data) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n";
        if (!type.isEmpty())
            body += "Content-Type: " + type + "\r\n";
        // The empty line ends the part's headers. The line break after the data belongs to the
        // next boundary, not to the data.
        body += "\r\n" + data + "\r\n";
    };
    // QVariantMap iterates in key order, so the fields are sent sorted by name and not in the
    // order they were added.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        part("name=\"" + it.key().toUtf8() + '"', QByteArray(), it.value().toString().toUtf8());
    for (const QString &path : files) {
        QFile file(path);
        // One unreadable file fails the whole upload before anything is sent. watch never sees
        // this request, so its end is reported here, after the failure.
        if (!file.open(QIODevice::ReadOnly)) {
            failure(QStringLiteral("cannot read %1").arg(path));
            m_ended(id);
            return;
        }
        // All files share one field name, and only the file's own name is sent, not its folder.
        part("name=\"" + fileField.toUtf8() + "\"; filename=\"" + QFileInfo(path).fileName().toUtf8() + '"',
             "application/octet-stream", file.readAll());
    }
    body += "--" + boundary + "--\r\n";
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=" + boundary));
    sendOnce(id, request, body, limits, std::move(completion), std::move(failure));
}

void HttpEngine::sendOnce(Network::RequestId id, QNetworkRequest request, const QByteArray &body,
                          const Network::Limits &limits, Network::Completion completion, Network::Failure failure) {
    // A manager of its own never hands the request an idle connection that the server may be closing just then;
    // the connection ends with the reply.
    auto *manager = new QNetworkAccessManager;
    // A new manager starts with Qt's default policy, so the shared one's is copied to treat
    // redirects alike.
    manager->setRedirectPolicy(m_manager.redirectPolicy());
    request.setRawHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    // Qt would buffer a sequential body by itself, and that buffer could be rewound. Turning
    // buffering off prevents this, but Qt then needs the length stated up front.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = manager->post(request, device);
    // The device must live as long as the reply reads from it, so the reply owns it.
    device->setParent(reply);
    // Deletion waits for the event loop, so the handler that watch connects next can still read
    // the reply, which is a child of this manager.
    QObject::connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
    watch(id, reply, limits, std::move(completion), std::move(failure));
}

void HttpEngine::watch(Network::RequestId id, QNetworkReply *reply, const Network::Limits &limits,
                       Network::Completion completion, Network::Failure failure) {
    m_replies.insert(id, reply);
    // The guard is a child of the reply, so the pointer captured below is valid whenever the
    // handler runs.
    const ReplyGuard *bounds = ReplyGuard::watch(reply, limits);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, id, reply, bounds, completion = std::move(completion), failure = std::move(failure)] {
                         reply->deleteLater();
                         // An aborted request is answered no more.
                         if (m_replies.remove(id) == 0) {
                             m_ended(id);
                             return;
                         }
                         // Every request asks the server; on a server error Qt may answer with the cached copy
                         // instead, at times without the error: that copy was already delivered, the answer failed.
                         const bool fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
                         // The breach is asked for first: a guard's abort also sets a reply error,
                         // whose text would hide the real cause. A body that is too large may also
                         // have finished without an error.
                         if (bounds->breach() != ReplyGuard::Breach::None) {
                             // Such a finished reply may already have been saved. Whatever is
                             // stored under the address goes, an older copy included.
                             m_cache->remove(reply->request().url());
                             failure(bounds->breachText());
                         } else if (reply->error() != QNetworkReply::NoError || fromCache) {
                             failure(reply->errorString());
                         } else {
                             // Not from the cache, and the last answer.
                             completion(reply->readAll(), false, true);
                         }
                         m_ended(id);
                     });
}

// The entry is taken before the reply is aborted, because aborting makes it finish and the handler
// in watch looks for the entry. An unknown or ended id gives null, and nothing happens.
void HttpEngine::abort(Network::RequestId id) {
    if (QNetworkReply *reply = m_replies.take(id))
        reply->abort();
}

// Reads the metadata of every file in the cache folder from disk. The addresses are the stored
// ones, without secret query items.
QList<QUrl> HttpEngine::cachedAddresses() const {
    QList<QUrl> addresses;
    QDirIterator files(m_cache->cacheDirectory(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        addresses.append(m_cache->fileMetaData(files.next()).url());
    return addresses;
}
