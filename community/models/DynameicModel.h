#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <tuple>

// The order of a trade notice.
struct DynameicOrder {
    Q_GADGET
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount_type MEMBER amount_type)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString amount;
    QString fund_code;
    QString fund_name;
    QString amount_type;
    QString fund_money_type;

    friend bool operator==(const DynameicOrder &, const DynameicOrder &) = default;
};
ORBELUNE_MODEL(DynameicOrder);

// One feed item: a post, a relay quoting `old`, a trade notice carrying `order_info`, or a comment. A text the
// reply does not carry stays null; a JSON null reads as the empty text.
struct DynameicModel {
    Q_GADGET
    Q_PROPERTY(QString fid MEMBER fid)
    Q_PROPERTY(QString relay_cnt MEMBER relay_cnt)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString create_time MEMBER create_time)
    Q_PROPERTY(QString praise_cnt MEMBER praise_cnt)
    Q_PROPERTY(QString is_praise MEMBER is_praise)
    Q_PROPERTY(QString comment_cnt MEMBER comment_cnt)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString loginLevel MEMBER loginLevel)
    Q_PROPERTY(QString notice MEMBER notice)
    Q_PROPERTY(QString index_img_min MEMBER index_img_min)
    Q_PROPERTY(QVariant old MEMBER old)
    Q_PROPERTY(QString vorder_id MEMBER vorder_id)
    Q_PROPERTY(QString relay_feed_id MEMBER relay_feed_id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QVariantList second_list MEMBER second_list)
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QVariant order_info MEMBER order_info)
    Q_PROPERTY(QString index_img_big MEMBER index_img_big)

public:
    QString fid;
    QString relay_cnt;
    QString content;
    QString title;
    QString user_id;
    QString create_time;
    QString praise_cnt;
    QString is_praise;
    QString comment_cnt;
    QString nickname;
    QString headimgurl;
    QString level;
    QString loginLevel;
    QString notice;
    QString index_img_min;
    // A DynameicModel when the reply quoted an item; otherwise unset, or the reply's value as text.
    QVariant old;
    QString vorder_id;
    QString relay_feed_id;
    QString type;
    QVariantList second_list;
    QString pid;
    // A DynameicOrder for a trade notice.
    QVariant order_info;
    QString index_img_big;
    // On-screen picture size in points, set once the picture has loaded; never a reply key.
    float iconWidth = 0;
    float iconHeight = 0;

    bool hasOld() const { return old.metaType() == QMetaType::fromType<DynameicModel>(); }
    DynameicModel quoted() const { return hasOld() ? old.value<DynameicModel>() : DynameicModel(); }

    // The same item as the server sent it; picture sizes measured on screen do not count.
    friend bool operator==(const DynameicModel &a, const DynameicModel &b) { return a.fields() == b.fields(); }

private:
    std::tuple<const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
               const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
               const QString &, const QString &, const QString &, const QVariant &, const QString &, const QString &,
               const QString &, const QVariantList &, const QString &, const QVariant &, const QString &>
    fields() const {
        return std::tie(fid, relay_cnt, content, title, user_id, create_time, praise_cnt, is_praise, comment_cnt,
                        nickname, headimgurl, level, loginLevel, notice, index_img_min, old, vorder_id, relay_feed_id,
                        type, second_list, pid, order_info, index_img_big);
    }
};
ORBELUNE_MODEL(DynameicModel);
