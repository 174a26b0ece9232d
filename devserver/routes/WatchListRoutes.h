#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;

// The watch lists: adding, deleting and reordering funds ("type" "2") and programmes ("type" "1") of the signed-in
// user, and reading a user's list of funds with their figures. Programmes' rows come with the programme paths.
void installWatchListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
