/*
 * Repeats a callback by chaining single shots on the shared clock, each armed only after the
 * callback returns.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

Timer::Timer(int msec, QObject *owner, std::function<void()> fire)
    : QObject(owner)
    , m_interval(msec)
    , m_fire(std::move(fire)) {}

Timer *Timer::scheduled(int msec, QObject *owner, std::function<void()> fire) {
    auto *timer = new Timer(msec, owner, std::move(fire));
    timer->schedule();
    return timer;
}

void Timer::schedule() {
    Clock::shared()->singleShot(m_interval, this, [this] {
        if (!m_valid)
            return;
        m_fire();
        if (m_valid)
            schedule();
    });
}

void Timer::invalidate() {
    if (!m_valid)
        return;
    m_valid = false;
    // Deferred because m_fire may call this, and schedule() still reads m_valid afterwards.
    deleteLater();
}
