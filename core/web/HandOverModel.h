#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Models that screens of later folders take over (the feed, the fund, the user reference), made and read by class
// name. Until a folder registers its model class, the same fields travel as a dictionary.
class HandOverModel {
public:
    HandOverModel() = delete;

    static QVariant make(const QString &className, const QVariantMap &fields);
    // A text field of a model or of such a dictionary; the empty text when it is missing.
    static QString field(const QVariant &model, const QString &name);
};
