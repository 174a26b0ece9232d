#pragma once

#include "devserver/http/DevHttp.h"

#include <memory>

class DevAccounts;
class DevWorld;

// Installs on `server` every path it answers by code from `world`, the site's pages too. Each family of paths has its
// own installer beside this file. Returns the accounts the routes share, which tell the signed-in account a request
// comes from and keep what a route changed of one.
std::shared_ptr<DevAccounts> installRoutes(DevHttp &server, DevWorld &world);
