#pragma once

#include <QString>

class QObject;

// A plugin built with the program, opened from the program's plugins folder, which lies at one place relative to
// the program's own folder in the build folder and once installed (../lib/orbelune/plugins or the like), never
// from a path the environment names. Null, with a warning, when it cannot be opened.
QObject *ownPlugin(const QString &name);
