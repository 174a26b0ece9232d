#pragma once

#include <memory>

class DevAccounts;
class DevHttp;
class DevWorld;

// What the community's editors send: comments on posts and among a fund's comments, and new posts with up to
// five pictures as multipart "file[]" parts. Each is a POST checked against the id/auth pair; a post's picture
// markers must match the pictures it carries.
void installEditorRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts);
