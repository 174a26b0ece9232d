#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;

// The community: the timeline, a user's feeds, the feeds about one fund and praise, read from the world's posts
// (seeded with fund links, pictures from the web port, trade notices and relays quoting relays). Private paths check
// the id/auth pair; praise is held per user and applied once.
void installCommunityRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
