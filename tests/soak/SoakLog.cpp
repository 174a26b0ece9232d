/*
 * Keeps the latest events in a fixed ring of static memory and prints them to standard error when
 * the run dies. Crash signals, fatal Qt messages, suspicious warnings and failed checks all end in
 * dump(). install() comes first, as it writes the seed line and sets the handlers; record() then
 * feeds the ring.
 */
#include "SoakLog.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

constexpr int Kept = 50;
constexpr int LineSize = 200;
// Plain memory, so a signal handler can print it.
std::array<std::array<char, LineSize>, Kept> events{};
// Counts all events since the start and is not wrapped; the slot is this number modulo Kept.
unsigned long recorded = 0;
char seedLine[64];
volatile std::sig_atomic_t dumped = 0;

// write() may be called from a signal handler, which stdio may not.
void writeText(const char *text) {
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0)
        return;
}

void dump() {
    if (dumped)
        return;
    // Set before printing, so a crash during the dump, or the abort after a fatal message, does
    // not print it all again.
    dumped = 1;
    writeText(seedLine);
    writeText("soak: the last events, oldest first:\n");
    // After 120 events this is 70: the loop prints slots 20 to 49, then 0 to 19, oldest first.
    const unsigned long first = recorded > Kept ? recorded - Kept : 0;
    for (unsigned long i = first; i < recorded; ++i) {
        writeText("  ");
        writeText(events[i % Kept].data());
        writeText("\n");
    }
}

void onSignal(int signal) {
    if (!dumped) {
        writeText("soak: crashed\n");
        void *frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    }
    dump();
    // With the default action back, raising the signal again ends the process by that same signal,
    // so its parent sees a crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Warnings that mean an object was used after it went, or never existed.
bool isDanglingWarning(const QString &message) {
    static const char *const marks[] = {"deleted", "dangling", "destroyed", "nullptr", "null object", "invalid null"};
    for (const char *mark : marks) {
        if (message.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void onMessage(QtMsgType type, const QMessageLogContext &, const QString &message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        dump();
        std::abort();
    }
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isDanglingWarning(message))
        SoakLog::fail(QStringLiteral("Qt warning: ") + message);
}

} // namespace

namespace SoakLog {

void install(quint32 seed) {
    std::snprintf(seedLine, sizeof seedLine, "soak: seed %u\n", seed);
    writeText(seedLine);
    rearm();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(dump);
#endif
    qInstallMessageHandler(onMessage);
}

void rearm() {
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onSignal);
}

void record(const QString &event) {
    // Cut to 199 bytes, not characters, which leaves room for the terminating zero.
    const QByteArray text = QStringLiteral("#%1 %2").arg(recorded + 1).arg(event).toUtf8().left(LineSize - 1);
    std::array<char, LineSize> &slot = events[recorded % Kept];
    std::memcpy(slot.data(), text.constData(), size_t(text.size()));
    slot[size_t(text.size())] = '\0';
    ++recorded;
}

void fail(const QString &reason) {
    std::fprintf(stderr, "soak: FAILED: %s\n", qPrintable(reason));
    std::fflush(stderr);
    dump();
    // Leaves without running destructors or exit handlers, which could crash in a broken state and
    // bury the reason.
    std::_Exit(1);
}

} // namespace SoakLog
