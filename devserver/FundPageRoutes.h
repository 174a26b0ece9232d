#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// A fund's own pages: its header, money-fund header, managers and basic facts, their names, net values, fees and
// managers read from the world over the fixture's other figures; a code the world does not know has no page.
void installFundPageRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
