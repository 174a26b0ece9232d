#include "devserver/routes/DetailRoutes.h"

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

// A reader who names a viewer must be that viewer; one who names none reads as a guest.
bool readerAllowed(DevAccounts &accounts, const DevHttp::Request &request) {
    return request.params.value(QStringLiteral("userId")).isEmpty() || SignedIn::account(accounts, request);
}

// One page of `all`; page sizes outside 1 to 50 are refused.
DevHttp::Reply page(const DevHttp::Request &request, const QList<QJsonObject> &all) {
    const int page = DevNumber::wholeOr(request.params.value(QStringLiteral("page")), 0);
    const int size = DevNumber::wholeOr(request.params.value(QStringLiteral("pageSize")), 0);
    if (page < 1 || size < 1 || size > 50)
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("分页参数错误"));
    QJsonArray items;
    for (qsizetype i = qsizetype(page - 1) * size; i < qMin<qsizetype>(all.size(), qsizetype(page) * size); ++i)
        items.append(all.at(i));
    return DevHttp::Reply::success(items);
}

} // namespace

void installDetailRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    const auto feeds = std::make_shared<DevFeeds>(world, server);
    const auto comments = std::make_shared<DevComments>(world, server);

    server.route(QStringLiteral("feed/detail"), [accounts, feeds, comments](const DevHttp::Request &request) {
        if (!readerAllowed(*accounts, request))
            return SignedIn::refusal();
        const QString feedId = request.params.value(QStringLiteral("feedId"));
        const QString viewer = request.params.value(QStringLiteral("userId"));
        const QJsonObject post = feeds->detail(feedId, viewer);
        if (post.isEmpty())
            return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
        QJsonArray written;
        for (const QJsonObject &comment : comments->ofFeed(feedId, viewer))
            written.append(comment);
        return DevHttp::Reply::success(
            QJsonObject{{QStringLiteral("detail"), post}, {QStringLiteral("comment_list"), written}});
    });

    server.route(QStringLiteral("comment/GetListByCommentId"), [accounts, comments](const DevHttp::Request &request) {
        if (!readerAllowed(*accounts, request))
            return SignedIn::refusal();
        return page(request, comments->ofCritique(request.params.value(QStringLiteral("commentId")),
                                                  request.params.value(QStringLiteral("userId"))));
    });

    // A critique or one of its replies.
    for (const bool on : {true, false}) {
        const QString path = on ? QStringLiteral("comment/addpraise") : QStringLiteral("comment/delpraise");
        server.route(
            path,
            [accounts, feeds, comments, on](const DevHttp::Request &request) {
                if (!SignedIn::account(*accounts, request))
                    return SignedIn::refusal();
                const QString id = request.params.value(QStringLiteral("cid"));
                if (!feeds->exists(id) && comments->authorOf(id).isNull())
                    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("评论不存在"));
                feeds->praise(request.params.value(QStringLiteral("userId")), id, on);
                return DevHttp::Reply::success(QJsonObject{});
            },
            DevHttp::Kind::Change);
    }

    server.route(QStringLiteral("feed/getRestOfSecondCommentList"),
                 [accounts, comments](const DevHttp::Request &request) {
                     if (!readerAllowed(*accounts, request))
                         return SignedIn::refusal();
                     QJsonArray rest;
                     for (const QJsonObject &reply : comments->rest(request.params.value(QStringLiteral("feedId"))))
                         rest.append(reply);
                     return DevHttp::Reply::success(rest);
                 });
}
