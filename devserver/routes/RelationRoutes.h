#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;
class InvestorPortfolios;

// Follow and fans lists, follow suggestions, the experts and the message centre, read from the world's people and
// follows. Private paths check the id/auth pair; following the suggestions is a POST.
void installRelationRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<InvestorPortfolios> &portfolios);
