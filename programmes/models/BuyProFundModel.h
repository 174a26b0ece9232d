#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund of a followed portfolio: its holding rate (percent), and the part of the order that goes to it.
struct BuyProFundModel {
    Q_GADGET
    Q_PROPERTY(QString hold_rate MEMBER hold_rate)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString fee_rate MEMBER fee_rate)
    Q_PROPERTY(QString status_name MEMBER status_name)

public:
    QString hold_rate;
    QString fund_code;
    QString fund_name;
    QString amount;
    QString fee_rate;
    QString status_name;
};
ORBELUNE_MODEL(BuyProFundModel);
