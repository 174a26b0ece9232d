#pragma once

class DevHttp;
class DevWorld;

// The site's article page, "article/detail?id=…": the world's article with the funds it names, each opening its
// page or its purchase. Only a guest of the signed-in mode, whose address carries an empty "userId", is offered to
// sign in; a page asked for without credentials cannot tell a guest from a member and offers no sign-in.
void installArticlePage(DevHttp &server, DevWorld &world);
