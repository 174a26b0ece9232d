/*
 * Takes a connection from the gate once its request is in, and has a pool thread run httplib on a
 * stream made from it. The connection then goes back to the gate with word of whether it may take
 * another request. While it is served, a thread-local pointer lets the code called on that thread
 * find it.
 */
#include "devserver/http/Port.h"

#include "devserver/http/Connection.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace {

constexpr int MaxThreads = 256;
constexpr std::chrono::seconds IdleThreadEnd{10};

thread_local Connection *servedHere = nullptr;

// A request with neither a length nor chunks has no body.
bool carriesBody(const httplib::Request &req) {
    // A missing length reads as 0, the same as Content-Length: 0.
    return req.has_header("Transfer-Encoding") || req.get_header_value<uint64_t>("Content-Length") > 0;
}

// httplib's view of a connection while a worker serves its request: the request as it was taken, and a reply that
// goes to the connection's queue.
class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection &connection)
        : m_connection(connection) {}

    bool is_readable() const override { return m_connection.readable(); }
    bool is_writable() const override { return true; }
    ssize_t read(char *ptr, size_t size) override { return m_connection.read(ptr, size); }
    ssize_t write(const char *ptr, size_t size) override {
        m_connection.write({ptr, size});
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string &ip, int &port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { address(::getsockname, ip, port); }
    socket_t socket() const override { return m_connection.socket(); }

private:
    // On failure ip and port stay as the caller set them.
    void address(int (*name)(int, sockaddr *, socklen_t *), std::string &ip, int &port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(m_connection.socket(), reinterpret_cast<sockaddr *>(&address), &size) != 0 ||
            !::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
            return;
        ip = text;
        port = ntohs(address.sin_port);
    }

    Connection &m_connection;
};

} // namespace

// The pool is built before the gate, whose callback uses it. Each task holds its own reference, so
// the connection outlives the wait for a thread.
Port::Port()
    : m_pool(MaxThreads, IdleThreadEnd)
    , m_gate(
          [this](std::shared_ptr<Connection> connection) { m_pool.run([this, connection] { serve(connection); }); }) {}

// Workers run serve() on this object, so they must end before its members go.
Port::~Port() {
    stop();
}

void Port::setLimits(const DevHttp::ConnectionLimits &limits) {
    m_gate.setLimits(limits);
}

void Port::setBodyLimits(const DevHttp::BodyLimits &limits) {
    m_gate.setBodyLimits(limits);
}

quint16 Port::listen(quint16 port) {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }
    const quint16 listened = m_gate.listen(port);
    // httplib sends a reply's content only while its server has a socket listening.
    svr_sock_ = listened ? m_gate.listener() : INVALID_SOCKET;
    return listened;
}

// The flag is set before the pool stops, so a task that starts from then on returns without
// serving.
void Port::stop() {
    svr_sock_ = INVALID_SOCKET;
    m_gate.stop();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_pool.stop();
}

Connection *Port::serving() {
    return servedHere;
}

void Port::serve(const std::shared_ptr<Connection> &connection) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
    }
    // A body is read only as far as its route lets it.
    connection->startRequest(0);
    // With a maximum of 100, a request that finds the count at 100 is the last, and httplib is
    // told to close after it.
    const bool last = connection->requests() >= int(keep_alive_max_count_);
    bool closed = false;
    ConnectionStream stream(*connection);
    servedHere = connection.get();
    // httplib calls the lambda once the head is parsed and before routing: a request without a
    // body counts as read at once, one with a body does not yet.
    const bool replied = process_request(stream, last, closed,
                                         [&](httplib::Request &req) { connection->setRequestRead(!carriesBody(req)); });
    servedHere = nullptr;
    connection->lendFrom(nullptr);
    m_gate.reply(connection, connection->requestRead() && replied && !closed && !last);
}
