/*
 * Holds text fields and one list, each exposed as a Qt property of the same name so that generic
 * code can read and set it by name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

// A fund's buy terms: the amount limits, the fee rates and the tips shown under the amount.
struct BuyFundMin {
    // Gives the struct a meta-object without deriving from QObject, so it can still be copied by
    // value.
    Q_GADGET
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(QString getBankLimit MEMBER getBankLimit)
    Q_PROPERTY(QVariantList depict MEMBER depict)
    Q_PROPERTY(QString fee_rate MEMBER fee_rate)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString fund_status MEMBER fund_status)
    Q_PROPERTY(QString max_price MEMBER max_price)
    Q_PROPERTY(QString min_price MEMBER min_price)
    Q_PROPERTY(QString old_rate MEMBER old_rate)

public:
    // Figures are kept as text, so an empty value stays distinct from 0.
    QString discount;
    QString getBankLimit;
    QVariantList depict;
    QString fee_rate;
    QString fundCode;
    QString fund_net;
    QString fund_status;
    QString max_price;
    QString min_price;
    QString old_rate;
};
ORBELUNE_MODEL(BuyFundMin);
