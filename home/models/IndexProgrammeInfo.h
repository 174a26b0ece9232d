#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A programme summary of the home screens.
struct IndexProgrammeInfo {
    Q_GADGET
    Q_PROPERTY(QString programmeId MEMBER programmeId)
    Q_PROPERTY(QString add_time MEMBER add_time)
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString deadline MEMBER deadline)
    Q_PROPERTY(QString descriptions MEMBER descriptions)
    Q_PROPERTY(QString one_months MEMBER one_months)
    Q_PROPERTY(QString six_months MEMBER six_months)
    Q_PROPERTY(QString year_rate MEMBER year_rate)
    Q_PROPERTY(QString minPrice MEMBER minPrice)

public:
    QString programmeId;
    QString add_time;
    QString programmeName;
    QString deadline;
    QString descriptions;
    QString one_months;
    QString six_months;
    QString year_rate;
    QString minPrice;
    // Kept by the screen, not sent: whether the description is folded.
    bool shouldFould = false;
};
ORBELUNE_MODEL(IndexProgrammeInfo);
