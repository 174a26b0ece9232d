#pragma once

#include "core/toolbox/ModelClass.h"
#include "funds/models/FundHeaderFacts.h"

#include <QMetaType>
#include <QString>

// Header of a money fund: the facts both kinds carry and its code, twice over.
struct MoneyFundTypeInfo {
    Q_GADGET
    ORBELUNE_FUND_HEADER_FACTS
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString code MEMBER code)

public:
    QString fundCode;
    QString code;
};
ORBELUNE_MODEL(MoneyFundTypeInfo);
