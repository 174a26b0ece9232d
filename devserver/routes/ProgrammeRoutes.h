#pragma once

#include <memory>

class DevHttp;
class DevWorld;
namespace DevTrade {
class TradeBooks;
}

// The programmes: invented portfolios with their figures, funds and trends against the HS300 index, and their
// orders: each a plan of the books' programme orders, paid and redeemed as rows of `books`, which the order records
// open too.
void installProgrammeRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevTrade::TradeBooks> &books);
