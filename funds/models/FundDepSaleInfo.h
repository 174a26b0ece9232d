/*
 * Carries a band's range and rate as text, under property names that match the members exactly.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One redemption-fee band.
struct FundDepSaleInfo {
    Q_GADGET
    Q_PROPERTY(QString RANGE MEMBER RANGE)
    Q_PROPERTY(QString RATET MEMBER RATET)

public:
    QString RANGE;
    QString RATET;
};
ORBELUNE_MODEL(FundDepSaleInfo);
