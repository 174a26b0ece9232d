#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One point of a programme's profit trend against the HS300 index.
struct ProfitInfo {
    Q_GADGET
    Q_PROPERTY(QString dateTime MEMBER dateTime)
    Q_PROPERTY(QString hsProfit MEMBER hsProfit)
    Q_PROPERTY(QString pgProfit MEMBER pgProfit)
    Q_PROPERTY(QString fundType MEMBER fundType)

public:
    QString dateTime;
    QString hsProfit;
    QString pgProfit;
    QString fundType;
};
ORBELUNE_MODEL(ProfitInfo);
