#pragma once

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>

// Waits for a condition inside a running event loop. QTRY_* and qWaitFor sleep between their checks, which
// starves the web engine's messages to the main thread and makes every page load take seconds.
inline bool waitUntil(const std::function<bool()> &condition, int timeout = 10000) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// How long the WAIT_* macros give a condition, read where they are used: a test file may set its own.
#ifndef WAIT_TIMEOUT
#define WAIT_TIMEOUT 10000
#endif

#define WAIT_VERIFY(condition)                                                                                         \
    do {                                                                                                               \
        (void)waitUntil([&] { return bool(condition); }, WAIT_TIMEOUT);                                                \
        QVERIFY(condition);                                                                                            \
    } while (false)

#define WAIT_COMPARE(actual, expected)                                                                                 \
    do {                                                                                                               \
        (void)waitUntil([&] { return (actual) == (expected); }, WAIT_TIMEOUT);                                         \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
