/*
 * Holds one fund's figures and states as text, reachable as plain members or by property name
 * through the Q_GADGET meta-object. Fields that were not filled stay null strings, so a missing
 * figure can be told from "0".
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund inside a programme order; each reply fills the fields it has.
struct FundModel {
    Q_GADGET
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString redemption MEMBER redemption)
    Q_PROPERTY(QString detailId MEMBER detailId)
    Q_PROPERTY(QString isPay MEMBER isPay)
    Q_PROPERTY(QString addTime MEMBER addTime)
    Q_PROPERTY(QString fundName MEMBER fundName)
    Q_PROPERTY(QString profit_time MEMBER profit_time)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString fundAmount MEMBER fundAmount)
    Q_PROPERTY(QString orderFundId MEMBER orderFundId)
    Q_PROPERTY(QString share MEMBER share)
    Q_PROPERTY(QString currentPrice MEMBER currentPrice)
    Q_PROPERTY(QString profitRate MEMBER profitRate)
    Q_PROPERTY(QString buyRate MEMBER buyRate)
    Q_PROPERTY(QString canRevoke MEMBER canRevoke)
    Q_PROPERTY(QString fundMoneyType MEMBER fundMoneyType)
    Q_PROPERTY(QString buyStatus MEMBER buyStatus)

public:
    QString price;
    QString redemption;
    QString detailId;
    // Text, not bool: "0" is a non-empty string, so a test for emptiness does not separate "0"
    // from "1".
    QString isPay;
    QString addTime;
    QString fundName;
    QString profit_time;
    QString fundCode;
    QString status;
    QString fundAmount;
    QString orderFundId;
    QString share;
    QString currentPrice;
    QString profitRate;
    QString buyRate;
    QString canRevoke;
    // Spelled in camel case here, so the key for access by name is fundMoneyType.
    QString fundMoneyType;
    QString buyStatus;
};
ORBELUNE_MODEL(FundModel);
