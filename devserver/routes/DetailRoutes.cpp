/*
 * Serves a post with its comments, the replies to a critique, the remaining replies of a comment,
 * and praise of critiques and replies. The reading paths are open to guests, so each reading
 * handler calls readerAllowed before it looks anything up; the praise paths are private and leave
 * that check to the route table. Results from DevFeeds and DevComments are turned into JSON by
 * FeedWire, which needs the server's web port.
 */
#include "devserver/routes/DetailRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/FeedWire.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Shared by both route tables through one shared_ptr. The server is a reference and must outlive
// the routes.
struct Details {
    const DevHttp &server;
    std::shared_ptr<DevAccounts> accounts;
    DevFeeds feeds;
    DevComments comments;
};

// A reader who names a viewer must be that viewer; one who names none reads as a guest.
bool readerAllowed(const Details &details, const DevHttp::Request &request) {
    return request.params.value(QStringLiteral("userId")).isEmpty() || SignedIn::account(*details.accounts, request);
}

// The viewer is passed to both the post and its comments, so the marks on each are that reader's.
// With no "userId" the viewer is empty. An unknown post ends the request before the comments are
// gathered.
DevHttp::Reply postDetail(Details &details, const DevHttp::Request &request) {
    if (!readerAllowed(details, request))
        return SignedIn::refusal();
    const QString feedId = request.params.value(QStringLiteral("feedId"));
    const QString viewer = request.params.value(QStringLiteral("userId"));
    const std::optional<DevFeeds::Post> post = details.feeds.detail(feedId, viewer);
    if (!post)
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
    const quint16 webPort = details.server.webPort();
    QJsonArray written;
    for (const DevComments::Thread &thread : details.comments.ofFeed(feedId, viewer))
        written.append(FeedWire::thread(thread, webPort));
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("detail"), FeedWire::post(*post, webPort)},
                                               {QStringLiteral("comment_list"), written}});
}

// The replies are collected whole and then cut by RequestedPage. Each one is written together with
// the critique's id, since the row names the critique it belongs to.
DevHttp::Reply critiqueReplies(Details &details, const DevHttp::Request &request) {
    if (!readerAllowed(details, request))
        return SignedIn::refusal();
    const QString critique = request.params.value(QStringLiteral("commentId"));
    QJsonArray replies;
    for (const DevComments::Comment &reply :
         details.comments.ofCritique(critique, request.params.value(QStringLiteral("userId"))))
        replies.append(FeedWire::critiqueReply(reply, critique, details.server.webPort()));
    return RequestedPage::exactReply(request, replies);
}

// A critique or one of its replies.
DevHttp::Reply praise(Details &details, const DevHttp::Request &request, bool on) {
    // The id comes in "cid", where the community's praise path reads "feedId". A critique is found
    // among the posts and a reply among the comments, so both are asked before the id is called
    // unknown.
    const QString id = request.params.value(QStringLiteral("cid"));
    if (!details.feeds.exists(id) && details.comments.authorOf(id).isNull())
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("评论不存在"));
    details.feeds.praise(request.params.value(QStringLiteral("userId")), id, on);
    // The reply carries no count, unlike the praise of a post, so a caller has to keep its own.
    return DevHttp::Reply::success(QJsonObject{});
}

DevHttp::Reply addPraise(Details &details, DevAccounts::Account &, const DevHttp::Request &request) {
    return praise(details, request, true);
}

DevHttp::Reply removePraise(Details &details, DevAccounts::Account &, const DevHttp::Request &request) {
    return praise(details, request, false);
}

// "feedId" names what the replies belong to. The list is not paged and is sent as a bare array,
// without an object around it, and no viewer is passed on.
DevHttp::Reply restOfReplies(Details &details, const DevHttp::Request &request) {
    if (!readerAllowed(details, request))
        return SignedIn::refusal();
    QJsonArray rest;
    for (const DevComments::Comment &reply : details.comments.rest(request.params.value(QStringLiteral("feedId"))))
        rest.append(FeedWire::reply(reply, details.server.webPort()));
    return DevHttp::Reply::success(rest);
}

// Being open, these paths have no check but the one each handler makes; a new one here must call
// readerAllowed itself.
const RouteTable::Open<Details> Reads[] = {
    {"feed/detail", postDetail},
    {"comment/GetListByCommentId", critiqueReplies},
    {"feed/getRestOfSecondCommentList", restOfReplies},
};

const RouteTable::Private<Details> Praises[] = {
    {"comment/addpraise", addPraise, DevHttp::Kind::Change},
    {"comment/delpraise", removePraise, DevHttp::Kind::Change},
};

} // namespace

// One Details serves both tables, so praise given through one shows in the reads of the other.
void installDetailRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    const auto details = std::make_shared<Details>(Details{server, accounts, DevFeeds(world), DevComments(world)});
    RouteTable::install(server, details, Reads);
    RouteTable::install(server, accounts, details, Praises);
}
