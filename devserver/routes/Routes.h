#pragma once

#include "devserver/http/DevHttp.h"

#include <memory>

class DevAccounts;
class DevWorld;
namespace DevTrade {
class TradeBooks;
}

// What the routes share that the server reads too: the accounts, which tell the signed-in account a request comes
// from and keep what a route changed of one, and the trade books, which a request may have kept ahead of its turn.
struct InstalledRoutes {
    std::shared_ptr<DevAccounts> accounts;
    std::shared_ptr<DevTrade::TradeBooks> books;
};

// Installs on `server` every path it answers by code from `world`, the site's pages too. Each family of paths has its
// own installer beside this file.
InstalledRoutes installRoutes(DevHttp &server, DevWorld &world);
