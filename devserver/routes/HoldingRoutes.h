#pragma once

#include <memory>

class DevHttp;
namespace DevTrade {
class TradeBooks;
} // namespace DevTrade

// What the user holds in programmes: the bought orders with their value and daily profits, one order's funds and
// its reminder settings, read from the books. Every path is private to the owner of the orders.
void installHoldingRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books);
