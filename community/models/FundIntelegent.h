/*
 * Two value records, a trade and a user reference, that Qt's property system can reach by name.
 * Amounts and rates are kept as text, so code that calculates with them has to convert them and
 * handle text that is no number.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// One trade of a user.
struct LastOpModel {
    Q_GADGET
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString create_date MEMBER create_date)
    Q_PROPERTY(QString amount_type MEMBER amount_type)

public:
    QString amount;
    QString fund_code;
    QString fund_name;
    QString fund_money_type;
    QString create_date;
    QString amount_type;
};
ORBELUNE_MODEL(LastOpModel);

// The user reference every opener hands to the user page; `user_id` must be set.
struct FundIntelegent {
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString is_follow MEMBER is_follow)
    Q_PROPERTY(QString total_profit_rate MEMBER total_profit_rate)
    Q_PROPERTY(QString month_rise_rate MEMBER month_rise_rate)
    Q_PROPERTY(QVariant last_op MEMBER last_op)

public:
    // The struct does not enforce this: a default one has a null user_id.
    QString user_id;
    QString nickname;
    QString headimgurl;
    QString is_follow;
    QString total_profit_rate;
    QString month_rise_rate;
    // Invalid by default. Check the stored type before value<T>(), since an unset variant yields a
    // default T that looks like a trade with empty fields.
    QVariant last_op;
};
ORBELUNE_MODEL(FundIntelegent);
