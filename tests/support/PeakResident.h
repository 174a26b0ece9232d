#pragma once

// The process's resident memory at its highest, read from and set back through /proc.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// The process's resident memory at its highest since the count was last set back, in bytes; -1 where /proc tells
// nothing.
inline qint64 peakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Sets the peak of resident memory back to what the process holds now.
inline void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
