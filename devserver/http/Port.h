#pragma once

#include "devserver/http/ConnectionGate.h"
#include "devserver/http/DevHttp.h"
#include "devserver/http/WorkerPool.h"

#include <httplib.h>

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <set>

class Connection;

// One of the two ports: its gate holds the connections while their requests come and their replies go, and a worker
// serves each request that is in, parsed and routed by httplib, writing its reply for the gate to send. A request
// read to its end, as its head framed it, leaves its connection to wait for the next once the reply has gone; any
// other, refused or not, leaves it to linger and close, so what follows is never read as a request.
class Port : public httplib::Server {
public:
    Port();
    ~Port() override;

    void setLimits(const DevHttp::ConnectionLimits &limits);
    void setBodyLimits(const DevHttp::BodyLimits &limits);
    // The port listened on, or 0.
    quint16 listen(quint16 port);
    // Closes every connection and waits for the workers.
    void stop();

    // The connection whose request is served on this thread, while it is: its route says what the body may weigh and
    // whether it was read to its end, and a reply may lend it a file.
    static Connection *serving();

private:
    void serve(const std::shared_ptr<Connection> &connection);

    // The requests that are in are served by a pool that grows with them, so that 128 clients at once are all
    // answered; past its cap a request waits for a thread.
    WorkerPool m_pool;
    ConnectionGate m_gate;
    std::mutex m_mutex;
    bool m_stopping = false;
};
