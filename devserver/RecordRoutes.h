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

// The programme order `orderId` of the books with its funds, as the programme order detail answers it.
std::optional<QJsonObject> programmeRecord(const DevTrade::TradeBooks &books, const DevTrade::Book &money,
                                           const QString &orderId);
