#pragma once

#include <memory>

class DevHttp;
class DevWorld;
class InvestorPortfolios;
namespace DevTrade {
class TradeBooks;
} // namespace DevTrade

// Follow-buying another user's portfolio: the portfolio, the order for it, paid from the card or the cash account's
// money in the trade books, and the order's detail.
void installFollowBuyRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevTrade::TradeBooks> &books,
                            const std::shared_ptr<InvestorPortfolios> &portfolios);
