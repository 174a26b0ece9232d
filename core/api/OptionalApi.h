#pragma once

#include "core/api/ApiArea.h"

// The watch list: the funds and programmes a user watches. Every call is private.
class OptionalApi : public ApiArea {
public:
    enum class Item { Programme, Fund };
    // "1" a programme, "2" a fund.
    static QString wire(Item item);

    static const QString AddPath;
    static const QString RemovePath;
    static const QString EditPath;
    static const QString FundsPath;
    static const QString ProgrammesPath;

    static NetRequest add(const QString &code, Item item);
    static NetRequest remove(const QString &code, Item item);
    // The list in the user's order, codes joined by commas.
    static NetRequest edit(const QString &codes, Item item);
    // The signed-in user's watched funds, or another user's when `userId` names one.
    static NetRequest funds(const QString &userId);
    static NetRequest programmes(const QString &userId);
};
