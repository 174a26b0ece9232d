#pragma once

#include "devserver/world/DevAccounts.h"

#include <QJsonObject>

#include <functional>
#include <memory>

class DevHttp;
class DevWorld;

// An account's simulated summary as "simulation/index" answers it.
using SimulatedSummary = std::function<QJsonObject(const DevAccounts::Account &account)>;

// The simulated account: virtual cash, holdings and orders kept per user, the simulated buy and sale, the
// account summary and the order list. Returns the summary, for pages that show the account's rates.
SimulatedSummary installSimulatedRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
