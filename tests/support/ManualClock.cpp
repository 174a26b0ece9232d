/*
 * Keeps pending timers in a list and runs them only inside advance(), moving the time to each due
 * moment as it goes.
 */
#include "tests/support/ManualClock.h"

#include <algorithm>

ManualClock::ManualClock() {
    Clock::setShared(this);
}

ManualClock::~ManualClock() {
    Clock::setShared(nullptr);
}

void ManualClock::singleShot(int msec, QObject *context, std::function<void()> fn) {
    m_timers.append({m_now + msec, context, std::move(fn)});
}

void ManualClock::advance(int msec) {
    const qint64 until = m_now + msec;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer &a, const Timer &b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > until)
            break;
        // Copied and erased before it runs, since the callback may add timers and invalidate
        // `next`. A timer of 30 that sets itself again fires at 30, 60 and 90 within advance(100).
        const Timer timer = *next;
        m_timers.erase(next);
        m_now = timer.due;
        if (timer.context)
            timer.fn();
    }
    m_now = until;
}
