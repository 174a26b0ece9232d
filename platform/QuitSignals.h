#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP, which would end the process where it stands, reported on the main thread instead, so
// the program can quit in order: what it started and keeps (its own server, its settings) ends with it.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Catches them from now on; the first call installs the handlers.
    static QuitSignals *shared();

Q_SIGNALS:
    void received(int signal);

private:
    QuitSignals();
    void readSignal();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};
