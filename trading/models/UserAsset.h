#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// Money figures of the signed-in user's real account: totals, the cash account and the bound bank card. The
// trading screens read the cash balance and the card; `needpay` is set by the screen about to pay.
struct UserAsset {
    Q_GADGET
    Q_PROPERTY(QString countAmount MEMBER countAmount)
    Q_PROPERTY(QString lastProfit MEMBER lastProfit)
    Q_PROPERTY(QString countProfit MEMBER countProfit)
    Q_PROPERTY(QString buying MEMBER buying)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString unfirm MEMBER unfirm)
    Q_PROPERTY(QString freezing_amount MEMBER freezing_amount)
    Q_PROPERTY(QString payment_name MEMBER payment_name)
    Q_PROPERTY(QString tail_nuber MEMBER tail_nuber)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString needpay MEMBER needpay)
    Q_PROPERTY(QString income_time MEMBER income_time)
    Q_PROPERTY(QString lastProfitDate MEMBER lastProfitDate)
    Q_PROPERTY(QString share MEMBER share)

public:
    QString countAmount;
    QString lastProfit;
    QString countProfit;
    QString buying;
    QString amount;
    QString unfirm;
    QString freezing_amount;
    QString payment_name;
    QString tail_nuber;
    QString logo;
    QString needpay;
    QString income_time;
    QString lastProfitDate;
    QString share;
};
ORBELUNE_MODEL(UserAsset);
