#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One manager of the fund; tenure dates are seconds since 1970, an open end is 0.
struct ManagerInfo {
    Q_GADGET
    Q_PROPERTY(QString PERSONNAME MEMBER PERSONNAME)
    Q_PROPERTY(QString PERSONCODE MEMBER PERSONCODE)
    Q_PROPERTY(QString POSTSDATE MEMBER POSTSDATE)
    Q_PROPERTY(QString POSTEDATE MEMBER POSTEDATE)
    Q_PROPERTY(QString YIELDSINCES MEMBER YIELDSINCES)
    Q_PROPERTY(QString PICTURE MEMBER PICTURE)
    Q_PROPERTY(QString SECURITYCODE MEMBER SECURITYCODE)

public:
    QString PERSONNAME;
    QString PERSONCODE;
    QString POSTSDATE;
    QString POSTEDATE;
    QString YIELDSINCES;
    QString PICTURE;
    QString SECURITYCODE;
};
ORBELUNE_MODEL(ManagerInfo);
