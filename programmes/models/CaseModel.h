/*
 * Holds one programme or programme order as a flat record of text. The QString members are also
 * published as Q_GADGET properties, so code that has only a property name can read or write a
 * field through the static meta-object, without the cost of a QObject. Nothing here parses,
 * formats or checks a value, so whoever needs a number converts the text. A field that nothing has
 * filled stays a null string, which isEmpty() reports as empty.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A programme as the programme lists show it, or a bought programme order as the assets pages show it.
struct CaseModel {
    // The property names are the keys for access by name, so the mix of underscores and camel case
    // matters: a renamed property still compiles, but lookups by the old string stop finding it.
    Q_GADGET
    Q_PROPERTY(QString programmeId MEMBER programmeId)
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString descriptions MEMBER descriptions)
    Q_PROPERTY(QString six_months MEMBER six_months)
    Q_PROPERTY(QString one_months MEMBER one_months)
    Q_PROPERTY(QString year_rate MEMBER year_rate)
    Q_PROPERTY(QString minPrice MEMBER minPrice)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString deadline MEMBER deadline)
    Q_PROPERTY(QString orderSn MEMBER orderSn)
    Q_PROPERTY(QString addTime MEMBER addTime)
    Q_PROPERTY(QString countAmount MEMBER countAmount)
    Q_PROPERTY(QString countProfit MEMBER countProfit)
    Q_PROPERTY(QString profitRate MEMBER profitRate)
    Q_PROPERTY(QString lastProfit MEMBER lastProfit)
    Q_PROPERTY(QString planPrice MEMBER planPrice)
    Q_PROPERTY(QString haveBuy MEMBER haveBuy)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString isRemind MEMBER isRemind)
    Q_PROPERTY(QString programRate MEMBER programRate)
    Q_PROPERTY(QString days MEMBER days)
    Q_PROPERTY(QString reduce MEMBER reduce)
    Q_PROPERTY(QString rise MEMBER rise)
    Q_PROPERTY(QString fund_type_name MEMBER fund_type_name)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    // The public label is needed even in a struct, because Q_GADGET leaves the access at private.
    QString programmeId;
    QString programmeName;
    QString name;
    QString descriptions;
    QString six_months;
    QString one_months;
    QString year_rate;
    QString minPrice;
    QString profit;
    QString orderId;
    QString deadline;
    QString orderSn;
    QString addTime;
    QString countAmount;
    QString countProfit;
    QString profitRate;
    QString lastProfit;
    QString planPrice;
    QString haveBuy;
    QString amount;
    QString isRemind;
    QString programRate;
    QString days;
    QString reduce;
    QString rise;
    QString fund_type_name;
    QString fund_type;
    QString fund_money_type;
};
ORBELUNE_MODEL(CaseModel);
