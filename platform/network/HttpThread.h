#pragma once

#include <QMutex>
#include <QThread>

#include <functional>

class HttpEngine;

// The thread the HTTP engine is made, used and destroyed on. Calls reach it in the order they were made, from any
// thread; once it has stopped they do nothing. It stops before the application's end, so nothing of Qt Network
// outlives the application.
class HttpThread {
public:
    using Call = std::function<void(HttpEngine &engine)>;
    using Make = std::function<HttpEngine *()>;

    explicit HttpThread(Make make);
    ~HttpThread();

    void post(Call call);
    // Runs `call` there and waits until it has run: for a look at the engine, never from the thread itself. False
    // when the thread has stopped.
    bool wait(const Call &call);
    // Destroys the engine, with every reply still out, and ends the thread.
    void stop();

private:
    QThread m_thread;
    // Lives on the thread: the receiver of the calls.
    QObject *m_receiver;
    // Made and destroyed on the thread, only used there.
    HttpEngine *m_engine = nullptr;
    // Guards m_stopped against a call made while the thread stops.
    QMutex m_lock;
    bool m_stopped = false;
};
