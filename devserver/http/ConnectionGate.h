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

// A port's listening socket and its connections while they wait for a request's head and body or send a reply, all
// watched by one thread: a client slow to send or to read holds no worker, however many such clients there are. A
// connection whose request is in whole goes to `ready`, as does one whose body is beyond its bounds of size, for its
// refusal; a head beyond its bounds, a request framed two ways or one slower than its deadlines is refused here. A
// reply goes out as its client takes it, and the connection's next request is read only once it has gone. A refused
// connection lingers before it closes: what its client still sends is read past, never parsed, so that a client that
// sends all of its request before it listens still hears the refusal. Where the connections would take the
// descriptors the rest of the process needs, the slowest of those whose clients have sent something are closed to
// make room for the next, and a connection answered meanwhile is read no further.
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
    int listener() const { return m_listener; }
    // Closes the listening socket and every connection held; a connection handed over later is closed at once.
    void stop();

    // The reply queued on the connection goes out; then the connection waits for its next request, or, when it is
    // not to be `kept` (its request refused or left unread), carries no more replies and lingers.
    void reply(std::shared_ptr<Connection> connection, bool kept);

private:
    using Clock = Connection::Clock;
    enum class State { Idle, Head, Body, Sending, Lingering };
    struct Held {
        std::shared_ptr<Connection> connection;
        State state;
        Clock::time_point deadline;
        // Once its reply has gone, the connection waits for its next request, else it lingers.
        bool kept = false;
    };

    void run();
    // Takes the connections accepted and handed over, under the limits as they stand now: false once the gate stops.
    bool admit(Clock::time_point now);
    void accept(Clock::time_point now);
    // Takes what came on a held connection: false once it has left the gate.
    bool receive(Held &held, Clock::time_point now);
    bool gather(Held &held, Clock::time_point now);
    bool send(Held &held, Clock::time_point now);
    // Closes the held connection that has moved the fewest bytes for its time, one the gate waits on before one done
    // or between requests: false when none is held that its client has sent anything on.
    bool evict(Clock::time_point now);
    // False once the connection has left the gate.
    bool expire(Held &held, Clock::time_point now);
    // False once the connection has left the gate.
    bool refuse(Held &held, std::string_view reply, Clock::time_point now);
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
