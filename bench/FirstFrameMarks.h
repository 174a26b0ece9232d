#pragma once

// Marks taken inside a program for bench/startup: the time before main, from the launch stamp the script exports
// (ORBELUNE_LAUNCH_US, microseconds of the real-time clock) just before it executes the program; main to the end
// of the first frame; and the peak resident memory then. Printed as one line, "before-main µs, main-to-frame µs,
// peak kB", after which the program quits.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

class FirstFrameMarks : public QObject {
public:
    // Construct first thing in main.
    FirstFrameMarks()
        : m_mainEntry(now()) {}

    // Call once the window is shown.
    void watch(QWidget *window) { window->windowHandle()->installEventFilter(this); }

    // The first frame is painted while the first expose event is handled; the mark is queued behind it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    static long long now() {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }

    static long long peakResidentKb() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        return -1;
    }

    void report() {
        const long long frame = now();
        const QByteArray stamp = qgetenv("ORBELUNE_LAUNCH_US");
        const long long beforeMain = stamp.isEmpty() ? 0 : m_mainEntry - stamp.toLongLong();
        std::printf("%lld %lld %lld\n", beforeMain, frame - m_mainEntry, peakResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    const long long m_mainEntry;
};
