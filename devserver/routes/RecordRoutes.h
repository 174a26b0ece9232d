#pragma once

#include "devserver/ledger/Order.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class DevHttp;
namespace DevTrade {
struct Book;
class TradeBooks;
} // namespace DevTrade

// Order-record paths: the order lists by filter and one fund order's progress, read from the books the trading
// paths write.
void installRecordRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books);

// What the books hold of programme order `orderId`'s payments (`kind` a buy) or redemptions (a sale): the latest
// record's fields, the money of them all and every fund they moved, as the programme order detail answers it.
std::optional<QJsonObject> programmeRecord(const DevTrade::TradeBooks &books, const DevTrade::Book &book,
                                           const QString &orderId, DevTrade::OrderKind kind);
