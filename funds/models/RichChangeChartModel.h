/*
 * Carries one time with three values as text. ProfitInfo also has pgProfit and hsProfit, but the
 * two structs share no base, so neither converts to the other.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One point of an asset or expected-return chart.
struct RichChangeChartModel {
    Q_GADGET
    Q_PROPERTY(QString dateTime MEMBER dateTime)
    Q_PROPERTY(QString profitPrice MEMBER profitPrice)
    Q_PROPERTY(QString pgProfit MEMBER pgProfit)
    Q_PROPERTY(QString hsProfit MEMBER hsProfit)

public:
    QString dateTime;
    QString profitPrice;
    QString pgProfit;
    QString hsProfit;
};
ORBELUNE_MODEL(RichChangeChartModel);
