#include "platform/HttpClient.h"

#include "platform/AppFolders.h"
#include "platform/ReplySequence.h"

#include <QCoreApplication>
#include <QPromise>

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// Two reads at once let a fresh reply be read while a long cached copy still is; more would only compete.
constexpr int Readers = 2;
// Where a reader shares a core with the main thread, the frame the main thread is drawing goes first.
constexpr int ReaderNiceness = 10;

// Lowers the calling worker's priority once; Qt's thread priorities change nothing on Linux short of idle, which
// would starve a reply while other programs keep the cores busy.
void yieldToTheMainThread() {
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    setpriority(PRIO_PROCESS, id_t(gettid()), ReaderNiceness);
}
} // namespace

HttpClient *HttpClient::shared() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient()
    : m_network(Network::shared()) {
    m_readers.setMaxThreadCount(Readers);
    m_network->startHttp(AppFolders::cacheFolder(QStringLiteral("http")));
    // Before the program's statics go, which a read may use: first the HTTP thread, which starts reads, then the
    // reads still under way.
    qAddPostRoutine([] {
        shared()->m_network->stopHttp();
        shared()->m_readers.waitForDone();
    });
}

QFuture<HttpClient::Read> HttpClient::read(const Reader &reader, const QByteArray &body, bool fromCache,
                                           const QUrl &url) {
    auto promise = std::make_shared<QPromise<Read>>();
    QFuture<Read> future = promise->future();
    promise->start();
    m_readers.start([network = m_network, promise, reader, body, fromCache, url] {
        yieldToTheMainThread();
        Read read = reader(body, fromCache);
        // Before its caller can hear of the refusal, so nothing after it finds the body cached.
        if (!read.refusal.isEmpty())
            network->dropCached(url);
        promise->addResult(std::move(read));
        promise->finish();
    });
    return future;
}

void HttpClient::start(const QUrl &url, QObject *context, Reader reader, Completion completion, Failure failure,
                       const Send &send) {
    const Network::RequestId id = ++m_lastId;
    m_sequences.insert(id, new ReplySequence(context, id, url, std::move(completion), std::move(failure)));
    // On the HTTP thread: each body goes to a reader there and then, and its read to the sequence, if it is still
    // there when the main thread takes it.
    const auto bodies = [this, id, url, reader = std::move(reader)](const QByteArray &body, bool fromCache, bool last) {
        const QFuture<Read> read = this->read(reader, body, fromCache, url);
        QMetaObject::invokeMethod(
            this,
            [this, id, read, fromCache, last] {
                if (ReplySequence *sequence = m_sequences.value(id))
                    sequence->take(read, fromCache, last);
            },
            Qt::QueuedConnection);
    };
    const auto failures = [this, id](const QString &error) {
        QMetaObject::invokeMethod(
            this,
            [this, id, error] {
                if (ReplySequence *sequence = m_sequences.value(id))
                    sequence->fail(error);
            },
            Qt::QueuedConnection);
    };
    send(id, bodies, failures);
}

void HttpClient::get(const QUrl &url, QObject *context, Reader reader, Completion completion, Failure failure,
                     Caching caching) {
    start(url, context, std::move(reader), std::move(completion), std::move(failure),
          [&](Network::RequestId id, Network::Completion bodies, Network::Failure failures) {
              m_network->get(id, url, caching == Caching::Use, limits(), std::move(bodies), std::move(failures));
          });
}

QByteArray HttpClient::formEncoded(const QVariantMap &fields) {
    QByteArray encoded;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString());
    }
    return encoded;
}

void HttpClient::postForm(const QUrl &url, const QVariantMap &fields, QObject *context, Reader reader,
                          Completion completion, Failure failure) {
    start(url, context, std::move(reader), std::move(completion), std::move(failure),
          [&](Network::RequestId id, Network::Completion bodies, Network::Failure failures) {
              m_network->postForm(id, url, formEncoded(fields), limits(), std::move(bodies), std::move(failures));
          });
}

void HttpClient::postFormOnce(const QUrl &url, const QVariantMap &fields, QObject *context, Reader reader,
                              Completion completion, Failure failure) {
    start(url, context, std::move(reader), std::move(completion), std::move(failure),
          [&](Network::RequestId id, Network::Completion bodies, Network::Failure failures) {
              m_network->postFormOnce(id, url, formEncoded(fields), limits(), std::move(bodies), std::move(failures));
          });
}

void HttpClient::postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, QObject *context, Reader reader, Completion completion,
                               Failure failure) {
    start(url, context, std::move(reader), std::move(completion), std::move(failure),
          [&](Network::RequestId id, Network::Completion bodies, Network::Failure failures) {
              m_network->postMultipart(id, url, fields, fileField, files, limits(), std::move(bodies),
                                       std::move(failures));
          });
}

void HttpClient::abort(QObject *context) {
    for (ReplySequence *sequence : context->findChildren<ReplySequence *>(Qt::FindDirectChildrenOnly))
        sequence->cutOff();
}

QList<QUrl> HttpClient::addressesUnderWay() const {
    QList<QUrl> addresses;
    for (const ReplySequence *sequence : m_sequences) {
        if (sequence->isUnderWay())
            addresses.append(sequence->url());
    }
    return addresses;
}

void HttpClient::setSecretQueryItems(const QStringList &keys) {
    m_network->setSecretQueryItems(keys);
}

void HttpClient::clearCache() {
    m_network->clearCache();
}

void HttpClient::clearConnections() {
    m_network->clearConnections();
}

bool HttpClient::isCached(const QUrl &url) {
    return m_network->isCached(url);
}

QList<QUrl> HttpClient::cachedAddresses() {
    return m_network->cachedAddresses();
}
