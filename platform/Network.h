#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtPlugin>

#include <functional>

class HttpDiskCache;
class QNetworkAccessManager;
class QObject;

// What the app asks of Qt Network. It lives in a plugin opened with the first request, picture or reachability
// check, all after the first frame, so start-up loads none of Qt Network's libraries. Plain interfaces only: the
// plugin shares no code with the program beyond this header.
class Network {
public:
    // A body as it came; `last` when no other answer of the request follows.
    using Completion = std::function<void(const QByteArray &body, bool fromCache, bool last)>;
    // Always a request's last answer.
    using Failure = std::function<void(const QString &error)>;
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    // A picture's bytes; empty when it did not arrive whole.
    using Fetched = std::function<void(const QByteArray &bytes)>;

    // A reply fails when no byte came for `transferTimeout` ms, when it has not finished `deadline` ms after
    // sending, or once it grows past `maxSize`.
    struct Limits {
        int transferTimeout;
        int deadline;
        qint64 maxSize;
    };

    virtual ~Network() = default;

    // The plugin, opened once; the program cannot go on without it.
    static Network *shared();

    // HTTP replies are kept in `cacheFolder`; called once, before the first request.
    virtual void startHttp(const QString &cacheFolder) = 0;
    // Query items left out of the addresses the cache keeps.
    virtual void setSecretQueryItems(const QStringList &keys) = 0;
    // A GET that may use the cache is answered with the cached copy first and then with the fresh reply, unless the
    // copy is still fresh by its "Expires" header; then it is the only answer.
    virtual void get(const QUrl &url, bool useCache, const Limits &limits, QObject *context, Completion completion,
                     Failure failure) = 0;
    virtual void postForm(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                          Completion completion, Failure failure) = 0;
    // A form POST the HTTP layer never sends a second time.
    virtual void postFormOnce(const QUrl &url, const QByteArray &body, const Limits &limits, QObject *context,
                              Completion completion, Failure failure) = 0;
    // A multipart upload changes what the server holds: like postFormOnce, it is never sent a second time.
    virtual void postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, const Limits &limits, QObject *context, Completion completion,
                               Failure failure) = 0;
    virtual void clearCache() = 0;
    // Drops the reply kept for `url`, such as a body its caller refused.
    virtual void dropCached(const QUrl &url) = 0;
    virtual QNetworkAccessManager *manager() = 0;
    virtual HttpDiskCache *cache() = 0;

    // A picture, past every cache; nothing is delivered once `context` is gone.
    virtual void fetch(const QUrl &url, const Limits &limits, QObject *context, Progress progress, Fetched fetched) = 0;

    // Loads the system's network information; until then, and when it is unknown, the network counts as reachable.
    virtual void startReachability() = 0;
    virtual bool isReachable() const = 0;
};

#define Network_iid "org.orbelune.Network/2"
Q_DECLARE_INTERFACE(Network, Network_iid)
