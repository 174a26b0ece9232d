#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// The development server's two ports on 127.0.0.1: the API, answered by the routes installed on it, and the mobile
// web pages, answered by its pages or else by the site's static files (fixtures/web: style, scripts, pictures and
// agreements). It reads a body as it comes and refuses one beyond its limits, answers many clients at once, however
// slow some of them are, lets a test script the reply of a path and record the requests. It knows nothing of what it
// serves: DevServer makes it a world's.
class DevHttp {
public:
    // An uploaded file: its form field, the name the client gave it and its bytes.
    struct File {
        QString field;
        QString name;
        QByteArray content;
        // The file was larger than the server holds one: its bytes were read past, and `content` is empty.
        bool tooLarge = false;
    };

    // The most a body may weigh, in bytes on the wire, chunks' and parts' framing included; a body beyond them is
    // refused (413) as it comes, never held whole. A form (and each text field of a multipart body) is far beyond the
    // longest text a client sends; a multipart body holds its files, each held up to `file` bytes and marked too large
    // past it, in at most `parts` parts.
    struct BodyLimits {
        qsizetype form = 1024 * 1024;
        qsizetype multipart = 16 * 1024 * 1024;
        qsizetype file = 16 * 1024 * 1024;
        int parts = 1024;
    };

    // How long a client may take over a request and how much its head may hold. A connection waits for its request's
    // head and body, and its reply goes out, without a thread, so clients slow to send or to read cost the others
    // nothing. A request beyond a bound is refused (408, 431), as is one whose head frames its body two ways (400),
    // and its connection closed.
    struct ConnectionLimits {
        // A connection, new or kept alive, waits this long for a request to begin.
        std::chrono::milliseconds idle{5000};
        // A request's head is in within this of its first byte; its body within this of its head, and a client
        // reading its reply takes some of it within this.
        std::chrono::milliseconds head{10000};
        std::chrono::milliseconds body{10000};
        // After a refusal the server says no more, and reads past (never parsing) what its client still sends until
        // it closes or this has passed: a client that sends all of its body before it listens still hears the refusal.
        std::chrono::milliseconds linger{10000};
        qsizetype headBytes = 32 * 1024;
        int headFields = 100;
    };

    // A request's fields: a GET's from its address, a POST's from its body alone, so nothing a POST carries (a
    // password, the credential) is taken from an address.
    struct Request {
        QString method;
        QString path;
        QMap<QString, QString> params;
        // Uploaded files in the order sent.
        QList<File> files;
        // The address the request came from; empty for one answered in process.
        QString peer = {};
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
        int delayMs = 0;
        QMap<QByteArray, QByteArray> headers;
        // A file whose bytes are the body, in place of `body`: sent from disk in pieces as the client takes them, one
        // copy shared by every client reading it.
        QString file = {};

        static Reply json(const QByteArray &body) { return Reply{200, body, "application/json; charset=utf-8", 0, {}}; }
        static Reply httpError(int status) { return Reply{status, QByteArray(), "text/plain", 0, {}}; }
        static Reply delayed(int delayMs, const QByteArray &body) {
            return Reply{200, body, "application/json; charset=utf-8", delayMs, {}};
        }
        // The API's envelope: {"code": "100", "message", "systime", "data": {"result": result}}; a route's reply
        // gives the clock of the server answering it as "systime".
        static Reply success(const QJsonValue &result, const QString &message = QString());
        static Reply failure(const QString &code, const QString &message);
    };

    // How a path is answered. Handlers run one at a time on a server thread.
    using Handler = std::function<Reply(const Request &request)>;
    // What a path does. A change is answered only to a POST, a read to a GET, HEAD or POST: any other method gets
    // 405 before its handler runs.
    enum class Kind { Read, Change };

    // `fixtureRoot` holds web/, the site's static files; by default those built into the server.
    explicit DevHttp(const QString &fixtureRoot = QStringLiteral(":/fixtures"));
    virtual ~DevHttp();
    DevHttp(const DevHttp &) = delete;
    DevHttp &operator=(const DevHttp &) = delete;

    // Set before start().
    void setBodyLimits(const BodyLimits &limits);
    // For the connections and requests that come after.
    void setConnectionLimits(const ConnectionLimits &limits);

    // Port 0 picks a free port. False when a port cannot be bound.
    bool start(quint16 apiPort = 0, quint16 webPort = 0);
    void stop();
    quint16 apiPort() const;
    quint16 webPort() const;

    // Requests for `path` (leading slashes ignored) are answered by `handler`.
    void route(const QString &path, Handler handler, Kind kind = Kind::Read);
    // Whether `path` is a route installed as a change.
    bool isChange(const QString &path) const;
    // Requests for the web page `path` are answered by `handler` in place of a static file; a `path` ending in "/"
    // answers every path under it that has no page of its own. A page is made from what the API answers: its handler
    // runs in the routes' turn, whose lock a thread may take again, so it may call answer().
    void page(const QString &path, Handler handler);

    // Every later request for `path` (leading slashes ignored), on either port, gets `reply` instead of its route,
    // page or file.
    void script(const QString &path, const Reply &reply);
    // Every later request, whatever its path, gets `api` on the API port and `web` on the web port, as a server
    // does that has gone wrong as a whole; a path's own script still comes first. clearScripts() ends it.
    void scriptEveryPath(const Reply &api, const Reply &web);
    void clearScripts();

    // For tests: from now on every request that reaches a port is recorded, as requests() and requestsFor() list
    // them. A server left as it starts records none, so its memory stays as it was however long it serves.
    void recordRequests();
    QList<Request> requests() const;
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests();

    // The reply the API port gives `request` (scripted or by its route; 404 for a path it does not answer), without
    // the network and without recording it; a scripted delay is left to the caller.
    Reply answer(const Request &request);
    // Every API path the server answers, sorted.
    QStringList apiPaths() const;
    // Every web page the server makes, sorted; a folder's ends in "/".
    QStringList pagePaths() const;
    // The clock the replies of a route give, in seconds since 1970; by default the system's.
    virtual qint64 now() const;

protected:
    // Answers a request by its route's handler, in the routes' turn; by default the handler alone.
    virtual Reply run(const QString &path, const Handler &handler, const Request &request);
    // Called on the request's own thread before it waits for the routes' turn, by default doing nothing: what is done
    // here, such as reading ahead what its route will find kept, holds no other request. A page's request to the
    // routes (answer() inside a page) calls it in the page's turn.
    virtual void beforeTurn(const QString &path, const Request &request);
    // Called in the routes' turn before a page is made.
    virtual void beforePage() {}
    // Forgets every route, page, script and recorded request, then calls `rebuild` while no route or page runs; the
    // ports keep listening.
    void reset(const std::function<void()> &rebuild);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(DevHttp::Reply)
