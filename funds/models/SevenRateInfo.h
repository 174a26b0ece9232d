/*
 * Carries four strings behind plain MEMBER properties. CHANGEDATE and YIELD7DAY also appear in
 * Sevenyear, yet each struct declares its own, so a rename in one leaves the other unchanged.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The latest money-fund figures.
struct SevenRateInfo {
    Q_GADGET
    Q_PROPERTY(QString CHANGEDATE MEMBER CHANGEDATE)
    Q_PROPERTY(QString YIELD7DAY MEMBER YIELD7DAY)
    Q_PROPERTY(QString WANPERNAV MEMBER WANPERNAV)
    Q_PROPERTY(QString NVGR52W MEMBER NVGR52W)

public:
    QString CHANGEDATE;
    QString YIELD7DAY;
    QString WANPERNAV;
    QString NVGR52W;
};
ORBELUNE_MODEL(SevenRateInfo);
