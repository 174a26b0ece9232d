/*
 * Carries one money-market fund as plain text fields, each exposed as a property of the same name
 * so that generic code can fill or read it through Qt's meta-object.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One money-market fund: income per ten thousand units and the seven-day annualised yield.
struct AllMoneyFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString wan_per_nav MEMBER wan_per_nav)
    Q_PROPERTY(QString yield_7day MEMBER yield_7day)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fund_type_name MEMBER fund_type_name)
    Q_PROPERTY(QString pid MEMBER pid)

public:
    QString fund_name;
    QString code;
    QString wan_per_nav;
    QString yield_7day;
    QString fund_type;
    QString fund_type_name;
    QString pid;

    // Compares the text field by field, so "1.0" and "1.00" count as different.
    friend bool operator==(const AllMoneyFundInfo &, const AllMoneyFundInfo &) = default;
};
ORBELUNE_MODEL(AllMoneyFundInfo);
