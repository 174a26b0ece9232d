#pragma once

#include "core/api/TradingApi.h"
#include "trading/models/BankLimit.h"
#include "trading/models/UserAsset.h"

#include <QtGlobal>

class QJsonValue;

// What a money screen goes by: the account (its cash balance and bound card) and the card's verdict on an amount,
// each known once its reply has come; the source the user pays from, the card until another is chosen; and whether
// an order is out, from the tap that sends it until its answer, so that one tap makes one order.
struct TradeTerms {
    UserAsset asset;
    bool hasAsset = false;
    BankLimit limit;
    bool hasLimit = false;
    TradingApi::PayType pay = TradingApi::PayType::Card;
    bool busy = false;

    // A reply of the account or of the card's limit, known from now on.
    void takeAsset(const QJsonValue &reply);
    void takeLimit(const QJsonValue &reply);
    // The account and the card's verdict no longer hold, as after an order: each is unknown until its reply comes
    // again. The pay source chosen and an order out stay.
    void forget();

    bool paysCash() const { return pay == TradingApi::PayType::Cash; }
    // The cash balance, and the most the card pays at once, in cents.
    qint64 balance() const;
    qint64 cardMost() const;
    // The card has refused the amount it was last asked about.
    bool cardRefuses() const { return hasLimit && limit.refuses(); }
    // The bound card as `pattern` ("%1 (%2)") names it by its bank and last digits; empty until the account has
    // brought it.
    QString cardName(const QString &pattern) const;
};
