/*
 * Queues a request's answers and delivers them from the front, so a read that finishes early waits
 * behind the ones before it. take() and fail() append; a finished read, or fail() itself, runs
 * handOver(), which delivers what is ready and calls end() after the last. The constructor raises
 * the shared client's m_underWay, and m_ended lets just one of end(), cutOff() and the destructor
 * lower it again.
 */
#include "platform/ReplySequence.h"

#include <QFutureWatcher>
#include <QPointer>

ReplySequence::ReplySequence(QObject *context, Network::RequestId id, const QUrl &url,
                             HttpClient::Completion completion, HttpClient::Failure failure)
    : QObject(context)
    , m_id(id)
    , m_url(url)
    , m_completion(std::move(completion))
    , m_failure(std::move(failure)) {
    ++HttpClient::shared()->m_underWay;
}

ReplySequence::~ReplySequence() {
    HttpClient *client = HttpClient::shared();
    client->m_sequences.remove(m_id);
    // A sequence that ended or was cut off has already lowered the count; one destroyed earlier
    // with its context does so here and aborts the transfer.
    if (!m_ended) {
        --client->m_underWay;
        client->m_network->abort(m_id);
    }
}

void ReplySequence::take(const QFuture<HttpClient::Read> &read, bool fromCache, bool last) {
    if (m_ended)
        return;
    auto *watcher = new QFutureWatcher<HttpClient::Read>(this);
    // Connected before the future is set, so a read that has already finished still reports.
    connect(watcher, &QFutureWatcherBase::finished, this, &ReplySequence::handOver);
    watcher->setFuture(read);
    m_answers.append({read, fromCache, last, false, QString()});
    m_lastCame = last;
}

void ReplySequence::fail(const QString &error) {
    if (m_ended)
        return;
    m_answers.append({QFuture<HttpClient::Read>(), false, true, true, error});
    m_lastCame = true;
    // A failure has no watcher to wake the queue. If an earlier read is unfinished, the failure
    // stays queued behind it.
    handOver();
}

void ReplySequence::cutOff() {
    if (m_ended)
        return;
    m_ended = true;
    m_answers.clear();
    HttpClient *client = HttpClient::shared();
    --client->m_underWay;
    client->m_network->abort(m_id);
    deleteLater();
}

void ReplySequence::handOver() {
    // A delivery may end the request's context, and this sequence with it: what it calls is a copy.
    const QPointer<ReplySequence> self(this);
    while (!m_ended && !m_answers.isEmpty()) {
        const Answer &next = m_answers.constFirst();
        if (!next.failed && !next.read.isFinished())
            return;
        // Taken off the queue before the callback runs, since the callback may cut the request off
        // and clear the list.
        const Answer answer = m_answers.takeFirst();
        if (answer.failed) {
            const HttpClient::Failure failure = m_failure;
            failure(answer.error);
        } else if (const HttpClient::Read read = answer.read.result(); !read.refusal.isEmpty()) {
            // The fresh reply that follows is the answer; a failure before it would not be the last.
            if (answer.fromCache && !answer.last)
                continue;
            const HttpClient::Failure failure = m_failure;
            failure(read.refusal);
        } else {
            const HttpClient::Completion completion = m_completion;
            completion(read.value, answer.fromCache);
        }
        if (!self)
            return;
    }
    // An empty queue is not the end: after a cached copy with last false, the sequence stays alive
    // for the fresh reply.
    if (m_lastCame)
        end();
}

void ReplySequence::end() {
    if (m_ended)
        return;
    // Set before answered() goes out, so a slot sees the request as no longer under way, and
    // destroying the sequence there does not lower the count twice.
    m_ended = true;
    --HttpClient::shared()->m_underWay;
    const QPointer<ReplySequence> self(this);
    Q_EMIT HttpClient::shared()->answered(parent());
    if (self)
        deleteLater();
}
