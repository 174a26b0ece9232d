#pragma once

// The instructions a timed span runs on the calling thread: the measure beside the clock that other programs on
// the machine do not move. Read from the processor's counter where the machine gives one; under callgrind, as
// bench/instructions runs a bench, from the dump callgrind writes as the span ends (the calling thread's part of
// it); elsewhere a span reads -1. Under callgrind the clock is callgrind's, not the program's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORBELUNE_HAS_CALLGRIND 1
#else
#define ORBELUNE_HAS_CALLGRIND 0
#endif

class SpanInstructions {
public:
    SpanInstructions() {
        if (underCallgrind())
            return;
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_counter = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~SpanInstructions() {
        if (m_counter >= 0)
            close(m_counter);
    }
    SpanInstructions(const SpanInstructions &) = delete;
    SpanInstructions &operator=(const SpanInstructions &) = delete;

    bool counts() const { return m_counter >= 0 || underCallgrind(); }
    // What counts, for the bench's heading.
    QString source() const {
        if (underCallgrind())
            return QStringLiteral("instructions by callgrind (the clock is callgrind's, not the program's)");
        return m_counter >= 0 ? QStringLiteral("instructions by the processor's counter")
                              : QStringLiteral("no instruction counter here: run the bench with bench/instructions");
    }

    void start() {
        if (m_counter >= 0) {
            ioctl(m_counter, PERF_EVENT_IOC_RESET, 0);
            ioctl(m_counter, PERF_EVENT_IOC_ENABLE, 0);
        } else if (underCallgrind()) {
#if ORBELUNE_HAS_CALLGRIND
            CALLGRIND_ZERO_STATS;
#endif
        }
    }

    // Instructions since start(), or -1 when nothing counts them.
    qint64 stop() {
        if (m_counter >= 0) {
            ioctl(m_counter, PERF_EVENT_IOC_DISABLE, 0);
            qint64 count = -1;
            return read(m_counter, &count, sizeof(count)) == sizeof(count) ? count : -1;
        }
        return underCallgrind() ? callgrindDump() : -1;
    }

    // Instructions since start() of every thread of the process, the server's among them, where callgrind counts the
    // threads together (bench/instructions with ORBELUNE_CALLGRIND_THREADS=together); -1 elsewhere, where a span's
    // count is the calling thread's alone.
    qint64 stopEveryThread() {
        if (m_counter >= 0)
            ioctl(m_counter, PERF_EVENT_IOC_DISABLE, 0);
        return underCallgrind() && qEnvironmentVariable("ORBELUNE_CALLGRIND_THREADS") == QLatin1String("together")
                   ? callgrindDump()
                   : -1;
    }

    // Under callgrind, the calling thread's instructions since the last span began or the last dump, or since the
    // program started when neither came (every thread's, where callgrind counts them together); -1 elsewhere.
    static qint64 callgrindDump() {
#if ORBELUNE_HAS_CALLGRIND
        if (!underCallgrind())
            return -1;
        static int dumps = 0;
        CALLGRIND_DUMP_STATS;
        // callgrind names a dump <out file>.<dump>-<thread>, the out file being <base>.<pid> as the script sets it.
        const QString prefix =
            QStringLiteral("%1.%2.%3-").arg(qEnvironmentVariable("ORBELUNE_CALLGRIND_OUT")).arg(getpid()).arg(++dumps);
        qint64 count = -1;
        QFile own(prefix + QStringLiteral("01"));
        // Threads counted together dump one file for them all.
        if (!own.exists())
            own.setFileName(prefix.chopped(1));
        if (own.open(QIODevice::ReadOnly)) {
            while (!own.atEnd()) {
                const QByteArray line = own.readLine();
                if (line.startsWith("totals:"))
                    count = line.mid(7).trimmed().toLongLong();
            }
            own.remove();
        }
        // The other threads' parts of the dump are not the span's.
        const QFileInfo dump(prefix);
        QDir folder = dump.dir();
        for (const QString &part : folder.entryList({dump.fileName() + u'*'}, QDir::Files))
            folder.remove(part);
        return count;
#else
        return -1;
#endif
    }

private:
    static bool underCallgrind() {
#if ORBELUNE_HAS_CALLGRIND
        return RUNNING_ON_VALGRIND && qEnvironmentVariableIsSet("ORBELUNE_CALLGRIND_OUT");
#else
        return false;
#endif
    }

    int m_counter = -1;
};
