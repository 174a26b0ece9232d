/*
 * Joins a recommended fund and the user recommending it in one flat record of text properties, so
 * a reader needs no second lookup for the name or picture address.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A fund recommended on the home tab, with the user who recommends it.
struct RecommendFund {
    Q_GADGET
    Q_PROPERTY(QString fundName MEMBER fundName)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString whyRecommend MEMBER whyRecommend)
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(QString riseNum MEMBER riseNum)
    Q_PROPERTY(QString riseName MEMBER riseName)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString fid MEMBER fid)
    Q_PROPERTY(QString changeDate MEMBER changeDate)

public:
    QString fundName;
    QString fundCode;
    QString headimgurl;
    QString nickname;
    QString whyRecommend;
    QString discount;
    // Text with its caption beside it in riseName; convert it before doing arithmetic.
    QString riseNum;
    QString riseName;
    QString userId;
    QString fund_money_type;
    QString fid;
    // The struct declares no operator==, so code comparing two recommendations has to choose the
    // fields itself.
    QString changeDate;
};
ORBELUNE_MODEL(RecommendFund);
