#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtPlugin>

#include <functional>

class QObject;

// What the app asks of Qt Network. It lives in a plugin opened with the first request, picture or reachability
// check, all after the first frame, so start-up loads none of Qt Network's libraries. Plain interfaces only: the
// plugin shares no code with the program beyond this header.
//
// HTTP runs on a thread of the network's own, the cache with it: every HTTP call may be made from any thread, is
// carried out there in the order the calls were made, and a request's answers are called there, in the order they
// come. The caller takes them to its own thread. Once the HTTP thread has stopped, HTTP calls do nothing.
class Network {
public:
    // The caller's number for one request, to abort it by.
    using RequestId = quint64;
    // A body as it came; `last` when no other answer of the request follows.
    using Completion = std::function<void(const QByteArray &body, bool fromCache, bool last)>;
    // Always a request's last answer.
    using Failure = std::function<void(const QString &error)>;
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    // A picture's bytes; empty when it did not arrive whole.
    using Fetched = std::function<void(const QByteArray &bytes)>;

    // A reply fails when no byte came for `transferTimeout` ms once the whole request went out, when it has not
    // finished `deadline` ms after sending, or once it grows past `maxSize`.
    struct Limits {
        int transferTimeout;
        int deadline;
        qint64 maxSize;
    };

    virtual ~Network() = default;

    // The plugin, opened once; the program cannot go on without it.
    static Network *shared();

    // Starts the HTTP thread, with replies kept in `cacheFolder`; called once, before the first request.
    virtual void startHttp(const QString &cacheFolder) = 0;
    // Ends the HTTP thread, before the application ends: replies still out go unanswered.
    virtual void stopHttp() = 0;
    // Query items left out of the addresses the cache keeps.
    virtual void setSecretQueryItems(const QStringList &keys) = 0;
    // A GET that may use the cache is answered with the cached copy first and then with the fresh reply, unless the
    // copy is still fresh by its "Expires" header; then it is the only answer.
    virtual void get(RequestId id, const QUrl &url, bool useCache, const Limits &limits, Completion completion,
                     Failure failure) = 0;
    virtual void postForm(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits,
                          Completion completion, Failure failure) = 0;
    // A form POST the HTTP layer never sends a second time.
    virtual void postFormOnce(RequestId id, const QUrl &url, const QByteArray &body, const Limits &limits,
                              Completion completion, Failure failure) = 0;
    // A multipart upload changes what the server holds: like postFormOnce, it is never sent a second time.
    virtual void postMultipart(RequestId id, const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, const Limits &limits, Completion completion,
                               Failure failure) = 0;
    // Cuts the request off: none of its answers is called after this call is carried out, and its reply is not cached.
    virtual void abort(RequestId id) = 0;
    virtual void clearCache() = 0;
    // Drops the reply kept for `url`, such as a body its caller refused.
    virtual void dropCached(const QUrl &url) = 0;
    // Closes the connections kept open for the next requests.
    virtual void clearConnections() = 0;
    // The addresses of the requests made and not yet finished, failed or aborted on the HTTP thread.
    virtual QList<QUrl> openTransfers() const = 0;
    // What the cache holds now, once every call made before has been carried out; the caller waits for the answer.
    virtual bool isCached(const QUrl &url) = 0;
    virtual QList<QUrl> cachedAddresses() = 0;

    // A picture, past every cache, on the caller's thread; nothing is delivered once `context` is gone.
    virtual void fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) = 0;

    // Loads the system's network information; until then, and when it is unknown, the network counts as reachable.
    virtual void startReachability() = 0;
    virtual bool isReachable() const = 0;
};

#define Network_iid "org.orbelune.Network/3"
Q_DECLARE_INTERFACE(Network, Network_iid)
