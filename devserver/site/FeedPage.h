#pragma once

class DevHttp;
class DevWorld;

// The mobile site's page of one post, "dynamic/index?feedId=…": the post, its picture and its comments as the
// API's "feed/detail" answers the viewer, so a post reads on the site as it does in the app. A viewer whose sign-in
// does not check reads it as a guest; a post the world does not hold reads "该动态不存在或已删除".
void installFeedPage(DevHttp &server, DevWorld &world);
