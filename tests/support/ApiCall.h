#pragma once

#include "core/net/NetRequest.h"

#include <QList>
#include <QSet>
#include <QString>

// One call of the area classes of core/api, built with sample arguments, and what it must be: the table every
// builder has a row in, so a call added without its rules decided fails (tst_apiareas).
struct ApiCall {
    enum Rule {
        // Asked fresh every time and never kept.
        Fresh,
        // A GET that may be answered from the cache and kept in it.
        Cached,
        // The user's own change: sent once, never cached.
        Once,
    };

    // The builder as written, "TradingApi::cancel", and how many arguments it took, which tells overloads apart.
    QString builder;
    int arity = 0;
    NetRequest request;
    QString method;
    // As the server reads it: without regard to case or leading slashes.
    QString path;
    Rule rule = Fresh;
    ChangeNotice::Kinds changes = {};
    // Which of a builder's calls this is, where one builder makes several.
    QString variant = {};

    QString name() const { return variant.isEmpty() ? builder : builder + QStringLiteral(" (") + variant + u')'; }

    // Every row, built now, so the calls carry the session as it is.
    static QList<ApiCall> every();
    // The paths, as the server reads them, of the calls sent once.
    static QSet<QString> oncePaths();
    static QString serverPath(const QString &path);
};
