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
    // A read still under way at exit ends before the program's statics go, which it may use.
    qAddPostRoutine([] { shared()->m_readers.waitForDone(); });
}

QFuture<HttpClient::Read> HttpClient::read(const Reader &reader, const QByteArray &body, bool fromCache,
                                           const QUrl &url) {
    auto promise = std::make_shared<QPromise<Read>>();
    QFuture<Read> future = promise->future();
    promise->start();
    future.then(this, [this, url](const Read &read) {
        if (!read.refusal.isEmpty())
            dropCached(url);
    });
    m_readers.start([promise, reader, body, fromCache] {
        yieldToTheMainThread();
        promise->addResult(reader(body, fromCache));
        promise->finish();
    });
    return future;
}

void HttpClient::get(const QUrl &url, QObject *context, Reader reader, Completion completion, Failure failure,
                     Caching caching) {
    auto *sequence = new ReplySequence(context, url, std::move(reader), std::move(completion), std::move(failure));
    m_network->get(url, caching == Caching::Use, limits(), context, sequence->bodies(), sequence->failures());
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
    auto *sequence = new ReplySequence(context, url, std::move(reader), std::move(completion), std::move(failure));
    m_network->postForm(url, formEncoded(fields), limits(), context, sequence->bodies(), sequence->failures());
}

void HttpClient::postFormOnce(const QUrl &url, const QVariantMap &fields, QObject *context, Reader reader,
                              Completion completion, Failure failure) {
    auto *sequence = new ReplySequence(context, url, std::move(reader), std::move(completion), std::move(failure));
    m_network->postFormOnce(url, formEncoded(fields), limits(), context, sequence->bodies(), sequence->failures());
}

void HttpClient::postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, QObject *context, Reader reader, Completion completion,
                               Failure failure) {
    auto *sequence = new ReplySequence(context, url, std::move(reader), std::move(completion), std::move(failure));
    m_network->postMultipart(url, fields, fileField, files, limits(), context, sequence->bodies(),
                             sequence->failures());
}

QNetworkAccessManager *HttpClient::manager() {
    return m_network->manager();
}

HttpDiskCache *HttpClient::cache() {
    return m_network->cache();
}

void HttpClient::setSecretQueryItems(const QStringList &keys) {
    m_network->setSecretQueryItems(keys);
}

void HttpClient::clearCache() {
    m_network->clearCache();
}

void HttpClient::dropCached(const QUrl &url) {
    m_network->dropCached(url);
}
