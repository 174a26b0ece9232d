#pragma once

#include <QObject>

#include <functional>

// Where the app reads the time and schedules its timers. Tests install their own clock and move it by hand,
// so a 1-second toast needs no real second.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock *shared();
    // nullptr restores the system clock.
    static void setShared(Clock *clock);

    virtual qint64 msecsSinceEpoch() const;
    // Runs `fn` once after `msec`, unless `context` is gone by then.
    virtual void singleShot(int msec, QObject *context, std::function<void()> fn);
};
