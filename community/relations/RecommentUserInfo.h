/*
 * Holds one suggested user; the reply's texts are exposed as properties under their own names,
 * while the tick stays outside them.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// A suggested user to follow.
struct RecommentUserInfo {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString person_sign MEMBER person_sign)
    Q_PROPERTY(QString fansCnt MEMBER fansCnt)
    Q_PROPERTY(QString publicCnt MEMBER publicCnt)

public:
    // Counts are kept as text too, so a missing one is empty and not 0.
    QString userId;
    QString nickname;
    QString headimgurl;
    QString person_sign;
    QString fansCnt;
    QString publicCnt;
    // Ticked for following; not a reply key.
    bool isAttention = true;
};
ORBELUNE_MODEL(RecommentUserInfo);
