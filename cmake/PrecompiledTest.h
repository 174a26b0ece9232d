// The headers of the app's precompiled set plus Qt Test's, compiled once for every test program.
#pragma once

#include "cmake/Precompiled.h"

#include <QSignalSpy>
#include <QTest>
