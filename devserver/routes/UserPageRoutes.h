#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// Investors' pages: profiles with the viewer's relation, follow and unfollow, portfolios with their profit
// series, and the questions put to a user with their answers. Every change is a POST checked against the
// id/auth pair and applied once; a question is answered or deleted only by the user it was put to.
void installUserPageRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
