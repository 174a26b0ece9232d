#pragma once

#include <QString>

class QObject;

// A plugin built with the program, opened from the plugins folder beside the program's own folder, never from a
// path the environment names. Null, with a warning, when it cannot be opened.
QObject *ownPlugin(const QString &name);
