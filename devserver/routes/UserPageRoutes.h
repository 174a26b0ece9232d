#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;
class InvestorPortfolios;

// Investors' pages: profiles with the viewer's relation, follow and unfollow, portfolios with their profit
// series, and the questions put to a user with their answers. Every change is a POST checked against the
// id/auth pair and applied once; a question is answered or deleted only by the user it was put to.
void installUserPageRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<InvestorPortfolios> &portfolios);
