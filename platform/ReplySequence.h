#pragma once

#include "platform/HttpClient.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QUrl>

// The answers of one request, handed to its caller in the order they came (a cached copy before the fresh reply),
// each once the worker has read it, whichever read ends first; after the last one the client says the request was
// answered. A body its reader refused reaches the caller as a failure (the client has dropped it from the cache). The
// sequence
// is a child of the request's context: once the context has gone, nothing is handed over, and a read still under
// way is dropped when it ends.
class ReplySequence : public QObject {
    Q_OBJECT
public:
    ReplySequence(QObject *context, const QUrl &url, HttpClient::Reader reader, HttpClient::Completion completion,
                  HttpClient::Failure failure);
    ~ReplySequence() override;

    // The network's side: what it answered, in order.
    Network::Completion bodies();
    Network::Failure failures();

private:
    struct Answer {
        QFuture<HttpClient::Read> read;
        bool fromCache = false;
        // Set for a failure of the transfer, which needs no reading.
        bool failed = false;
        QString error;
    };

    void take(const QByteArray &body, bool fromCache, bool last);
    void fail(const QString &error);
    void handOverSoon();
    void handOver();
    void end();

    const QUrl m_url;
    const HttpClient::Reader m_reader;
    const HttpClient::Completion m_completion;
    const HttpClient::Failure m_failure;
    QList<Answer> m_answers;
    bool m_lastCame = false;
    bool m_ended = false;
};
