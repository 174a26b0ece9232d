#pragma once

#include <QString>

// What the program says when its server setting names no server, before it ends with a failure: a line on its error
// output and, where there is a display, a window, each naming the setting without the password an address in it may
// carry.
class ServerRefusal {
public:
    // The program's exit status after a refusal.
    static constexpr int ExitStatus = 2;

    // Says that `setting`, from the command line (`fromCommandLine`) or the settings file at `settingsFile`, names no
    // server; returns once the window is closed.
    static int refuse(const QString &setting, bool fromCommandLine, const QString &settingsFile);
};
