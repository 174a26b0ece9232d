/*
 * Holds one banner as text properties, where `type` tells a reader which kind of target the other
 * fields describe. Fields that were not filled stay empty.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One banner of the home tab; type "1" fund, "2" programme, "3" article, "4" web page.
struct IndexBanner {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString image_url MEMBER image_url)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString h5_url MEMBER h5_url)
    Q_PROPERTY(QString changeDate MEMBER changeDate)

public:
    QString title;
    QString model;
    QString code;
    // A string, so compare it with "1" to "4" and not with numbers; nothing here rejects another
    // value.
    QString type;
    QString image_url;
    QString fund_name;
    QString fund_money_type;
    QString h5_url;
    QString changeDate;
};
ORBELUNE_MODEL(IndexBanner);
