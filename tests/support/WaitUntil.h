#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

// The one bound on every wait of the tests and the benches. A wait ends as soon as what it awaits is there, so the
// bound only counts when it never comes: it allows for a web engine's first start or a sanitized build on a machine
// busy many times over.
inline constexpr int WaitTimeout = 60000;

// Waits for a condition inside a running event loop; false when it did not hold within the bound. QTRY_* and
// qWaitFor sleep between their checks, which starves the web engine's messages to the main thread and makes every
// page load take seconds.
[[nodiscard]] inline bool waitUntil(const std::function<bool()> &condition) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(10);
    // A timer of the wait's own, which goes with it: a single shot would stay alive for the whole bound.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(WaitTimeout);
    loop.exec();
    return condition();
}
