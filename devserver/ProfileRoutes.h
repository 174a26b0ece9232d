#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// The personal centre's and the profile editor's paths: the user's profile, its edits, the avatar upload,
// invitation codes, feedback and the FAQ. Edits change the stored account, so later replies show them.
void installProfileRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
