#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One movement of the cash account: a transfer in or out, or income.
struct AmountRecordInfo {
    Q_GADGET
    Q_PROPERTY(QString recordId MEMBER recordId)
    Q_PROPERTY(QString create_date MEMBER create_date)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString amount_name MEMBER amount_name)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString amount_type MEMBER amount_type)
    Q_PROPERTY(QString bankname MEMBER bankname)
    Q_PROPERTY(QString t1 MEMBER t1)
    Q_PROPERTY(QString t2 MEMBER t2)
    Q_PROPERTY(QString newhere MEMBER newhere)

public:
    QString recordId;
    QString create_date;
    QString amount;
    QString amount_name;
    QString name;
    QString amount_type;
    QString bankname;
    QString t1;
    QString t2;
    QString newhere;

    // Paged lists tell a page they already show by its items.
    friend bool operator==(const AmountRecordInfo &, const AmountRecordInfo &) = default;
};
ORBELUNE_MODEL(AmountRecordInfo);
