#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

class DevWorld;

// The development server: the API and the mobile web pages, made from its world, and the site's static files
// (fixtures/web: style, scripts, pictures and agreements), each on its own port of 127.0.0.1. It records every request
// and lets a test script the reply of a path.
class DevServer {
public:
    // An uploaded file: its form field, the name the client gave it and its bytes.
    struct File {
        QString field;
        QString name;
        QByteArray content;
    };

    struct Request {
        QString method;
        QString path;
        QMap<QString, QString> params;
        // Uploaded files in the order sent.
        QList<File> files;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
        int delayMs = 0;
        QMap<QByteArray, QByteArray> headers;

        static Reply json(const QByteArray &body) { return Reply{200, body, "application/json; charset=utf-8", 0, {}}; }
        static Reply httpError(int status) { return Reply{status, QByteArray(), "text/plain", 0, {}}; }
        static Reply delayed(int delayMs, const QByteArray &body) {
            return Reply{200, body, "application/json; charset=utf-8", delayMs, {}};
        }
        // The API's envelope: {"code": "100", "message", "systime", "data": {"result": result}}; a route's reply
        // gives its world's clock as "systime".
        static Reply success(const QJsonValue &result, const QString &message = QString());
        static Reply failure(const QString &code, const QString &message);
    };

    // How a path is answered, from the world. Handlers run one at a time on a server thread.
    using Handler = std::function<Reply(const Request &request)>;
    // The signed-in account a request comes from, as the routes check it; empty for none.
    using AccountOf = std::function<QString(const Request &request)>;

    // The field in which a state change carries the request key its client made for one user action.
    static const QString RequestKeyField;

    // `fixtureRoot` holds web/, the site's static files; by default those built into the server. The world lives in
    // memory unless `dataDir` names a folder to keep it in between runs.
    explicit DevServer(const QString &fixtureRoot = QStringLiteral(":/fixtures"), const QString &dataDir = QString());
    ~DevServer();

    // Port 0 picks a free port. False when a port cannot be bound.
    bool start(quint16 apiPort = 0, quint16 webPort = 0);
    void stop();
    // A fresh in-memory world with its routes, no scripts and no recorded requests, while the ports keep listening:
    // a test starts over without letting its ports go, which another program's connection could take meanwhile.
    // A `now` sets the new world's clock, which its net values end by.
    void startOver(qint64 now = 0);
    quint16 apiPort() const;
    quint16 webPort() const;

    // Requests for `path` (leading slashes ignored) are answered by `handler`.
    void route(const QString &path, Handler handler);
    // A request that carries a request key from a signed-in account is answered once per key and account: the same
    // key again, even one that comes while the first is answered, gets the first reply and changes nothing.
    void setAccountOf(AccountOf accountOf);
    // Requests for the web page `path` are answered by `handler` in place of a static file; a `path` ending in "/"
    // answers every path under it that has no page of its own. A page is made from what the API answers, so its
    // handler runs outside the routes' turn and may call answer().
    void page(const QString &path, Handler handler);

    // Every later request for `path` (leading slashes ignored), on either port, gets `reply` instead of its route,
    // page or file.
    void script(const QString &path, const Reply &reply);
    // Every later request, whatever its path, gets `api` on the API port and `web` on the web port, as a server
    // does that has gone wrong as a whole; a path's own script still comes first. clearScripts() ends it.
    void scriptEveryPath(const Reply &api, const Reply &web);
    void clearScripts();

    QList<Request> requests() const;
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests();

    // The store every route reads and changes; tests set its clock.
    DevWorld &world() const;

    // The reply the API port gives `request` (scripted or by its route; 404 for a path it does not answer), without
    // the network and without recording it; a scripted delay is left to the caller.
    Reply answer(const Request &request);
    // Every API path the server answers, sorted.
    QStringList apiPaths() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(DevServer::Reply)
