#pragma once

#include <QObject>

#include <functional>

// A repeating timer on the shared clock, like the phone's scheduled timer: it fires every interval until it is
// invalidated. It belongs to its owner, so it never outlives the screen that started it.
class Timer : public QObject {
    Q_OBJECT
public:
    static Timer *scheduled(int msec, QObject *owner, std::function<void()> fire);

    void invalidate();
    bool isValid() const { return m_valid; }

private:
    Timer(int msec, QObject *owner, std::function<void()> fire);
    void schedule();

    int m_interval;
    std::function<void()> m_fire;
    bool m_valid = true;
};
