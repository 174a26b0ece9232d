/*
 * Reads the time and starts one-shot timers through one replaceable clock.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QTimer>

namespace {
Clock systemClock;
Clock *current = &systemClock;
} // namespace

Clock *Clock::shared() {
    return current;
}

void Clock::setShared(Clock *clock) {
    // The clock is not owned, so it must outlive its time as the shared one.
    current = clock ? clock : &systemClock;
}

qint64 Clock::msecsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void Clock::singleShot(int msec, QObject *context, std::function<void()> fn) {
    QTimer::singleShot(msec, context, std::move(fn));
}
