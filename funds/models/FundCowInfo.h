/*
 * Carries a phase's bounds and results as plain strings. A default-made object holds null strings,
 * so a field that was never filled tests as empty, unlike one set to "0".
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The fund in one market phase.
struct FundCowInfo {
    Q_GADGET
    Q_PROPERTY(QString start_time MEMBER start_time)
    Q_PROPERTY(QString end_time MEMBER end_time)
    Q_PROPERTY(QString feature MEMBER feature)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString ranking MEMBER ranking)
    Q_PROPERTY(QString count_amount MEMBER count_amount)

public:
    QString start_time;
    QString end_time;
    QString feature;
    QString profit;
    QString ranking;
    QString count_amount;
};
ORBELUNE_MODEL(FundCowInfo);
