#pragma once

#include "core/api/ApiArea.h"

// The app's own version: whether a newer release is out and where to get it.
class VersionApi : public ApiArea {
public:
    static const QString VersionPath;

    static NetRequest version();
};
