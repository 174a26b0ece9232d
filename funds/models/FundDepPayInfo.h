/*
 * Carries a band as five independent strings. RANGE is text rather than a pair of bounds, so
 * comparing an amount with it takes parsing outside this struct.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One purchase-fee band.
struct FundDepPayInfo {
    Q_GADGET
    Q_PROPERTY(QString RANGE MEMBER RANGE)
    Q_PROPERTY(QString RATET MEMBER RATET)
    Q_PROPERTY(QString PRERATET MEMBER PRERATET)
    Q_PROPERTY(QString SUBJECTL MEMBER SUBJECTL)
    Q_PROPERTY(QString SUBJECTT MEMBER SUBJECTT)

public:
    QString RANGE;
    QString RATET;
    QString PRERATET;
    QString SUBJECTL;
    QString SUBJECTT;
};
ORBELUNE_MODEL(FundDepPayInfo);
