/*
 * Carries one day's figures as strings. DATE is a plain MEMBER property, so a write stores the
 * text as it arrives, unlike MoneyFundInfo, whose DATE passes through a setter.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One day of net-asset-value history.
struct PureValueInfo {
    Q_GADGET
    Q_PROPERTY(QString DATE MEMBER DATE)
    Q_PROPERTY(QString PERNAV MEMBER PERNAV)
    Q_PROPERTY(QString ACCUNAV MEMBER ACCUNAV)
    Q_PROPERTY(QString daygain MEMBER daygain)

public:
    QString DATE;
    QString PERNAV;
    QString ACCUNAV;
    QString daygain;
};
ORBELUNE_MODEL(PureValueInfo);
