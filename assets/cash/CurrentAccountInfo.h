#pragma once

#include "core/toolbox/ModelClass.h"
#include "funds/models/Sevenyear.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

// The cash account: its balance, the last day's and the accumulated income, and the seven-day yields of the
// money fund holding it (`Sevenyear` items, oldest first).
struct CurrentAccountInfo {
    Q_GADGET
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString yesincome MEMBER yesincome)
    Q_PROPERTY(QString totalincome MEMBER totalincome)
    Q_PROPERTY(QString esteday MEMBER esteday)
    Q_PROPERTY(QVariantList sevenyear MEMBER sevenyear)

public:
    QString amount;
    QString yesincome;
    QString totalincome;
    QString esteday;
    QVariantList sevenyear;
};
ORBELUNE_MODEL(CurrentAccountInfo);
