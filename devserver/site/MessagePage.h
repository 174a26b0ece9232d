#pragma once

class DevHttp;
class DevWorld;

// The mobile site's message page, "message/index?userId=…&userAuthStr=…": what others did to the signed-in user's
// own posts, comments and page (comments, replies, praise, follows and questions), newest first, each opening the
// post or the user it is about. A viewer whose sign-in does not check is asked to sign in.
void installMessagePage(DevHttp &server, DevWorld &world);
