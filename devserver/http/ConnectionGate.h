#pragma once

#include "devserver/http/Connection.h"
#include "devserver/http/DevHttp.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

// A port's listening socket and the connections that wait on it for a request's head and a body of up to 64 KiB, all
// watched by one thread: a client slow to send either holds no worker, however many such clients there are. A
// connection whose request is in whole goes to `ready`, as does one whose body is beyond its bounds of size, for its
// refusal, and one whose larger body is to be streamed; a head beyond its bounds, a request framed two ways or one
// slower than its deadlines is refused here. A refused connection lingers before it
// closes: what its client still sends is read past, never parsed, so that a client that sends all of its request
// before it listens still hears the refusal.
class ConnectionGate {
public:
    using Ready = std::function<void(std::shared_ptr<Connection>)>;

    explicit ConnectionGate(Ready ready);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate &) = delete;
    ConnectionGate &operator=(const ConnectionGate &) = delete;

    // For the connections and bodies that come after.
    void setLimits(const DevHttp::ConnectionLimits &limits);
    void setBodyLimits(const DevHttp::BodyLimits &limits);
    // Listens on 127.0.0.1 at `port` (0 for a free one) and takes connections: the port, or 0 when it cannot be bound.
    quint16 listen(quint16 port);
    // Closes the listening socket and every connection held; a connection handed over later is closed at once.
    void stop();

    // The connection waits for its next request.
    void wait(std::shared_ptr<Connection> connection);
    // The connection's request was refused or left unread: it carries no more replies, and lingers.
    void linger(std::shared_ptr<Connection> connection);

private:
    using Clock = Connection::Clock;
    enum class State { Idle, Head, Body, Lingering };
    struct Held {
        std::shared_ptr<Connection> connection;
        State state;
        Clock::time_point deadline;
    };

    void run();
    // Takes the connections accepted and handed over, under the limits as they stand now: false once the gate stops.
    bool admit(Clock::time_point now);
    void accept(Clock::time_point now);
    // Takes what came on a held connection: false once it has left the gate.
    bool receive(Held &held, Clock::time_point now);
    bool gather(Held &held, Clock::time_point now);
    // False once the connection has left the gate.
    bool expire(Held &held, Clock::time_point now);
    void refuse(Held &held, std::string_view reply, Clock::time_point now);
    void hand(Held held);
    void wake();

    const Ready m_ready;
    int m_listener = -1;
    int m_wake = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    bool m_stopping = true;
    DevHttp::ConnectionLimits m_wanted;
    DevHttp::BodyLimits m_wantedBodies;
    // Handed over by the workers, for the gate's thread to take.
    std::vector<Held> m_arrivals;
    // The gate's thread's own.
    DevHttp::ConnectionLimits m_limits;
    DevHttp::BodyLimits m_bodies;
    std::vector<std::shared_ptr<Connection>> m_accepted;
    std::vector<Held> m_held;
    Clock::time_point m_acceptAgain;
};
