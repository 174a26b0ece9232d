#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class DevServer;
namespace DevTrade {
struct Book;
class TradeBooks;
} // namespace DevTrade

// Order-record paths: the order lists by filter and one fund order's progress, read from the books the trading
// paths write.
void installRecordRoutes(DevServer &server, const std::shared_ptr<DevTrade::TradeBooks> &books);

// What the books hold of programme order `orderId`'s payments ("1") or redemptions ("2"): the latest record's
// fields, the money of them all and every fund they moved, as the programme order detail answers it.
std::optional<QJsonObject> programmeRecord(const DevTrade::TradeBooks &books, const DevTrade::Book &book,
                                           const QString &orderId, const QString &amountType);
