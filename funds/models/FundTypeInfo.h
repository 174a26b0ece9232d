#pragma once

#include "core/toolbox/ModelClass.h"
#include "funds/models/FundHeaderFacts.h"

#include <QMetaType>
#include <QString>

// Header of an ordinary fund: the facts both kinds carry and those of an ordinary fund alone.
struct FundTypeInfo {
    Q_GADGET
    ORBELUNE_FUND_HEADER_FACTS
    Q_PROPERTY(QString last_rise_name MEMBER last_rise_name)
    Q_PROPERTY(QString fund_net_time MEMBER fund_net_time)
    Q_PROPERTY(QString FNVSUM MEMBER FNVSUM)
    Q_PROPERTY(QString fee_rate MEMBER fee_rate)
    Q_PROPERTY(QString old_rate MEMBER old_rate)
    Q_PROPERTY(QString mz_level MEMBER mz_level)
    Q_PROPERTY(QString min_price MEMBER min_price)

public:
    QString last_rise_name;
    QString fund_net_time;
    QString FNVSUM;
    QString fee_rate;
    QString old_rate;
    QString mz_level;
    QString min_price;
};
ORBELUNE_MODEL(FundTypeInfo);
