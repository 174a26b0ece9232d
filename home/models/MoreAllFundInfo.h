/*
 * Holds one table row of a fund as text, with each field also available as a property of the same
 * name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund of the all-funds table: the frozen name column and the eight figures beside it.
struct MoreAllFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString year_income MEMBER year_income)
    Q_PROPERTY(QString maxinum MEMBER maxinum)
    Q_PROPERTY(QString month_rise_chance MEMBER month_rise_chance)
    Q_PROPERTY(QString month_rise MEMBER month_rise)
    Q_PROPERTY(QString month_rate_3 MEMBER month_rate_3)
    Q_PROPERTY(QString month_rate_6 MEMBER month_rate_6)
    Q_PROPERTY(QString year_rate_1 MEMBER year_rate_1)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fund_name;
    QString code;
    QString fund_net;
    // The figures are strings: sorted as text, "9.1" would come after "10.2", so convert them
    // before ordering.
    QString year_income;
    QString maxinum;
    QString month_rise_chance;
    QString month_rise;
    QString month_rate_3;
    QString month_rate_6;
    QString year_rate_1;
    QString fund_type;
    // Separate from `code`; nothing here copies one into the other, so either may be empty while
    // the other is set.
    QString fundCode;
    QString fund_money_type;

    // Covers all thirteen fields, so a change in one figure makes the rows unequal.
    friend bool operator==(const MoreAllFundInfo &, const MoreAllFundInfo &) = default;
};
ORBELUNE_MODEL(MoreAllFundInfo);
