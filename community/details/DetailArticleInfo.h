/*
 * Carries the fields of one article as strings, reachable by name through the meta-object.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// One article's detail as the server names its keys.
struct DetailArticleInfo {
    // A member is found by name only through its Q_PROPERTY line, so a new field needs both.
    Q_GADGET
    Q_PROPERTY(QString article_id MEMBER article_id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString category_id MEMBER category_id)
    Q_PROPERTY(QString add_time MEMBER add_time)
    Q_PROPERTY(QString mobile_content MEMBER mobile_content)
    Q_PROPERTY(QString author MEMBER author)

public:
    QString article_id;
    QString title;
    QString category_id;
    QString add_time;
    QString mobile_content;
    QString author;
};
ORBELUNE_MODEL(DetailArticleInfo);
