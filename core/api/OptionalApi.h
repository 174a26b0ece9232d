#pragma once

#include "core/api/ApiArea.h"

// The watch list: funds (type "2") and programmes (type "1") a user watches. Every call is private.
class OptionalApi : public ApiArea {
public:
    static const QString AddPath;
    static const QString RemovePath;
    static const QString EditPath;
    static const QString FundsPath;
    static const QString ProgrammesPath;

    static NetRequest add(const QString &code, const QString &type);
    static NetRequest remove(const QString &code, const QString &type);
    // The list in the user's order, codes joined by commas.
    static NetRequest edit(const QString &codes, const QString &type);
    // The signed-in user's watched funds, or another user's when `userId` names one.
    static NetRequest funds(const QString &userId);
    static NetRequest programmes(const QString &userId);
};
