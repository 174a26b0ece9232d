#pragma once

#include <memory>

class DevHttp;
class DevWorld;
namespace DevTrade {
class TradeBooks;
}

// The programmes: ready-made portfolios with their funds, and their figures and trends against the CSI 300 read off
// those funds' series, and their orders: each a plan of the books' programme orders, paid and redeemed as rows of
// `books`, which the order records open too.
void installProgrammeRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevTrade::TradeBooks> &books);
