/*
 * Registers the community's read routes and the pair that gives and takes back praise. The read
 * routes share one path: settle who is viewing, choose a filter over the stream's item numbers,
 * fetch the matching stored posts from DevFeeds, and let CommunityStream::page merge, mark and cut
 * them. Praise is written to the world rather than kept in the handlers, so a change made through
 * one route shows in the next list read.
 */
#include "devserver/CommunityRoutes.h"

#include "devserver/CommunityPeople.h"
#include "devserver/CommunityStream.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

void installCommunityRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    // The handlers capture these shared pointers by value, which keeps both objects alive after
    // this function returns.
    const auto feeds = std::make_shared<CommunityStream>(server);
    const auto stored = std::make_shared<DevFeeds>(server.world(), server);

    // The filter accepts every number, so the list is the stored timeline of the viewer followed
    // by all 24 invented posts.
    server.route(QStringLiteral("feed/selfFeed"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        return DevServer::Reply::success(feeds->page(
            request, [](int) { return true; }, viewer, stored->timeline(viewer)));
    });

    // Two ids travel here: userId is who looks and decides the praise marks, tuserId is whose
    // posts are listed. Authors repeat every four numbers, so 30002 owns items 1, 5, 9, 13, 17 and
    // 21.
    server.route(QStringLiteral("feed/getFeedByUserId"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        const QString owner = request.params.value(QStringLiteral("tuserId"));
        return DevServer::Reply::success(feeds->page(
            request, [owner](int n) { return Authors.at(n % Authors.size()).id == owner; }, viewer,
            stored->byAuthor(owner)));
    });

    // A user's viewpoints: the titled posts among their items.
    server.route(QStringLiteral("feed/getviewpoint"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        const QString owner = request.params.value(QStringLiteral("tuserId"));
        // Multiples of five are the numbers CommunityStream::item gives a non-empty title, so this
        // test must change together with that switch. For 30001 it leaves items 0 and 20.
        return DevServer::Reply::success(feeds->page(
            request, [owner](int n) { return n % 5 == 0 && Authors.at(n % Authors.size()).id == owner; }, viewer,
            stored->byAuthor(owner, true)));
    });

    // Readable signed out; praise marks show only for a signed-in viewer.
    server.route(QStringLiteral("comment/getFeedByFundCode"), [accounts, feeds,
                                                               stored](const DevServer::Request &request) {
        // A failed sign-in check does not end the request here; it only empties the viewer.
        const QString viewer =
            accounts->authorised(request) ? request.params.value(QStringLiteral("userId")) : QString();
        const QString code = request.params.value(QStringLiteral("fundCode"));
        return DevServer::Reply::success(feeds->page(
            request, [code](int n) { return Funds.at(n % Funds.size()).code == code; }, viewer, stored->byFund(code)));
    });

    // One body serves both paths. The flag is captured by value because the loop variable is gone
    // by the time a request arrives.
    for (const bool on : {true, false}) {
        const QString path = on ? QStringLiteral("feed/praisefeed") : QStringLiteral("feed/delpraise");
        server.route(path, [accounts, feeds, on](const DevServer::Request &request) {
            if (request.method != QLatin1String("POST"))
                return DevServer::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
            if (!accounts->authorised(request))
                return DevAccounts::notSignedIn();
            const QString fid = request.params.value(QStringLiteral("feedId"));
            if (fid.isEmpty())
                return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
            feeds->praise(request.params.value(QStringLiteral("userId")), fid, on);
            // Counted after the write, so the reply already includes the change just made.
            return DevServer::Reply::success(QJsonObject{{QStringLiteral("praise_cnt"), feeds->praiseCount(fid)}});
        });
    }
}
