#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One point of a seven-day yield series; CHANGEDATE is seconds since 1970.
struct Sevenyear {
    Q_GADGET
    Q_PROPERTY(QString CHANGEDATE MEMBER CHANGEDATE)
    Q_PROPERTY(QString YIELD7DAY MEMBER YIELD7DAY)

public:
    QString CHANGEDATE;
    QString YIELD7DAY;
};
ORBELUNE_MODEL(Sevenyear);
