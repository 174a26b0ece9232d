/*
 * Holds an order's profit summary as text, with properties that let it be filled by name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The summary of one programme order's profit.
struct SingleProfitDetialModel {
    Q_GADGET
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString orderSn MEMBER orderSn)
    Q_PROPERTY(QString orderProfit MEMBER orderProfit)
    Q_PROPERTY(QString orderId MEMBER orderId)

public:
    // Q_GADGET leaves the access private, so the fields need this public section.
    QString programmeName;
    QString orderSn;
    QString orderProfit;
    QString orderId;
};
ORBELUNE_MODEL(SingleProfitDetialModel);
