/*
 * Holds one recommended portfolio and its owner's details as text, settable by name through Qt's
 * meta-object.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// Another user's portfolio recommended on the home tab.
struct RecommendProgrammeInfo {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString followNum MEMBER followNum)
    Q_PROPERTY(QString monthRise MEMBER monthRise)
    Q_PROPERTY(QString totalRise MEMBER totalRise)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    QString type;
    QString createTime;
    QString headimgurl;
    QString nickname;
    // Counts and rises are strings as well, so an unfilled one is empty and not zero.
    QString followNum;
    QString monthRise;
    QString totalRise;
    QString userId;
};
ORBELUNE_MODEL(RecommendProgrammeInfo);
