#pragma once

#include <memory>

class DevHttp;
namespace DevTrade {
class TradeBooks;
}

// Trading paths: buy terms, card limits, cash balance, orders, redemptions, cancels and the card binding. Each
// account keeps its cash, card limit, holdings and orders, so a buy changes what later replies say.
void installTradeRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books);
