#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund held in the real account, as the held-funds list and the held-fund detail show it.
struct MyFundModel {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString fundType MEMBER fundType)
    Q_PROPERTY(QString countAmount MEMBER countAmount)
    Q_PROPERTY(QString haveAmount MEMBER haveAmount)
    Q_PROPERTY(QString unconfirm MEMBER unconfirm)
    Q_PROPERTY(QString share MEMBER share)
    Q_PROPERTY(QString lastProfit MEMBER lastProfit)
    Q_PROPERTY(QString countProfit MEMBER countProfit)
    Q_PROPERTY(QString proStr MEMBER proStr)
    Q_PROPERTY(QString profitDate MEMBER profitDate)
    Q_PROPERTY(QString fundNet MEMBER fundNet)
    Q_PROPERTY(QString fundNetTime MEMBER fundNetTime)
    Q_PROPERTY(QString lastRise MEMBER lastRise)
    Q_PROPERTY(QString fundStatus MEMBER fundStatus)

public:
    QString code;
    QString name;
    QString fund_money_type;
    QString fundType;
    QString countAmount;
    QString haveAmount;
    QString unconfirm;
    QString share;
    QString lastProfit;
    QString countProfit;
    QString proStr;
    QString profitDate;
    QString fundNet;
    QString fundNetTime;
    QString lastRise;
    QString fundStatus;

    // Paged lists tell a page they already show by its items.
    friend bool operator==(const MyFundModel &, const MyFundModel &) = default;
};
ORBELUNE_MODEL(MyFundModel);

// One point of a held fund's chart: DATE in seconds since 1970, YIELD7DAY the value.
struct MyFundProfitChartInfo {
    Q_GADGET
    Q_PROPERTY(QString DATE MEMBER DATE)
    Q_PROPERTY(QString YIELD7DAY MEMBER YIELD7DAY)

public:
    QString DATE;
    QString YIELD7DAY;
};
ORBELUNE_MODEL(MyFundProfitChartInfo);
