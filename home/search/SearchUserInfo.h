#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One user hit of a search; is_follow 0 or 1 not followed, 2 followed, 3 followed both ways.
struct SearchUserInfo {
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString is_follow MEMBER is_follow)

public:
    QString user_id;
    QString nickname;
    QString headimgurl;
    QString level;
    QString is_follow;
};
ORBELUNE_MODEL(SearchUserInfo);
