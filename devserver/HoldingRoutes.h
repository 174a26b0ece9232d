#pragma once

#include <memory>

class DevAccounts;
class DevServer;
class ProgrammeOrders;

// What the user holds in programmes: the bought orders with their value and daily profits, one order's funds and
// its reminder settings. Every path is private to the owner of the orders.
void installHoldingRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<ProgrammeOrders> &orders);
