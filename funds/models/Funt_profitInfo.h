#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One point of an ordinary fund's trend chart: cumulative changes in percent.
struct Funt_profitInfo {
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString ljProfit MEMBER ljProfit)
    Q_PROPERTY(QString hzProfit MEMBER hzProfit)
    Q_PROPERTY(QString tlProfit MEMBER tlProfit)

public:
    QString date;
    QString ljProfit;
    QString hzProfit;
    QString tlProfit;
};
ORBELUNE_MODEL(Funt_profitInfo);
