#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;

// The native feed detail (a post with its comments and second-level replies, the rest of a comment's replies)
// and the replies of a fund critique with their praise, read from the world's posts and comments. Praise is a POST
// of a signed-in user and is held per user.
void installDetailRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
