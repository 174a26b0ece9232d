#include "devserver/http/DevHttp.h"

#include "devserver/http/BodyFields.h"
#include "devserver/http/Connection.h"
#include "devserver/http/FileBytes.h"
#include "devserver/http/Port.h"

#include <httplib.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

QString normalizedPath(QString path) {
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

// A target in absolute form names the path after its scheme and host.
QString originForm(const QString &target) {
    static const QRegularExpression absolute(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://[^/]*"));
    return QString(target).remove(absolute);
}

bool isSafeRelativePath(const QString &path) {
    const auto segments = path.split(QLatin1Char('/'));
    return !path.isEmpty() && !segments.contains(QStringLiteral("..")) && !path.contains(QLatin1Char('\\'));
}

// The server whose route is answering on this thread: its replies carry its clock, which a test may have moved.
thread_local const DevHttp *answering = nullptr;

// What a refused body is answered with: it is larger than the server reads.
DevHttp::Reply tooLarge() {
    DevHttp::Reply reply = DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("提交的内容过大"));
    reply.status = 413;
    return reply;
}

// What a route asked by a method it does not take is answered with: a change takes POST alone, a read GET and POST.
DevHttp::Reply wrongMethod(bool change) {
    DevHttp::Reply reply = DevHttp::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
    reply.status = 405;
    reply.headers.insert("Allow", change ? "POST" : "GET, HEAD, POST");
    return reply;
}

bool takes(bool change, const QString &method) {
    return method == QLatin1String("POST") ||
           (!change && (method == QLatin1String("GET") || method == QLatin1String("HEAD")));
}

QString systime() {
    return QString::number(answering ? answering->now() : QDateTime::currentSecsSinceEpoch());
}

} // namespace

struct DevHttp::Private {
    QString fixtureRoot;
    Port api;
    Port web;
    BodyLimits limits;
    quint16 apiPort = 0;
    quint16 webPort = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    std::atomic<bool> stopped{false};
    QMap<QString, Reply> scripts;
    std::optional<Reply> everyApiPath;
    std::optional<Reply> everyWebPath;
    QHash<QString, Handler> routes;
    QSet<QString> changes;
    QHash<QString, Handler> pages;
    // Routes and pages share the server's state; one at a time keeps it simple. A page may ask the routes.
    std::recursive_mutex routeMutex;
    bool recording = false;
    QList<Request> requests;

    // The request with its query's fields, or with none for a POST, whose body's fields and files are added as they
    // are read.
    Request record(const httplib::Request &req) {
        Request request;
        request.method = QString::fromStdString(req.method);
        request.path = normalizedPath(originForm(QString::fromStdString(req.path)));
        request.peer = QString::fromStdString(req.remote_addr);
        if (req.method != "POST") {
            for (const auto &[key, value] : req.params)
                request.params.insert(QString::fromStdString(key), QString::fromStdString(value));
        }
        return request;
    }

    void keep(const Request &request) {
        std::lock_guard lock(mutex);
        if (recording)
            requests.append(request);
    }

    void send(const Reply &reply, httplib::Response &res) {
        if (reply.delayMs > 0) {
            std::unique_lock lock(mutex);
            stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopped.load(); });
        }
        const std::shared_ptr<const FileBytes> file = reply.file.isEmpty() ? nullptr : FileBytes::open(reply.file);
        if (!reply.file.isEmpty() && (!file || !Port::serving())) {
            res.status = 404;
            return;
        }
        res.status = reply.status;
        for (auto it = reply.headers.cbegin(); it != reply.headers.cend(); ++it)
            res.set_header(it.key().toStdString(), it.value().toStdString());
        if (!file) {
            res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
            return;
        }
        // The file's bytes are lent to the connection's queue, never copied, and go out as its client takes them.
        Port::serving()->lendFrom(file);
        res.set_content_provider(file->size(), reply.contentType.toStdString(),
                                 [file](size_t offset, size_t length, httplib::DataSink &sink) {
                                     return sink.write(file->data() + offset, length);
                                 });
    }

    void serveApi(const Request &request, httplib::Response &res) {
        keep(request);
        send(owner->answer(request), res);
    }

    // A POST, its body read first; one beyond the limits, one that does not come in time, or one that ends on the wire
    // before its framing does, is refused, and its connection goes with the reply. A body whose length is beyond them
    // is refused before any of it is read.
    void servePost(const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader,
                   void (Private::*serve)(const Request &, httplib::Response &)) {
        Request request = record(req);
        Connection *serving = Port::serving();
        const size_t cap = size_t(req.is_multipart_form_data() ? limits.multipart : limits.form);
        serving->limitBody(cap);
        if (BodyFields::carried(req)) {
            const BodyFields::Outcome read =
                serving->tooLarge() || req.get_header_value<uint64_t>("Content-Length") > cap
                    ? BodyFields::Outcome::TooLarge
                    : BodyFields::read(req, reader, limits, request);
            if (read != BodyFields::Outcome::Read) {
                send(read == BodyFields::Outcome::UnknownCoding                            ? Reply::httpError(415)
                     : read == BodyFields::Outcome::Malformed || serving->readPastItsEnd() ? Reply::httpError(400)
                                                                                           : tooLarge(),
                     res);
                res.set_header("Connection", "close");
                return;
            }
        }
        serving->setRequestRead(true);
        (this->*serve)(request, res);
    }

    // The page for the path, if it has one. It is taken under the route lock, as a route's handler is, so it never
    // outlives what reset() replaces, and a reset's gap between its old pages and its new never shows.
    std::optional<Reply> pageAt(const QString &path, const Request &request) {
        std::lock_guard routing(routeMutex);
        Handler page;
        {
            std::lock_guard lock(mutex);
            page = pages.value(path);
            const qsizetype folder = path.indexOf(QLatin1Char('/'));
            if (!page && folder > 0)
                page = pages.value(path.left(folder + 1));
        }
        if (!page)
            return std::nullopt;
        // A page is made from the world as the clock stands, as a route's reply is.
        owner->beforePage();
        return page(request);
    }

    void serveWeb(const Request &request, httplib::Response &res) {
        keep(request);
        const QString path = request.path.isEmpty() ? QStringLiteral("index") : request.path;
        std::optional<Reply> scripted;
        {
            std::lock_guard lock(mutex);
            if (scripts.contains(path))
                scripted = scripts.value(path);
            else
                scripted = everyWebPath;
        }
        if (scripted) {
            send(*scripted, res);
            return;
        }
        if (const std::optional<Reply> page = pageAt(path, request)) {
            send(*page, res);
            return;
        }
        if (!isSafeRelativePath(path)) {
            send(Reply::httpError(404), res);
            return;
        }
        const QString base = fixtureRoot + QStringLiteral("/web/") + path;
        for (const QString &candidate :
             QStringList{base, base + QStringLiteral(".html"), base + QStringLiteral("/index.html")}) {
            if (QFileInfo(candidate).isDir())
                continue;
            if (QFileInfo::exists(candidate)) {
                const QByteArray type =
                    QMimeDatabase().mimeTypeForFile(candidate, QMimeDatabase::MatchExtension).name().toUtf8();
                send(Reply{200, {}, type + "; charset=utf-8", 0, {}, candidate}, res);
                return;
            }
        }
        send(Reply::httpError(404), res);
    }

    DevHttp *owner = nullptr;
};

DevHttp::DevHttp(const QString &fixtureRoot)
    : d(std::make_unique<Private>()) {
    d->fixtureRoot = fixtureRoot;
    d->owner = this;
    for (const auto &portAndServe : {std::pair{&d->api, &Private::serveApi}, std::pair{&d->web, &Private::serveWeb}}) {
        const auto serve = portAndServe.second;
        portAndServe.first->Get(".*", [this, serve](const httplib::Request &req, httplib::Response &res) {
            (d.get()->*serve)(d->record(req), res);
        });
        portAndServe.first->Post(
            ".*", [this, serve](const httplib::Request &req, httplib::Response &res,
                                const httplib::ContentReader &reader) { d->servePost(req, res, reader, serve); });
    }
    // Any other method is answered by what the path is, before a body is read: 405 for a route, 404 for no route.
    d->api.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        if (req.method == "GET" || req.method == "HEAD" || req.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        d->serveApi(d->record(req), res);
        return httplib::Server::HandlerResponse::Handled;
    });
}

void DevHttp::setBodyLimits(const BodyLimits &limits) {
    d->limits = limits;
    d->api.setBodyLimits(limits);
    d->web.setBodyLimits(limits);
}

void DevHttp::setConnectionLimits(const ConnectionLimits &limits) {
    d->api.setLimits(limits);
    d->web.setLimits(limits);
}

DevHttp::Reply DevHttp::Reply::success(const QJsonValue &result, const QString &message) {
    const QJsonObject reply{{QStringLiteral("code"), QStringLiteral("100")},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("systime"), systime()},
                            {QStringLiteral("data"), QJsonObject{{QStringLiteral("result"), result}}}};
    return json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

DevHttp::Reply DevHttp::Reply::failure(const QString &code, const QString &message) {
    const QJsonObject reply{
        {QStringLiteral("code"), code}, {QStringLiteral("message"), message}, {QStringLiteral("systime"), systime()}};
    return json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

void DevHttp::route(const QString &path, Handler handler, Kind kind) {
    std::lock_guard lock(d->mutex);
    d->routes.insert(normalizedPath(path), std::move(handler));
    if (kind == Kind::Change)
        d->changes.insert(normalizedPath(path));
    else
        d->changes.remove(normalizedPath(path));
}

bool DevHttp::isChange(const QString &path) const {
    std::lock_guard lock(d->mutex);
    return d->changes.contains(normalizedPath(path));
}

void DevHttp::page(const QString &path, Handler handler) {
    std::lock_guard lock(d->mutex);
    d->pages.insert(normalizedPath(path), std::move(handler));
}

DevHttp::~DevHttp() {
    stop();
}

bool DevHttp::start(quint16 apiPort, quint16 webPort) {
    d->stopped = false;
    d->apiPort = d->api.listen(apiPort);
    d->webPort = d->web.listen(webPort);
    return d->apiPort > 0 && d->webPort > 0;
}

void DevHttp::stop() {
    {
        std::lock_guard lock(d->mutex);
        d->stopped = true;
    }
    d->stopping.notify_all();
    d->api.stop();
    d->web.stop();
}

void DevHttp::reset(const std::function<void()> &rebuild) {
    std::lock_guard routing(d->routeMutex);
    {
        std::lock_guard lock(d->mutex);
        d->scripts.clear();
        d->everyApiPath.reset();
        d->everyWebPath.reset();
        d->routes.clear();
        d->changes.clear();
        d->pages.clear();
        d->requests.clear();
    }
    rebuild();
}

quint16 DevHttp::apiPort() const {
    return d->apiPort;
}

quint16 DevHttp::webPort() const {
    return d->webPort;
}

void DevHttp::script(const QString &path, const Reply &reply) {
    std::lock_guard lock(d->mutex);
    d->scripts.insert(normalizedPath(path), reply);
}

void DevHttp::scriptEveryPath(const Reply &api, const Reply &web) {
    std::lock_guard lock(d->mutex);
    d->everyApiPath = api;
    d->everyWebPath = web;
}

void DevHttp::clearScripts() {
    std::lock_guard lock(d->mutex);
    d->scripts.clear();
    d->everyApiPath.reset();
    d->everyWebPath.reset();
}

void DevHttp::recordRequests() {
    std::lock_guard lock(d->mutex);
    d->recording = true;
}

QList<DevHttp::Request> DevHttp::requests() const {
    std::lock_guard lock(d->mutex);
    return d->requests;
}

QList<DevHttp::Request> DevHttp::requestsFor(const QString &path) const {
    const QString wanted = normalizedPath(path);
    QList<Request> matching;
    std::lock_guard lock(d->mutex);
    for (const Request &request : std::as_const(d->requests)) {
        if (request.path == wanted)
            matching.append(request);
    }
    return matching;
}

void DevHttp::clearRequests() {
    std::lock_guard lock(d->mutex);
    d->requests.clear();
}

DevHttp::Reply DevHttp::answer(const Request &request) {
    const QString path = normalizedPath(request.path);
    bool routed = false;
    bool change = false;
    {
        std::lock_guard lock(d->mutex);
        if (d->scripts.contains(path))
            return d->scripts.value(path);
        if (d->everyApiPath)
            return *d->everyApiPath;
        routed = d->routes.contains(path);
        change = d->changes.contains(path);
    }
    // A path the server does not answer, or a method its route does not take, never waits behind a handler. A
    // handler is taken under the route lock, so it never outlives what reset() replaces.
    if (!routed)
        return Reply::httpError(404);
    if (!takes(change, request.method))
        return wrongMethod(change);
    beforeTurn(path, request);
    std::lock_guard routing(d->routeMutex);
    Handler handler;
    {
        std::lock_guard lock(d->mutex);
        handler = d->routes.value(path);
    }
    if (!handler)
        return Reply::httpError(404);
    const QScopedValueRollback<const DevHttp *> clock(answering, this);
    return run(path, handler, request);
}

DevHttp::Reply DevHttp::run(const QString &, const Handler &handler, const Request &request) {
    return handler(request);
}

void DevHttp::beforeTurn(const QString &, const Request &) {}

qint64 DevHttp::now() const {
    return QDateTime::currentSecsSinceEpoch();
}

QStringList DevHttp::apiPaths() const {
    QStringList paths;
    {
        std::lock_guard lock(d->mutex);
        paths = d->routes.keys();
    }
    paths.sort();
    return paths;
}

QStringList DevHttp::pagePaths() const {
    QStringList paths;
    {
        std::lock_guard lock(d->mutex);
        paths = d->pages.keys();
    }
    paths.sort();
    return paths;
}
