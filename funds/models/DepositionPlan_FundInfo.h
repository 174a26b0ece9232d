#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The fund as other screens hand it to the fund pages, and the row of a programme's fund list.
struct DepositionPlan_FundInfo {
    Q_GADGET
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString fundName MEMBER fundName)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString changeDate MEMBER changeDate)
    Q_PROPERTY(QString proportion MEMBER proportion)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fund_type_name MEMBER fund_type_name)

public:
    QString fundCode;
    QString fundName;
    QString fund_money_type;
    QString changeDate;
    QString proportion;
    QString fund_type;
    QString fund_type_name;
};
ORBELUNE_MODEL(DepositionPlan_FundInfo);
