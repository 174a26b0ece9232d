#pragma once

#include "platform/Network.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class ReplySequence;

// The app's one HTTP client: form GET/POST and multipart uploads on one QNetworkAccessManager with a disk cache,
// in the network plugin, which the first request opens, on the plugin's HTTP thread.
// A GET whose reply is in the cache is answered with the cached copy first and then with the fresh reply,
// unless the cached copy is still fresh by its "Expires" header, in which case it is the only answer. POST replies
// are never cached.
// Every body goes from the HTTP thread straight to a worker thread, where the caller's reader reads it, and what it
// made of the body is handed to the caller on its own thread, in the order the bodies came, whichever read ends first
// (ReplySequence). Every delivery is bound to a context object: when the context is destroyed, the request is
// aborted and nothing is delivered. Each reply is bounded: it fails when it has not finished within the deadline
// counted from sending or when it grows past MaxReplySize, and such a reply never enters the cache.
class HttpClient : public QObject {
    Q_OBJECT
public:
    // What a reader made of a body: the value handed over or, when `refusal` says why, nothing. A refused body is
    // dropped from the cache, so it is never replayed, and its caller hears of it as a failure, unless it was a cached
    // copy that the fresh reply follows: a failure is the last answer.
    struct Read {
        QVariant value;
        QString refusal;
    };
    // Runs on a worker thread: it touches no QObject and nothing the caller's thread may change meanwhile.
    using Reader = std::function<Read(const QByteArray &body, bool fromCache)>;
    using Completion = std::function<void(const QVariant &value, bool fromCache)>;
    using Failure = Network::Failure;

    static constexpr int DefaultTransferTimeout = 30000;
    static constexpr int DefaultDeadline = 30000;
    static constexpr qint64 MaxReplySize = 16 * 1024 * 1024;

    // Whether a GET may be answered from the cache and leave its reply there.
    enum class Caching { Use, Skip };

    static HttpClient *shared();

    void get(const QUrl &url, QObject *context, Reader reader, Completion completion, Failure failure,
             Caching caching = Caching::Use);
    // Form fields travel as "application/x-www-form-urlencoded": every key and value fully percent-encoded.
    static QByteArray formEncoded(const QVariantMap &fields);

    void postForm(const QUrl &url, const QVariantMap &fields, QObject *context, Reader reader, Completion completion,
                  Failure failure);
    // A form POST the HTTP layer never sends a second time: it goes on a connection of its own with a body that
    // cannot be rewound, so a connection that closes before the reply fails the request instead of resending it.
    void postFormOnce(const QUrl &url, const QVariantMap &fields, QObject *context, Reader reader,
                      Completion completion, Failure failure);
    // Sent once, as postFormOnce: the files go as they lie on disk, under `fileField`.
    void postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField, const QStringList &files,
                       QObject *context, Reader reader, Completion completion, Failure failure);

    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    int deadline() const { return m_deadline; }
    void setDeadline(int milliseconds) { m_deadline = milliseconds; }

    // Cuts off the requests whose answers go to `context`, as its destruction does: nothing more is handed over and
    // nothing of them is cached. The context may then go on a later turn.
    void abort(QObject *context);

    // Query items left out of the addresses the cache keeps, so a session's secret never reaches the disk.
    void setSecretQueryItems(const QStringList &keys);
    // Forgets every cached reply, such as when another user signs in; a request made after it finds none.
    void clearCache();
    // Closes the connections kept open for later requests, so the next one meets the server as a fresh app does.
    void clearConnections();
    // What the cache holds once every call made before has been carried out; these wait for the HTTP thread.
    bool isCached(const QUrl &url);
    QList<QUrl> cachedAddresses();

    // Requests whose last answer has not been handed over yet: under way, being read, or waiting for an earlier
    // answer's read.
    int requestsUnderWay() const { return m_underWay; }
    // Their addresses.
    QList<QUrl> addressesUnderWay() const;
    // The addresses of the requests on the HTTP thread not yet finished, failed or aborted there, whether or not
    // their callers still wait.
    QList<QUrl> openTransfers() const { return m_network->openTransfers(); }

Q_SIGNALS:
    // After the last delivery of a request to its context, when the context is still alive.
    void answered(QObject *context);

private:
    friend class ReplySequence;

    using Send = std::function<void(Network::RequestId id, Network::Completion bodies, Network::Failure failure)>;

    HttpClient();
    Network::Limits limits() const { return {m_transferTimeout, m_deadline, MaxReplySize}; }
    // Sends a request with `send`, its answers handed to `context` by a new ReplySequence.
    void start(const QUrl &url, QObject *context, Reader reader, Completion completion, Failure failure,
               const Send &send);
    // Starts reading a body of `url` on the client's workers. A body the reader refuses leaves the cache as soon as
    // the read ends, whether or not its caller is still there to hear of it.
    QFuture<Read> read(const Reader &reader, const QByteArray &body, bool fromCache, const QUrl &url);

    Network *m_network;
    QThreadPool m_readers;
    // Main thread only: the sequences waiting for their requests' answers.
    QHash<Network::RequestId, ReplySequence *> m_sequences;
    Network::RequestId m_lastId = 0;
    int m_transferTimeout = DefaultTransferTimeout;
    int m_deadline = DefaultDeadline;
    int m_underWay = 0;
};
