/*
 * Carries two text fields, BONDNAME and PCTNV, that Qt's meta-object system can read and write by
 * name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One bond holding.
struct BondInfo {
    Q_GADGET
    Q_PROPERTY(QString BONDNAME MEMBER BONDNAME)
    Q_PROPERTY(QString PCTNV MEMBER PCTNV)

public:
    QString BONDNAME;
    QString PCTNV;
};
ORBELUNE_MODEL(BondInfo);
