/*
 * Carries a slice's name with its proportion in two separate strings; nothing here derives
 * proportionDisplay from proportion, so code that changes one must set the other.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One slice of an allocation pie.
struct FundConfigInfo {
    Q_GADGET
    Q_PROPERTY(QString industry_name MEMBER industry_name)
    Q_PROPERTY(QString proportion MEMBER proportion)
    Q_PROPERTY(QString proportionDisplay MEMBER proportionDisplay)

public:
    QString industry_name;
    QString proportion;
    QString proportionDisplay;
};
ORBELUNE_MODEL(FundConfigInfo);
