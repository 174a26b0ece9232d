#pragma once

#include "core/net/NetRequest.h"

#include <QList>
#include <QSet>
#include <QString>

// One call of the area classes of core/api, built with sample arguments: every builder has a row, so the rules of
// each kind of call are checked over every call there is (tst_apiareas).
struct ApiCall {
    // The builder as written, "TradingApi::cancel", and how many arguments it took, which tells overloads apart.
    QString builder;
    int arity = 0;
    NetRequest request;
    // Which of a builder's calls this is, where one builder makes several.
    QString variant = {};

    QString name() const { return variant.isEmpty() ? builder : builder + QStringLiteral(" (") + variant + u')'; }

    // Every row, built now, so the calls carry the session as it is.
    static QList<ApiCall> every();
    // The paths, as the server reads them, of the calls sent once.
    static QSet<QString> oncePaths();
    static QString serverPath(const QString &path);
};
