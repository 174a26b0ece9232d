#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund of a programme order: what paying it alone costs and whether it is paid ("1").
struct PurchasePlanDetail_fundInfo {
    Q_GADGET
    Q_PROPERTY(QString fundName MEMBER fundName)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString is_pay MEMBER is_pay)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString fundAmount MEMBER fundAmount)

public:
    QString fundName;
    QString fundCode;
    QString is_pay;
    QString price;
    QString fundAmount;

    bool isPaid() const { return is_pay.toDouble() >= 1; }
};
ORBELUNE_MODEL(PurchasePlanDetail_fundInfo);
