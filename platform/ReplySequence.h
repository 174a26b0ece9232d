#pragma once

#include "platform/HttpClient.h"

#include <QFuture>
#include <QList>
#include <QObject>

// The answers of one request, handed to its caller in the order they came (a cached copy before the fresh reply),
// each once the worker has read it, whichever read ends first; after the last one the client says the request was
// answered. A body its reader refused reaches the caller as a failure (the worker has dropped it from the cache),
// except a cached copy that a fresh reply follows: a failure is always the last answer, so that copy is passed over.
// The sequence is a child of the request's context: once the context has gone, or the request was cut off, the
// request is aborted, nothing is handed over, and a read still under way is dropped when it ends.
class ReplySequence : public QObject {
    Q_OBJECT
public:
    ReplySequence(QObject *context, Network::RequestId id, const QUrl &url, HttpClient::Completion completion,
                  HttpClient::Failure failure);
    ~ReplySequence() override;

    const QUrl &url() const { return m_url; }
    // Its last answer not handed over yet, nor the request cut off.
    bool isUnderWay() const { return !m_ended; }

    // The network's answers, taken on the main thread in the order they came: a body's read, begun on the worker...
    void take(const QFuture<HttpClient::Read> &read, bool fromCache, bool last);
    // ...or a failure of the transfer, which needs no reading.
    void fail(const QString &error);
    // Aborts the request at once and hands nothing more over; the sequence goes on the next turn.
    void cutOff();

private:
    struct Answer {
        QFuture<HttpClient::Read> read;
        bool fromCache = false;
        // No other answer follows.
        bool last = false;
        bool failed = false;
        QString error;
    };

    void handOver();
    void end();

    const Network::RequestId m_id;
    const QUrl m_url;
    const HttpClient::Completion m_completion;
    const HttpClient::Failure m_failure;
    QList<Answer> m_answers;
    bool m_lastCame = false;
    bool m_ended = false;
};
