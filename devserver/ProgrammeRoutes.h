#pragma once

#include <memory>

class DevAccounts;
class DevServer;
class ProgrammeOrders;
namespace DevTrade {
class TradeBooks;
}

// The programmes: invented portfolios with their figures, funds and trends against the HS300 index. The order
// detail also answers for the programme orders the trade books hold, so the order records open them too. An order
// paid from the cash account takes its money from `books`.
void installProgrammeRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts,
                            const std::shared_ptr<DevTrade::TradeBooks> &books,
                            const std::shared_ptr<ProgrammeOrders> &orders);
