/*
 * Stores the account and card-limit replies and turns their figures into cents.
 */
#include "trading/TradeTerms.h"

#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "trading/TradeAmount.h"

void TradeTerms::takeAsset(const QJsonValue &reply) {
    asset = Utils::objectWithDictionary<UserAsset>(reply);
    hasAsset = true;
}

void TradeTerms::takeLimit(const QJsonValue &reply) {
    limit = Utils::objectWithDictionary<BankLimit>(reply);
    hasLimit = true;
}

void TradeTerms::forget() {
    asset = {};
    hasAsset = false;
    limit = {};
    hasLimit = false;
}

// Gives 0 while no account is known, as an empty amount is no number; hasAsset tells that from a
// real zero balance.
qint64 TradeTerms::balance() const {
    return TradeAmount::centsOf(asset.amount);
}

qint64 TradeTerms::cardMost() const {
    return TradeAmount::centsOf(limit.max_per_txn);
}

QString TradeTerms::cardName(const QString &pattern) const {
    return asset.payment_name.isEmpty() ? QString() : OutsideText::join(pattern, asset.payment_name, asset.tail_nuber);
}
