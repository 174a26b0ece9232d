#pragma once

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/CashRecords.h"
#include "devserver/ledger/Order.h"

#include <optional>

// Orders as the app names them: kinds "1" a buy, "2" a sale, "3" a top-up, "4" a withdraw; pay sources "1" the cash
// account, "2" the bank card; states "-2" failed, "-1" cancelled, "0" confirming, "1" confirmed; steps "1" accepted
// to "4" profit counted. The cash account's records: lists "1" money in, "2" money out, "3" income; kinds "1" paid
// out, "2" topped up, "3" income, "4" paid in, "5" a withdraw on its way. Routes read them here on the way in and
// write them here on the way out; the books know only the types.
namespace OrderWire {

// Nothing for a text that names no kind.
std::optional<DevTrade::OrderKind> kind(const QString &wire);
// The cash account or the bank card; nothing for any other text.
std::optional<DevTrade::PaySource> paySource(const QString &wire);

QString text(DevTrade::OrderKind kind);
// Empty for an order that pays with nothing.
QString text(DevTrade::PaySource source);
QString text(DevTrade::OrderState state);
QString text(DevTrade::OrderStep step);

// Nothing for a text that names no list.
std::optional<DevTrade::CashFlow> cashFlow(const QString &wire);
QString text(DevTrade::CashRecordKind kind);

// The refusals of an order kind and of a pay source the server does not know.
DevHttp::Reply unknownKind();
DevHttp::Reply unknownPaySource();

} // namespace OrderWire
