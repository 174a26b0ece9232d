#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QPointer>

// A clock that stands still until the test moves it; timers due by then fire in order. Installed while it lives.
class ManualClock : public Clock {
public:
    ManualClock();
    ~ManualClock() override;

    qint64 msecsSinceEpoch() const override { return m_now; }
    void singleShot(int msec, QObject *context, std::function<void()> fn) override;
    void advance(int msec);
    int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Timer {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    qint64 m_now = 1765500000000;
    QList<Timer> m_timers;
};
