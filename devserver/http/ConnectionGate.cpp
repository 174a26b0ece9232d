#include "devserver/http/ConnectionGate.h"

#include "devserver/http/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <tuple>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::string_view HeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view TooSlow = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view BadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view NotImplemented =
    "HTTP/1.1 501 Not Implemented\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// A connection younger than this has had no time to show how slow it is; it is closed to make room only when every
// other of its kind is as young.
constexpr std::chrono::seconds Proven{1};

// Out of descriptors, the listening socket stays readable: it is left alone this long, its clients waiting in the
// backlog until connections close.
constexpr std::chrono::milliseconds AcceptPause{100};

} // namespace

ConnectionGate::ConnectionGate(Ready ready)
    : m_ready(std::move(ready)) {}

ConnectionGate::~ConnectionGate() {
    stop();
}

void ConnectionGate::setLimits(const DevHttp::ConnectionLimits &limits) {
    std::lock_guard lock(m_mutex);
    m_wanted = limits;
}

void ConnectionGate::setBodyLimits(const DevHttp::BodyLimits &limits) {
    std::lock_guard lock(m_mutex);
    m_wantedBodies = limits;
}

quint16 ConnectionGate::listen(quint16 port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        if (listener >= 0)
            ::close(listener);
        return 0;
    }
    m_listener = listener;
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return ntohs(address.sin_port);
}

void ConnectionGate::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_arrivals.clear();
    }
    if (!m_thread.joinable())
        return;
    wake();
    m_thread.join();
    ::close(m_listener);
    ::close(m_wake);
    m_listener = -1;
    m_wake = -1;
}

void ConnectionGate::reply(std::shared_ptr<Connection> connection, bool kept) {
    hand({std::move(connection), State::Sending, {}, kept});
}

void ConnectionGate::hand(Held held) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_arrivals.push_back(std::move(held));
    }
    wake();
}

void ConnectionGate::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

void ConnectionGate::run() {
    std::vector<pollfd> watched;
    for (;;) {
        Clock::time_point now = Clock::now();
        if (!admit(now))
            break;

        watched.clear();
        watched.push_back({m_wake, POLLIN, 0});
        watched.push_back({now < m_acceptAgain ? -1 : m_listener, POLLIN, 0});
        Clock::time_point next = m_acceptAgain > now ? m_acceptAgain : Clock::time_point::max();
        for (const Held &held : m_held) {
            watched.push_back({held.connection->socket(), short(held.state == State::Sending ? POLLOUT : POLLIN), 0});
            next = std::min(next, held.deadline);
        }
        const long long wait =
            next == Clock::time_point::max()
                ? -1
                : std::clamp<long long>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count(), 0, INT_MAX);
        if (::poll(watched.data(), watched.size(), int(wait)) < 0 && errno != EINTR)
            break;

        now = Clock::now();
        if (watched[0].revents) {
            uint64_t woken = 0;
            [[maybe_unused]] const ssize_t taken = ::read(m_wake, &woken, sizeof woken);
        }
        // Each connection held has one turn a round, bounded in what it reads; those accepted now join at the next.
        std::vector<Held> kept;
        kept.reserve(m_held.size());
        for (size_t i = 0; i < m_held.size(); ++i) {
            Held &held = m_held[i];
            if ((!watched[i + 2].revents || receive(held, now)) && expire(held, now))
                kept.push_back(std::move(held));
        }
        m_held.swap(kept);
        if (watched[1].revents)
            accept(now);
    }
    m_held.clear();
}

bool ConnectionGate::admit(Clock::time_point now) {
    std::vector<Held> arrivals;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        arrivals.swap(m_arrivals);
        m_limits = m_wanted;
        m_bodies = m_wantedBodies;
    }
    for (std::shared_ptr<Connection> &connection : m_accepted)
        m_held.push_back({std::move(connection), State::Idle, now + m_limits.idle});
    m_accepted.clear();
    for (Held &held : arrivals) {
        held.deadline = now + m_limits.body;
        // Most replies go out whole at once, and what a connection kept alive read ahead may hold its next request.
        if (receive(held, now))
            m_held.push_back(std::move(held));
    }
    return true;
}

void ConnectionGate::accept(Clock::time_point now) {
    for (;;) {
        if (Descriptors::full() && !evict(now)) {
            m_acceptAgain = now + AcceptPause;
            return;
        }
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            const bool outOfFiles = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            if (outOfFiles && evict(now))
                continue;
            if (outOfFiles)
                m_acceptAgain = now + AcceptPause;
            return;
        }
        // Replies go out in several writes; without TCP_NODELAY each waits for the client's delayed ACK.
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        m_accepted.push_back(std::make_shared<Connection>(socket));
    }
}

bool ConnectionGate::evict(Clock::time_point now) {
    // A connection its client has sent nothing on may have its first request on the way, however late the gate
    // looks: it is never closed to make room, only by its idle time.
    const auto unheard = [](const Held &held) { return held.connection->moved() == 0; };
    // The gate waits on its client, partway through a request or with a reply the client does not take: it goes
    // before one between requests or lingering.
    const auto waiting = [](const Held &held) {
        return held.state == State::Head || held.state == State::Body || held.state == State::Sending;
    };
    const auto young = [now](const Held &held) { return now - held.connection->opened() < Proven; };
    const auto pace = [now](const Held &held) {
        const auto age = std::chrono::duration<double>(now - held.connection->opened()).count();
        return double(held.connection->moved()) / std::max(age, 1e-3);
    };
    const auto rank = [&](const Held &held) {
        return std::tuple(unheard(held), !waiting(held), young(held), pace(held));
    };
    const auto slowest =
        std::min_element(m_held.begin(), m_held.end(), [&](const Held &a, const Held &b) { return rank(a) < rank(b); });
    if (slowest == m_held.end() || unheard(*slowest))
        return false;
    slowest->connection->abandon();
    m_held.erase(slowest);
    return true;
}

bool ConnectionGate::send(Held &held, Clock::time_point now) {
    Connection &connection = *held.connection;
    const std::size_t before = connection.moved();
    switch (connection.send()) {
    case SendQueue::Sent::Failed:
        return false;
    case SendQueue::Sent::Blocked:
        // Each write has its time: a client that takes some of the reply has the time again for the rest.
        if (connection.moved() != before)
            held.deadline = now + m_limits.body;
        return true;
    case SendQueue::Sent::All:
        break;
    }
    // Out of descriptors, an answered connection is read no further and may be closed to make room: its client asks
    // again on a new one, in its turn after those waiting, where a crowd's pipelined requests would each be served
    // before one of them could be closed.
    if (!held.kept || Descriptors::full()) {
        connection.endReplies();
        held.state = State::Lingering;
        held.deadline = now + m_limits.linger;
        return true;
    }
    held.state = State::Idle;
    held.deadline = now + m_limits.idle;
    return receive(held, now);
}

bool ConnectionGate::receive(Held &held, Clock::time_point now) {
    Connection &connection = *held.connection;
    if (held.state == State::Lingering)
        return connection.discard();
    if (held.state == State::Sending)
        return send(held, now);
    if (held.state != State::Body) {
        switch (connection.receiveHead(size_t(m_limits.headBytes), m_limits.headFields)) {
        case Connection::Head::Whole:
            break;
        case Connection::Head::TooLarge:
            return refuse(held, HeadTooLarge, now);
        case Connection::Head::Closed:
            return false;
        case Connection::Head::Partial:
            if (held.state == State::Idle && connection.headStarted()) {
                held.state = State::Head;
                held.deadline = now + m_limits.head;
            }
            return true;
        }
        if (const int status = connection.framing().refusal())
            return refuse(held, status == 501 ? NotImplemented : BadRequest, now);
        held.state = State::Body;
        held.deadline = now + m_limits.body;
        // A client that waits to be told it may send its body is told at once; what it cannot take now goes before
        // the reply.
        if (connection.framing().awaitsContinue() && connection.framing().read()) {
            connection.write(Continue);
            connection.send();
        }
    }
    return gather(held, now);
}

// Only a POST's body is read; any other's is left to its refusal.
bool ConnectionGate::gather(Held &held, Clock::time_point now) {
    Connection &connection = *held.connection;
    const BodyFraming &framing = connection.framing();
    const size_t cap = framing.read() ? size_t(framing.multipart() ? m_bodies.multipart : m_bodies.form) : 0;
    switch (connection.receiveBody(cap)) {
    case Connection::Body::Whole:
    case Connection::Body::TooLarge:
        m_ready(std::move(held.connection));
        return false;
    case Connection::Body::Malformed:
        return refuse(held, BadRequest, now);
    case Connection::Body::Closed:
        return false;
    case Connection::Body::Partial:
        break;
    }
    return true;
}

bool ConnectionGate::expire(Held &held, Clock::time_point now) {
    if (now < held.deadline)
        return true;
    if (held.state != State::Head && held.state != State::Body)
        return false;
    return refuse(held, TooSlow, now);
}

bool ConnectionGate::refuse(Held &held, std::string_view reply, Clock::time_point now) {
    held.connection->write(reply);
    held.state = State::Sending;
    held.kept = false;
    held.deadline = now + m_limits.linger;
    return send(held, now);
}
