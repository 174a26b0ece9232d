#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The real account's figures over time: invested, held, profit, the last day's profit and the chart's range.
struct RichChangeModel {
    Q_GADGET
    Q_PROPERTY(QString countInvestment MEMBER countInvestment)
    Q_PROPERTY(QString marketCap MEMBER marketCap)
    Q_PROPERTY(QString countProfit MEMBER countProfit)
    Q_PROPERTY(QString todayProfit MEMBER todayProfit)
    Q_PROPERTY(QString max MEMBER max)
    Q_PROPERTY(QString min MEMBER min)

public:
    QString countInvestment;
    QString marketCap;
    QString countProfit;
    QString todayProfit;
    QString max;
    QString min;
};
ORBELUNE_MODEL(RichChangeModel);
