#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;
class FundPeers;

// A fund's own pages: its header, money-fund header, holdings, managers and basic facts, its history, charts and
// estimate. Names, net values, rises, yields, fees and managers are read from the world over the fixture's other
// figures; a fund without fixtures of its own borrows those of the seeded fund of its type. A code the world does not
// know has no page.
void installFundPageRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<FundPeers> &peers);
