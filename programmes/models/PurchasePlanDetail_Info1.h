/*
 * Carries the identifying texts and the introduction of one programme order, readable as members
 * or by property name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A programme order as its detail and record pages show it.
struct PurchasePlanDetail_Info1 {
    Q_GADGET
    Q_PROPERTY(QString programmeId MEMBER programmeId)
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString programmeOrderId MEMBER programmeOrderId)
    Q_PROPERTY(QString programmeOrderSn MEMBER programmeOrderSn)
    Q_PROPERTY(QString introduction MEMBER introduction)

public:
    // Public has to be restated after Q_GADGET, which ends in private access.
    QString programmeId;
    QString programmeName;
    QString programmeOrderId;
    QString programmeOrderSn;
    QString introduction;
};
ORBELUNE_MODEL(PurchasePlanDetail_Info1);
