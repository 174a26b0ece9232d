#include "devserver/routes/CommunityRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The posts of the page the request's "page" and "pageSize" ask for.
DevFeeds::Span spanOf(const DevHttp::Request &request) {
    const qint64 page = qMax(1, DevNumber::wholeOr(request.params.value(QStringLiteral("page")), 0));
    const qint64 size = qBound(1, DevNumber::wholeOr(request.params.value(QStringLiteral("pageSize")), 0), 50);
    return {(page - 1) * size, size};
}

// A page of posts as the lists answer it: {"list": [...]}.
QJsonObject page(const QList<QJsonObject> &posts) {
    QJsonArray list;
    for (const QJsonObject &post : posts)
        list.append(post);
    return {{QStringLiteral("list"), list}};
}

} // namespace

void installCommunityRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    const auto feeds = std::make_shared<DevFeeds>(world, server);
    const auto comments = std::make_shared<DevComments>(world, server);

    server.route(QStringLiteral("feed/selfFeed"), [accounts, feeds](const DevHttp::Request &request) {
        if (!SignedIn::account(*accounts, request))
            return SignedIn::refusal();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        return DevHttp::Reply::success(page(feeds->timeline(viewer, spanOf(request))));
    });

    server.route(QStringLiteral("feed/getFeedByUserId"), [accounts, feeds](const DevHttp::Request &request) {
        if (!SignedIn::account(*accounts, request))
            return SignedIn::refusal();
        return DevHttp::Reply::success(
            page(feeds->byAuthor(request.params.value(QStringLiteral("tuserId")),
                                 request.params.value(QStringLiteral("userId")), spanOf(request))));
    });

    // A user's viewpoints, their titled posts: "userId" and "tuserId" name the page's user, "userAuthStr" the viewer.
    server.route(QStringLiteral("feed/getviewpoint"), [accounts, feeds](const DevHttp::Request &request) {
        const DevAccounts::Account *viewer = SignedIn::asker(*accounts, request);
        if (!viewer)
            return SignedIn::refusal();
        return DevHttp::Reply::success(
            page(feeds->byAuthor(request.params.value(QStringLiteral("tuserId")),
                                 viewer->user.value(QStringLiteral("userId")).toString(), spanOf(request), true)));
    });

    // Readable signed out; praise marks show only for a signed-in viewer.
    server.route(QStringLiteral("comment/getFeedByFundCode"), [accounts, feeds](const DevHttp::Request &request) {
        const QString viewer =
            SignedIn::account(*accounts, request) ? request.params.value(QStringLiteral("userId")) : QString();
        return DevHttp::Reply::success(
            page(feeds->byFund(request.params.value(QStringLiteral("fundCode")), viewer, spanOf(request))));
    });

    // A post or a comment: the detail praises its comments by the same path.
    for (const bool on : {true, false}) {
        const QString path = on ? QStringLiteral("feed/praisefeed") : QStringLiteral("feed/delpraise");
        server.route(
            path,
            [accounts, feeds, comments, on](const DevHttp::Request &request) {
                if (!SignedIn::account(*accounts, request))
                    return SignedIn::refusal();
                const QString id = request.params.value(QStringLiteral("feedId"));
                if (!feeds->exists(id) && comments->authorOf(id).isNull())
                    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
                feeds->praise(request.params.value(QStringLiteral("userId")), id, on);
                return DevHttp::Reply::success(
                    QJsonObject{{QStringLiteral("praise_cnt"), QString::number(feeds->praiseCount(id))}});
            },
            DevHttp::Kind::Change);
    }
}
