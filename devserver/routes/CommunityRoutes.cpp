/*
 * Serves the lists of community posts and the praise of posts and comments. Handlers read the
 * request's parameters, ask DevFeeds for a span of posts as one viewer sees them, and wrap the
 * result through page() in one shape. The viewer matters because praise marks depend on who is
 * looking. Private paths arrive with the id/auth pair already checked, so their "userId" can stand
 * for the viewer; the open ones work out the viewer themselves.
 */
#include "devserver/routes/CommunityRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/FeedWire.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"

#include <QJsonObject>

#include <memory>

namespace {

// What the handlers share, held by one shared_ptr for both route tables. The server is only a
// reference, kept for the web port that picture addresses need, so it has to outlive the routes.
struct Community {
    const DevHttp &server;
    std::shared_ptr<DevAccounts> accounts;
    DevFeeds feeds;
    DevComments comments;
};

// The posts of the page the request's "page" and "pageSize" ask for.
DevFeeds::Span spanOf(const DevHttp::Request &request) {
    const RequestedPage page = RequestedPage::of(request);
    return {page.first, page.size};
}

// A page of posts as the lists answer it: {"list": [...]}.
DevHttp::Reply page(const Community &community, const QList<DevFeeds::Post> &posts) {
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("list"), FeedWire::posts(posts, community.server.webPort())}});
}

// "userId" is the viewer here, already matched by the private route.
DevHttp::Reply timeline(Community &community, DevAccounts::Account &, const DevHttp::Request &request) {
    return page(community, community.feeds.timeline(request.params.value(QStringLiteral("userId")), spanOf(request)));
}

// Two users are involved: "tuserId" wrote the posts, "userId" is looking at them.
DevHttp::Reply byAuthor(Community &community, DevAccounts::Account &, const DevHttp::Request &request) {
    return page(community, community.feeds.byAuthor(request.params.value(QStringLiteral("tuserId")),
                                                    request.params.value(QStringLiteral("userId")), spanOf(request)));
}

// A user's viewpoints, their titled posts: "userId" and "tuserId" name the page's user, "userAuthStr" the viewer.
DevHttp::Reply viewpoints(Community &community, const DevHttp::Request &request) {
    const DevAccounts::Account *viewer = SignedIn::asker(*community.accounts, request);
    if (!viewer)
        return SignedIn::refusal();
    // The viewer's id comes from the account found, because "userId" names the page's user on this
    // path. The final true keeps titled posts only.
    return page(community, community.feeds.byAuthor(request.params.value(QStringLiteral("tuserId")),
                                                    viewer->user.value(QStringLiteral("userId")).toString(),
                                                    spanOf(request), true));
}

// Readable signed out; praise marks show only for a signed-in viewer.
DevHttp::Reply byFund(Community &community, const DevHttp::Request &request) {
    // An id that comes without a valid sign-in is dropped, not refused: the list is still
    // answered, as for a guest.
    const QString viewer =
        SignedIn::account(*community.accounts, request) ? request.params.value(QStringLiteral("userId")) : QString();
    return page(community,
                community.feeds.byFund(request.params.value(QStringLiteral("fundCode")), viewer, spanOf(request)));
}

// A post or a comment: the detail praises its comments by the same path.
DevHttp::Reply praise(Community &community, const DevHttp::Request &request, bool on) {
    const QString id = request.params.value(QStringLiteral("feedId"));
    // An id is unknown only when it is neither a post nor a comment; a null author is how
    // DevComments says it has no such comment.
    if (!community.feeds.exists(id) && community.comments.authorOf(id).isNull())
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
    // Posts and comments are praised through the same DevFeeds call, keyed by id, and the count is
    // read afterwards so the reply includes this change.
    community.feeds.praise(request.params.value(QStringLiteral("userId")), id, on);
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("praise_cnt"), QString::number(community.feeds.praiseCount(id))}});
}

DevHttp::Reply addPraise(Community &community, DevAccounts::Account &, const DevHttp::Request &request) {
    return praise(community, request, true);
}

DevHttp::Reply removePraise(Community &community, DevAccounts::Account &, const DevHttp::Request &request) {
    return praise(community, request, false);
}

// The two praise paths alter the world and are marked as changes; the lists keep the default kind.
const RouteTable::Private<Community> PrivatePaths[] = {
    {"feed/selfFeed", timeline},
    {"feed/getFeedByUserId", byAuthor},
    {"feed/praisefeed", addPraise, DevHttp::Kind::Change},
    {"feed/delpraise", removePraise, DevHttp::Kind::Change},
};

const RouteTable::Open<Community> OpenPaths[] = {
    {"feed/getviewpoint", viewpoints},
    {"comment/getFeedByFundCode", byFund},
};

} // namespace

void installCommunityRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    const auto community =
        std::make_shared<Community>(Community{server, accounts, DevFeeds(world), DevComments(world)});
    RouteTable::install(server, accounts, community, PrivatePaths);
    RouteTable::install(server, community, OpenPaths);
}
