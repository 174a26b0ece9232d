/*
 * Collects a profile in one value record: single values as text, the last trade as a variant and
 * the two series as variant lists. Counts and rates are text as well, so nothing here checks that
 * they are numbers.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Another investor's profile as the user page shows it.
struct OtherAccount {
    // Q_GADGET ends in a private section, so the "public:" below is needed even in a struct.
    Q_GADGET
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString sex MEMBER sex)
    Q_PROPERTY(QString person_sign MEMBER person_sign)
    Q_PROPERTY(QString publicCnt MEMBER publicCnt)
    Q_PROPERTY(QString fansCnt MEMBER fansCnt)
    Q_PROPERTY(QString followCnt MEMBER followCnt)
    Q_PROPERTY(QString questionCnt MEMBER questionCnt)
    Q_PROPERTY(QString optionalCnt MEMBER optionalCnt)
    Q_PROPERTY(QString is_follow MEMBER is_follow)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString TotalProfitRate MEMBER TotalProfitRate)
    Q_PROPERTY(QString TotalHs300Rate MEMBER TotalHs300Rate)
    Q_PROPERTY(QString hs_profit MEMBER hs_profit)
    Q_PROPERTY(QString count_profit MEMBER count_profit)
    Q_PROPERTY(QVariant lastOp MEMBER lastOp)
    Q_PROPERTY(QVariantList hs300 MEMBER hs300)
    Q_PROPERTY(QVariantList profit_rise_rate MEMBER profit_rise_rate)

public:
    QString nickname;
    QString headimgurl;
    QString sex;
    QString person_sign;
    QString publicCnt;
    QString fansCnt;
    QString followCnt;
    QString questionCnt;
    QString optionalCnt;
    QString is_follow;
    QString level;
    // Property names are case-sensitive, so the mixed spelling matters to code that looks them up
    // by name.
    QString TotalProfitRate;
    QString TotalHs300Rate;
    QString hs_profit;
    QString count_profit;
    QVariant lastOp;
    // The list type does not fix what its elements hold, so check each one's type before
    // converting it.
    QVariantList hs300;
    QVariantList profit_rise_rate;
};
ORBELUNE_MODEL(OtherAccount);
