#pragma once

#include <QtGlobal>

#include <memory>

class DevServer;
class ProgrammeOrders;
namespace DevTrade {
struct Book;
class TradeBooks;
} // namespace DevTrade

// The real account's headline figures in cents, as its asset pages report them: what it is worth, its profit of
// the last day and its profit so far, its funds, programmes and cash together.
struct AccountFigures {
    qint64 total = 0;
    qint64 lastProfit = 0;
    qint64 countProfit = 0;
};
AccountFigures accountFigures(const DevTrade::TradeBooks &books, const DevTrade::Book &money, ProgrammeOrders &orders);

// Asset paths: the account totals, the cash account with its yield series and movements, the held funds with
// their trade records, and the asset-change series, all read from the trade books and the programme orders, so a
// buy, a top-up or a withdraw shows on the asset pages.
void installAssetRoutes(DevServer &server, const std::shared_ptr<DevTrade::TradeBooks> &books,
                        const std::shared_ptr<ProgrammeOrders> &orders);
