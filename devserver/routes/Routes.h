#pragma once

#include "devserver/http/DevHttp.h"

#include <QString>

#include <functional>

class DevWorld;

// Installs on `server` every path it answers by code from `world`, the site's pages too. Each family of paths has its
// own installer beside this file. Returns how the signed-in account a request comes from is found, as the routes
// check it: its user id, empty for none.
std::function<QString(const DevHttp::Request &request)> installRoutes(DevHttp &server, DevWorld &world);
