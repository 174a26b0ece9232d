#pragma once

#include <QString>

// The soak's account of itself: the seed and the last 50 events, printed when the run fails in any way (a check,
// a Qt warning about a deleted or dangling object, an assertion, a crash or a sanitizer report).
namespace SoakLog {

void install(quint32 seed);
// Takes the crash signals back: the web engine installs handlers of its own when it starts.
void rearm();
void record(const QString &event);
[[noreturn]] void fail(const QString &reason);

} // namespace SoakLog
