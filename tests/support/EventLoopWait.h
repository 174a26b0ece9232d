#pragma once

#include "tests/support/WaitUntil.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

// Qt Test's checks once the condition holds or the bound is spent.
#define WAIT_VERIFY(condition)                                                                                         \
    do {                                                                                                               \
        if (!waitUntil([&] { return bool(condition); }))                                                               \
            QVERIFY(condition);                                                                                        \
    } while (false)

#define WAIT_COMPARE(actual, expected)                                                                                 \
    do {                                                                                                               \
        if (!waitUntil([&] { return (actual) == (expected); }))                                                        \
            QCOMPARE(actual, expected);                                                                                \
    } while (false)

// For a helper that returns what it waited for, where Qt Test's checks cannot return: a condition that never held
// fails the running test at the helper's line. Answers whether it held, so the helper can stop there.
inline bool waitOrFail(const std::function<bool()> &condition, const char *file = __builtin_FILE(),
                       int line = __builtin_LINE()) {
    if (waitUntil(condition))
        return true;
    QTest::qFail("the awaited condition never held", file, line);
    return false;
}

// A window active or shown within the suite's bound, where Qt Test's own waits give up after 5 s.
inline bool windowActive(QWidget *widget) {
    return waitUntil([widget] { return widget->isActiveWindow(); });
}

inline bool windowExposed(QWidget *widget) {
    return waitUntil([widget] {
        const QWindow *window = widget->window()->windowHandle();
        return window && window->isExposed();
    });
}
