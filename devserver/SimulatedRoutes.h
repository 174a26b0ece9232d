#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// The simulated account: virtual cash, holdings and orders kept per user, the simulated buy and sale, the
// account summary and the order list.
void installSimulatedRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
