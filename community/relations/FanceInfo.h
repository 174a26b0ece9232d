/*
 * Holds one listed user as plain text fields, each also a Qt property of the same name, so code
 * using the meta-object system can reach them by name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// One user of a follow or fans list.
struct FanceInfo {
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString earn_rate MEMBER earn_rate)
    Q_PROPERTY(QString is_follow MEMBER is_follow)

public:
    QString user_id;
    QString nickname;
    QString headimgurl;
    QString level;
    QString earn_rate;
    QString is_follow;

    // Equal only when all six texts match, so a changed is_follow alone makes two values differ.
    friend bool operator==(const FanceInfo &, const FanceInfo &) = default;
};
ORBELUNE_MODEL(FanceInfo);
