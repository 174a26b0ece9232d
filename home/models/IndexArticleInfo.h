/*
 * Holds one news article as text, with every field reachable by name through Qt's meta-object as
 * well as directly. Nothing here parses or checks the values.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One fund news article.
struct IndexArticleInfo {
    Q_GADGET
    Q_PROPERTY(QString article_id MEMBER article_id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString img_url MEMBER img_url)
    Q_PROPERTY(QString category_name MEMBER category_name)
    Q_PROPERTY(QString add_time MEMBER add_time)
    Q_PROPERTY(QString category_id MEMBER category_id)
    Q_PROPERTY(QString fund_type_name MEMBER fund_type_name)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString article_id;
    QString title;
    QString img_url;
    QString category_name;
    // Kept as the text it was given; this type does not turn it into a date.
    QString add_time;
    QString category_id;
    QString fund_type_name;
    QString fund_type;
    QString fund_money_type;

    // Two articles are equal only if all their fields match, not merely article_id.
    friend bool operator==(const IndexArticleInfo &, const IndexArticleInfo &) = default;
};
ORBELUNE_MODEL(IndexArticleInfo);
