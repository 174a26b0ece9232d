#include "platform/ReplySequence.h"

#include <QFutureWatcher>
#include <QPointer>

ReplySequence::ReplySequence(QObject *context, const QUrl &url, HttpClient::Reader reader,
                             HttpClient::Completion completion, HttpClient::Failure failure)
    : QObject(context)
    , m_url(url)
    , m_reader(std::move(reader))
    , m_completion(std::move(completion))
    , m_failure(std::move(failure)) {
    ++HttpClient::shared()->m_underWay;
}

ReplySequence::~ReplySequence() {
    if (!m_ended)
        --HttpClient::shared()->m_underWay;
}

Network::Completion ReplySequence::bodies() {
    return [this](const QByteArray &body, bool fromCache, bool last) { take(body, fromCache, last); };
}

Network::Failure ReplySequence::failures() {
    return [this](const QString &error) { fail(error); };
}

void ReplySequence::take(const QByteArray &body, bool fromCache, bool last) {
    auto *watcher = new QFutureWatcher<HttpClient::Read>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, &ReplySequence::handOver);
    const QFuture<HttpClient::Read> read = HttpClient::shared()->read(m_reader, body, fromCache, m_url);
    watcher->setFuture(read);
    m_answers.append({read, fromCache, false, QString()});
    m_lastCame = last;
}

// The network may fail while the caller is still sending: the failure goes on the next turn, as any answer does.
void ReplySequence::fail(const QString &error) {
    m_answers.append({QFuture<HttpClient::Read>(), false, true, error});
    m_lastCame = true;
    handOverSoon();
}

void ReplySequence::handOverSoon() {
    QMetaObject::invokeMethod(this, &ReplySequence::handOver, Qt::QueuedConnection);
}

void ReplySequence::handOver() {
    // A delivery may end the request's context, and this sequence with it: what it calls is a copy.
    const QPointer<ReplySequence> self(this);
    while (!m_answers.isEmpty()) {
        const Answer &next = m_answers.constFirst();
        if (!next.failed && !next.read.isFinished())
            return;
        const Answer answer = m_answers.takeFirst();
        if (answer.failed) {
            const HttpClient::Failure failure = m_failure;
            failure(answer.error);
        } else if (const HttpClient::Read read = answer.read.result(); !read.refusal.isEmpty()) {
            const HttpClient::Failure failure = m_failure;
            failure(read.refusal);
        } else {
            const HttpClient::Completion completion = m_completion;
            completion(read.value, answer.fromCache);
        }
        if (!self)
            return;
    }
    if (m_lastCame)
        end();
}

void ReplySequence::end() {
    if (m_ended)
        return;
    m_ended = true;
    --HttpClient::shared()->m_underWay;
    const QPointer<ReplySequence> self(this);
    Q_EMIT HttpClient::shared()->answered(parent());
    if (self)
        deleteLater();
}
