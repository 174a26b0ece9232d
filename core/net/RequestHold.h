#pragma once

#include <QObject>

#include <functional>

// Requests made while the app's own server is still starting wait for it: each goes once the hold is released, in
// the order they were made, unless its caller has gone meanwhile. A request that fails says so here, as the server
// may have gone.
class RequestHold : public QObject {
    Q_OBJECT
public:
    static RequestHold *shared();

    bool isHolding() const { return m_holding; }
    void hold();
    void release();
    // Runs `send` when the hold is released, while `context` lives.
    void afterRelease(QObject *context, std::function<void()> send);

Q_SIGNALS:
    void released();
    // A request got no reply it could read, before its caller hears so.
    void requestFailed();

private:
    RequestHold() = default;

    bool m_holding = false;
};
