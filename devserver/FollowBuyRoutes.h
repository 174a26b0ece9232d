#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// Follow-buying another user's portfolio: the portfolio, the order for it and the order's detail.
void installFollowBuyRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
