#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One real order as a list row or a hand-over to the order progress page.
struct DealItemModel {
    Q_GADGET
    Q_PROPERTY(QString amountType MEMBER amountType)
    Q_PROPERTY(QString createDate MEMBER createDate)
    Q_PROPERTY(QString buyTime MEMBER buyTime)
    Q_PROPERTY(QString buy_status MEMBER buy_status)
    Q_PROPERTY(QString orderSn MEMBER orderSn)
    Q_PROPERTY(QString fundName MEMBER fundName)
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString share MEMBER share)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString programmeId MEMBER programmeId)
    Q_PROPERTY(QString ttyId MEMBER ttyId)
    Q_PROPERTY(QString detailId MEMBER detailId)
    Q_PROPERTY(QString canRevoke MEMBER canRevoke)
    Q_PROPERTY(QString isFinish MEMBER isFinish)
    Q_PROPERTY(QString cancel_price_msg MEMBER cancel_price_msg)
    Q_PROPERTY(QString odStatus MEMBER odStatus)
    Q_PROPERTY(QString payType MEMBER payType)

public:
    QString amountType;
    QString createDate;
    QString buyTime;
    QString buy_status;
    QString orderSn;
    QString fundName;
    QString programmeName;
    QString share;
    QString amount;
    QString orderId;
    QString programmeId;
    QString ttyId;
    QString detailId;
    QString canRevoke;
    QString isFinish;
    QString cancel_price_msg;
    QString odStatus;
    // How a programme order was paid: "1" from the cash account, "2" by the bank card.
    QString payType;

    // Paged lists tell a page they already show by its items.
    friend bool operator==(const DealItemModel &, const DealItemModel &) = default;
};
ORBELUNE_MODEL(DealItemModel);
