#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One stored search text; histText is the key, timeStamp the seconds since 1970 when it was last stored ("%f").
struct SearchHistInfo {
    Q_GADGET
    Q_PROPERTY(QString histText MEMBER histText)
    Q_PROPERTY(QString timeStamp MEMBER timeStamp)

public:
    QString histText;
    QString timeStamp;
};
ORBELUNE_MODEL(SearchHistInfo);
