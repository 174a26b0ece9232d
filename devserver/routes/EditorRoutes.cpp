#include "devserver/routes/EditorRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevPictures.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

// The refusal of a request that is not a signed-in user's.
std::optional<DevHttp::Reply> refused(DevAccounts &accounts, const DevHttp::Request &request) {
    if (!SignedIn::account(accounts, request))
        return SignedIn::refusal();
    return std::nullopt;
}

// The markers "<imageN>" a post's content holds must be 0 … count−1, one for each picture sent.
bool picturesMatch(const DevHttp::Request &request) {
    qsizetype files = 0;
    for (const auto &file : request.files) {
        if (file.field != QLatin1String("file[]"))
            return false;
        ++files;
    }
    const bool typed = request.params.value(QStringLiteral("type")) == QLatin1String("16");
    if (files > 5 || typed != (files > 0))
        return false;
    if (files > 0 && request.params.value(QStringLiteral("keyForFile")) != QLatin1String("file[]"))
        return false;
    static const QRegularExpression marker(QStringLiteral("<image(\\d+)>"));
    QSet<int> seen;
    for (const QRegularExpressionMatch &match : marker.globalMatch(request.params.value(QStringLiteral("content")))) {
        const int index = match.captured(1).toInt();
        if (index >= files || seen.contains(index))
            return false;
        seen.insert(index);
    }
    return seen.size() == files;
}

// Why the pictures of a post are refused, by their bytes; empty when every one may be kept.
QString pictureRefusal(const DevHttp::Request &request) {
    for (const DevHttp::File &file : request.files) {
        switch (file.tooLarge ? DevPictures::Check::TooLarge : DevPictures::check(file.content)) {
        case DevPictures::Check::NotAPicture:
            return QStringLiteral("只能上传JPG、PNG或GIF格式的图片");
        case DevPictures::Check::TooLarge:
            return QStringLiteral("单张图片不能超过%1MB").arg(DevPictures::MaxBytes / (1024 * 1024));
        case DevPictures::Check::Fine:
            break;
        }
    }
    return {};
}

} // namespace

void installEditorRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    // A comment on a feed, a reply to a critique ("pid") and a critique of a fund ("objId", the fund's id on its
    // page) are kept.
    const auto comments = std::make_shared<DevComments>(world, server);
    const auto feeds = std::make_shared<DevFeeds>(world, server);
    for (const QString &path : {QStringLiteral("feed/comment"), QStringLiteral("comment/add")}) {
        server.route(
            path,
            [&world, accounts, comments, feeds, path](const DevHttp::Request &request) {
                if (const auto refusal = refused(*accounts, request))
                    return *refusal;
                const QString content = request.params.value(QStringLiteral("content"));
                if (content.isEmpty())
                    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请输入评论内容"));
                const QString userId = request.params.value(QStringLiteral("userId"));
                const QString feedId = request.params.value(QStringLiteral("feedId"));
                const QString critiqueId = request.params.value(QStringLiteral("pid"));
                const QString fundCode = request.params.value(QStringLiteral("objId"));
                if (path == QLatin1String("feed/comment")) {
                    if (!feeds->exists(feedId) && comments->authorOf(feedId).isNull())
                        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
                    comments->add(userId, feedId, content);
                } else if (!critiqueId.isEmpty()) {
                    if (!feeds->exists(critiqueId))
                        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("评论不存在"));
                    comments->add(userId, critiqueId, content, request.params.value(QStringLiteral("replyCommentId")));
                } else {
                    if (DevCatalogue::fund(world, fundCode).isEmpty())
                        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
                    feeds->publish(userId, QString(), content, QStringLiteral("0"), fundCode);
                }
                return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("评论成功"));
            },
            DevHttp::Kind::Change);
    }

    server.route(
        QStringLiteral("feed/publish"),
        [accounts, feeds](const DevHttp::Request &request) {
            if (const auto refusal = refused(*accounts, request))
                return *refusal;
            if (request.params.value(QStringLiteral("content")).isEmpty())
                return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请输入发表的内容"));
            if (!picturesMatch(request))
                return DevHttp::Reply::failure(QStringLiteral("-4"), QStringLiteral("图片上传失败"));
            if (const QString refusal = pictureRefusal(request); !refusal.isEmpty())
                return DevHttp::Reply::failure(QStringLiteral("-4"), refusal);
            QList<QByteArray> pictures;
            for (const DevHttp::File &file : request.files)
                pictures.append(file.content);
            const QString fid = feeds->publish(request.params.value(QStringLiteral("userId")),
                                               request.params.value(QStringLiteral("title")),
                                               request.params.value(QStringLiteral("content")),
                                               request.params.value(QStringLiteral("type")), QString(), pictures);
            if (fid.isNull())
                return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("操作失败，请稍后再试"));
            return DevHttp::Reply::success(QJsonObject{{QStringLiteral("fid"), fid}}, QStringLiteral("发布成功"));
        },
        DevHttp::Kind::Change);

    // Only one's own post or comment goes.
    server.route(
        QStringLiteral("feed/delfeed"),
        [accounts, feeds, comments](const DevHttp::Request &request) {
            const bool signedIn = SignedIn::account(*accounts, request);
            const QString userId = signedIn ? request.params.value(QStringLiteral("userId")) : QString();
            const QString id = request.params.value(QStringLiteral("feedId"));
            switch (feeds->exists(id) ? feeds->remove(userId, id) : comments->remove(userId, id)) {
            case DevFeeds::Removal::Removed:
                return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("删除成功"));
            case DevFeeds::Removal::NotOwn:
                return signedIn ? DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("只能删除自己的动态"))
                                : SignedIn::refusal();
            case DevFeeds::Removal::Unknown:
                break;
            }
            return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
        },
        DevHttp::Kind::Change);

    // A report of a post the world holds, by a signed-in reader, for one of the three reasons.
    server.route(
        QStringLiteral("feed/report"),
        [accounts, feeds](const DevHttp::Request &request) {
            if (const auto refusal = refused(*accounts, request))
                return *refusal;
            if (!feeds->exists(request.params.value(QStringLiteral("feedId"))))
                return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
            if (!QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(
                    request.params.value(QStringLiteral("type"))))
                return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请选择举报原因"));
            return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("举报成功"));
        },
        DevHttp::Kind::Change);
}
