#pragma once

#include <memory>

class DevHttp;
namespace DevTrade {
class TradeBooks;
} // namespace DevTrade

// Asset paths: the account totals, the cash account with its yields, income and movements, the held funds with
// their profit histories and trade records, and the asset-change series, all read from the trade books, so a buy, a
// top-up or a withdraw shows on the asset pages.
void installAssetRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books);
