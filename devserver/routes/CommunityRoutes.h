#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;

// The community: the timeline, a user's feeds, the feeds about one fund and praise. Items are invented and
// fixed: posts with fund links (names with "&"), pictures of known sizes from the web port, trade notices and
// relays quoting relays. Private paths check the id/auth pair; praise is held per user and applied once.
void installCommunityRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
