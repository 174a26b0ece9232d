#pragma once

#include "tests/support/WaitUntil.h"

#include <QProcess>
#include <QStringList>

#include <utility>

// The crowd program (support/crowd/): slow clients in a process of their own, so that their sockets count against its
// limit of open files and not against the server's. It ends as this goes, and its clients with it.
class Crowd {
public:
    Crowd(const char *program, quint16 port, int count, const QString &mode, const QString &path = QString()) {
        m_process.start(QString::fromLocal8Bit(program), {QString::number(port), QString::number(count), mode, path});
        m_ready = answer().section(u' ', 1).toInt();
    }
    ~Crowd() {
        m_process.closeWriteChannel();
        m_process.waitForFinished(WaitTimeout);
    }
    int ready() const { return m_ready; }
    // How many of the crowd the server has answered or closed, and how many it has closed.
    std::pair<int, int> heard() {
        m_process.write("?\n");
        const QStringList words = answer().split(u' ');
        return {words.value(1).toInt(), words.value(3).toInt()};
    }

private:
    QString answer() {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(WaitTimeout)) {
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    int m_ready = 0;
};
