#pragma once

#include "devserver/ledger/TradeBooks.h"

#include <QJsonObject>

// The trade books' values as the app reads them: the cash account of the transfer screens, the card's limit for one
// payment and a fund's buy terms.
namespace TradeWire {

QJsonObject asset(const DevTrade::CashAsset &asset);
QJsonObject limit(const DevTrade::PaymentLimit &limit);
// With the lines the buy screen shows under them ("depict").
QJsonObject terms(const DevTrade::BuyTerms &terms);

} // namespace TradeWire
