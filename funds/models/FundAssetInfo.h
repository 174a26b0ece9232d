/*
 * Keeps its figures as text, with MEMBER properties exposing the public fields to Qt's meta-object
 * system. A direct assignment and a write through the property reach the same storage, and neither
 * converts or checks the value.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The fund's asset split at its last report; shares in percent of net assets.
struct FundAssetInfo {
    Q_GADGET
    Q_PROPERTY(QString ENDDATE MEMBER ENDDATE)
    Q_PROPERTY(QString SIPCTNV MEMBER SIPCTNV)
    Q_PROPERTY(QString BCTNV MEMBER BCTNV)
    Q_PROPERTY(QString REPORTTYPE MEMBER REPORTTYPE)
    Q_PROPERTY(QString SECURITYCODE MEMBER SECURITYCODE)
    Q_PROPERTY(QString FNVSUM MEMBER FNVSUM)
    Q_PROPERTY(QString SIMVSUM MEMBER SIMVSUM)
    Q_PROPERTY(QString BSUM MEMBER BSUM)

public:
    QString ENDDATE;
    QString SIPCTNV;
    QString BCTNV;
    QString REPORTTYPE;
    QString SECURITYCODE;
    QString FNVSUM;
    QString SIMVSUM;
    QString BSUM;
};
ORBELUNE_MODEL(FundAssetInfo);
