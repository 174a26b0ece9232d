/*
 * Carries signals out of handler context through a pipe: handle() writes the number as one byte,
 * and a notifier on the read end has readSignal() emit received() from the event loop.
 */
#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int writeEnd = -1;

// Only what is safe inside a signal handler: the signal's number down a pipe the main thread watches.
void handle(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals *QuitSignals::shared() {
    static QuitSignals quitSignals;
    return &quitSignals;
}

QuitSignals::QuitSignals() {
    // Non-blocking, so a full pipe cannot hang the handler and readSignal() stops once the pipe is
    // empty. Without a pipe no handler is installed.
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before the handlers go in, since they write to it.
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void QuitSignals::readSignal() {
    unsigned char number = 0;
    while (read(m_pipe[0], &number, 1) == 1)
        Q_EMIT received(number);
}
