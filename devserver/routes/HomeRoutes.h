#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;
class InvestorPortfolios;

// The home family: the home page and the searches, whose replies depend on the query and whose picture
// addresses point at this server's own web port. Search hits show the world's names and the viewer's marks.
void installHomeRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                       const std::shared_ptr<InvestorPortfolios> &portfolios);
