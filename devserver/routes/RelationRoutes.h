#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;
class InvestorPortfolios;

// Follow and fans lists, follow suggestions, the experts and the message centre. The lists are invented and fixed: they
// hold every relation code (0 to 3, one out of range and one missing), the viewer among another user's fans, and more
// than one page. Private paths check the id/auth pair; following the suggestions is a POST.
void installRelationRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<InvestorPortfolios> &portfolios);
