#pragma once

// Marks taken inside a program for bench/startup: the time before main, from the launch stamp the script exports
// (ORBELUNE_LAUNCH_US, microseconds of the real-time clock) just before it executes the program; main to the end
// of the first frame; the peak resident memory then; and the peak of the whole process, which quits right after
// its first frame, so what it runs after the frame counts too; and, run by bench/instructions, the instructions
// of its main thread from the start of the process (the dynamic loader's included) to the end of the first frame.
// Printed at exit as one line, "before-main µs, main-to-frame µs, peak-at-frame kB, peak kB, instructions" (-1
// when not counted).
#include "bench/SpanInstructions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

class FirstFrameMarks : public QObject {
public:
    // Construct first thing in main, so it ends last.
    FirstFrameMarks()
        : m_mainEntry(now()) {}

    ~FirstFrameMarks() override {
        std::printf("%lld %lld %lld %lld %lld\n", m_beforeMain, m_mainToFrame, m_peakAtFrame, peakResidentKb(),
                    m_instructions);
        std::fflush(stdout);
    }

    // Call once the window is shown.
    void watch(QWidget *window) { window->windowHandle()->installEventFilter(this); }

    // The first frame is painted while the first expose event is handled; the mark is queued behind it, ahead of
    // anything else queued meanwhile, such as the program's own work waiting for that frame.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(FrameDone), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent *event) override {
        if (event->type() != FrameDone)
            return QObject::event(event);
        report();
        return true;
    }

private:
    static constexpr QEvent::Type FrameDone = QEvent::User;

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
        m_instructions = SpanInstructions::callgrindDump();
        m_mainToFrame = now() - m_mainEntry;
        const QByteArray stamp = qgetenv("ORBELUNE_LAUNCH_US");
        m_beforeMain = stamp.isEmpty() ? 0 : m_mainEntry - stamp.toLongLong();
        m_peakAtFrame = peakResidentKb();
        QCoreApplication::quit();
    }

    const long long m_mainEntry;
    long long m_beforeMain = 0;
    long long m_mainToFrame = 0;
    long long m_peakAtFrame = 0;
    long long m_instructions = -1;
};
