#include "devserver/http/DevHttp.h"

#include "devserver/http/WorkerPool.h"

#include <httplib.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QScopedValueRollback>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QString normalizedPath(QString path) {
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

bool isSafeRelativePath(const QString &path) {
    const auto segments = path.split(QLatin1Char('/'));
    return !path.isEmpty() && !segments.contains(QStringLiteral("..")) && !path.contains(QLatin1Char('\\'));
}

QByteArray readFile(const QString &fileName, bool *found) {
    QFile file(fileName);
    *found = file.open(QIODevice::ReadOnly);
    return *found ? file.readAll() : QByteArray();
}

void waitUntilRunning(const httplib::Server &server, const std::atomic<bool> &done) {
    while (!server.is_running() && !done)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// A worker waits out the keep-alive time of its idle connection before it sees the server stop, and clients keep
// theirs open. httplib keeps the accepted sockets to itself, so they are found by their local port and shut down;
// closing them stays with httplib.
void shutDownConnections(std::initializer_list<int> ports) {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        sockaddr_in local{};
        socklen_t size = sizeof local;
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size) == 0 && local.sin_family == AF_INET &&
            std::find(ports.begin(), ports.end(), ntohs(local.sin_port)) != ports.end() &&
            getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0)
            shutdown(fd, SHUT_RDWR);
    }
}

// The server whose route is answering on this thread: its replies carry its clock, which a test may have moved.
thread_local const DevHttp *answering = nullptr;

// A port's accepted connections are served by a pool that grows with them, so that 128 clients kept alive at once
// are all read; past its cap a connection waits for a thread. A thread ends after a while without work.
constexpr int MaxConnectionThreads = 256;
constexpr std::chrono::seconds IdleThreadEnd{10};

class PoolQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { m_pool.run(std::move(job)); }
    void shutdown() override { m_pool.stop(); }

private:
    WorkerPool m_pool{MaxConnectionThreads, IdleThreadEnd};
};

// httplib listens with a backlog of 5: a burst of clients connecting at once would see their connections dropped
// and retried seconds later. Listening again widens it.
class Port : public httplib::Server {
public:
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

// What a refused body is answered with: it is larger than the server reads.
DevHttp::Reply tooLarge() {
    DevHttp::Reply reply = DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("提交的内容过大"));
    reply.status = 413;
    return reply;
}

// What a change asked by another method than POST is answered with.
DevHttp::Reply wrongMethod() {
    DevHttp::Reply reply = DevHttp::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
    reply.status = 405;
    reply.headers.insert("Allow", "POST");
    return reply;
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
    std::thread apiThread;
    std::thread webThread;
    std::atomic<bool> apiDone{false};
    std::atomic<bool> webDone{false};
    int apiPort = 0;
    int webPort = 0;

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
        request.path = normalizedPath(QString::fromStdString(req.path));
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

    // Reads a form's fields, or a multipart body's text fields and files, into `request` as they come. A body beyond
    // its limits is read past without being held, so that its refusal reaches the client, up to the most any body
    // may weigh; past that it is not read on. Either way nothing of it is kept: false.
    bool readBody(const httplib::Request &req, const httplib::ContentReader &reader, Request &request) const {
        return req.is_multipart_form_data() ? readParts(reader, request) : readForm(req, reader, request);
    }

    bool readForm(const httplib::Request &req, const httplib::ContentReader &reader, Request &request) const {
        std::string body;
        bool fits = true;
        size_t total = 0;
        const bool read = reader([&](const char *data, size_t length) {
            total += length;
            fits = fits && total <= size_t(limits.form);
            if (fits)
                body.append(data, length);
            else
                std::string().swap(body);
            return total <= size_t(limits.multipart);
        });
        if (!read || !fits)
            return false;
        if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == 0) {
            httplib::Params fields;
            httplib::detail::parse_query_text(body, fields);
            for (const auto &[key, value] : fields)
                request.params.insert(QString::fromStdString(key), QString::fromStdString(value));
        }
        return true;
    }

    bool readParts(const httplib::ContentReader &reader, Request &request) const {
        struct Part {
            std::string name;
            std::string fileName;
            std::string content;
            bool tooLarge = false;
        };
        std::vector<Part> parts;
        size_t total = 0;
        bool fits = true;
        const bool read = reader(
            [&parts](const httplib::MultipartFormData &header) {
                parts.push_back({header.name, header.filename, {}, false});
                return true;
            },
            [&](const char *data, size_t length) {
                total += length;
                if (parts.empty() || total > size_t(limits.multipart))
                    return false;
                Part &part = parts.back();
                const bool text = part.fileName.empty();
                if (!part.tooLarge && part.content.size() + length > size_t(text ? limits.form : limits.file)) {
                    // A file beyond the limit is only marked so; a text field beyond it refuses the body.
                    part.tooLarge = true;
                    fits = fits && !text;
                    std::string().swap(part.content);
                }
                if (!part.tooLarge)
                    part.content.append(data, length);
                return true;
            });
        if (!read || !fits)
            return false;
        for (const Part &part : parts) {
            if (part.fileName.empty())
                request.params.insert(QString::fromStdString(part.name), QString::fromStdString(part.content));
            else
                request.files.append({QString::fromStdString(part.name), QString::fromStdString(part.fileName),
                                      QByteArray::fromStdString(part.content), part.tooLarge});
        }
        return true;
    }

    void send(const Reply &reply, httplib::Response &res) {
        if (reply.delayMs > 0) {
            std::unique_lock lock(mutex);
            stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopped.load(); });
        }
        res.status = reply.status;
        for (auto it = reply.headers.cbegin(); it != reply.headers.cend(); ++it)
            res.set_header(it.key().toStdString(), it.value().toStdString());
        res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    }

    void serveApi(const Request &request, httplib::Response &res) {
        keep(request);
        send(owner->answer(request), res);
    }

    // A POST, its body read first; one beyond the limits is refused, and a connection whose body was not read to its
    // end goes with the reply.
    void servePost(const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader,
                   void (Private::*serve)(const Request &, httplib::Response &)) {
        Request request = record(req);
        if (!readBody(req, reader, request)) {
            send(tooLarge(), res);
            res.set_header("Connection", "close");
            return;
        }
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
            bool found = false;
            const QByteArray body = readFile(candidate, &found);
            if (found) {
                const QByteArray type =
                    QMimeDatabase().mimeTypeForFile(candidate, QMimeDatabase::MatchExtension).name().toUtf8();
                send(Reply{200, body, type + "; charset=utf-8", 0, {}}, res);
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
    // Replies go out in several writes; without TCP_NODELAY each waits for the client's delayed ACK.
    for (Port *port : {&d->api, &d->web}) {
        port->set_socket_options([](socket_t sock) {
            const int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        });
        port->new_task_queue = [] { return new PoolQueue; };
    }
    for (const auto &portAndServe : {std::pair{&d->api, &Private::serveApi}, std::pair{&d->web, &Private::serveWeb}}) {
        const auto serve = portAndServe.second;
        portAndServe.first->Get(".*", [this, serve](const httplib::Request &req, httplib::Response &res) {
            (d.get()->*serve)(d->record(req), res);
        });
        portAndServe.first->Post(
            ".*", [this, serve](const httplib::Request &req, httplib::Response &res,
                                const httplib::ContentReader &reader) { d->servePost(req, res, reader, serve); });
    }
    setBodyLimits(BodyLimits());
}

void DevHttp::setBodyLimits(const BodyLimits &limits) {
    d->limits = limits;
    // A body whose length says it is beyond every limit is read past before it is refused, never held.
    for (Port *port : {&d->api, &d->web})
        port->set_payload_max_length(size_t(std::max({limits.form, limits.multipart})));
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
    const auto bind = [](httplib::Server &server, quint16 port) {
        return port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    };
    d->apiPort = bind(d->api, apiPort);
    d->webPort = bind(d->web, webPort);
    if (d->apiPort <= 0 || d->webPort <= 0)
        return false;
    d->api.widenBacklog();
    d->web.widenBacklog();
    d->stopped = false;
    d->apiDone = false;
    d->webDone = false;
    d->apiThread = std::thread([this] {
        d->api.listen_after_bind();
        d->apiDone = true;
    });
    d->webThread = std::thread([this] {
        d->web.listen_after_bind();
        d->webDone = true;
    });
    // The sockets already listen, so a connection made before the accept loops run simply waits. A server stops
    // only once its loop runs, so wait for that: a stop() right after would otherwise be missed and its join hang.
    waitUntilRunning(d->api, d->apiDone);
    waitUntilRunning(d->web, d->webDone);
    return true;
}

void DevHttp::stop() {
    {
        std::lock_guard lock(d->mutex);
        d->stopped = true;
    }
    d->stopping.notify_all();
    d->api.stop();
    d->web.stop();
    shutDownConnections({d->apiPort, d->webPort});
    if (d->apiThread.joinable())
        d->apiThread.join();
    if (d->webThread.joinable())
        d->webThread.join();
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
    return quint16(d->apiPort);
}

quint16 DevHttp::webPort() const {
    return quint16(d->webPort);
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
    // A path the server does not answer, or a change asked by another method than POST, never waits behind a
    // handler. A handler is taken under the route lock, so it never outlives what reset() replaces.
    if (!routed)
        return Reply::httpError(404);
    if (change && request.method != QLatin1String("POST"))
        return wrongMethod();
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
