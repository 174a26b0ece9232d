#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// The programmes: invented portfolios with their figures, funds and trends against the HS300 index.
void installProgrammeRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
