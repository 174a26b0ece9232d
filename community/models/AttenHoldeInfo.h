#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The summary of a user's portfolio; an empty `first_time` means there is none.
struct AttenHoldeInfo {
    Q_GADGET
    Q_PROPERTY(QString first_time MEMBER first_time)
    Q_PROPERTY(QString count_profit MEMBER count_profit)
    Q_PROPERTY(QString last_profit MEMBER last_profit)
    Q_PROPERTY(QString month_profit MEMBER month_profit)
    Q_PROPERTY(QString hs_profit MEMBER hs_profit)
    Q_PROPERTY(QString last_time MEMBER last_time)
    Q_PROPERTY(QString unread MEMBER unread)

public:
    QString first_time;
    QString count_profit;
    QString last_profit;
    QString month_profit;
    QString hs_profit;
    QString last_time;
    QString unread;
};
ORBELUNE_MODEL(AttenHoldeInfo);

// One fund held in the portfolio; `fund_money_type` "-1" has no fund page.
struct AttenHoldFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString hold_rate MEMBER hold_rate)
    Q_PROPERTY(QString fund_last_profit MEMBER fund_last_profit)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fund_name;
    QString fund_code;
    QString amount;
    QString hold_rate;
    QString fund_last_profit;
    QString fund_money_type;
};
ORBELUNE_MODEL(AttenHoldFundInfo);

// One point of the HS300 line.
struct HS300Model {
    Q_GADGET
    Q_PROPERTY(QString Date MEMBER Date)
    Q_PROPERTY(QString hspoint MEMBER hspoint)
    Q_PROPERTY(QString Close MEMBER Close)

public:
    QString Date;
    QString hspoint;
    QString Close;
};
ORBELUNE_MODEL(HS300Model);

// One point of the portfolio's own line.
struct ProfitRiseRate {
    Q_GADGET
    Q_PROPERTY(QString Date MEMBER Date)
    Q_PROPERTY(QString point MEMBER point)

public:
    QString Date;
    QString point;
};
ORBELUNE_MODEL(ProfitRiseRate);
