/*
 * Takes what users write: comments, critiques, posts with pictures, removals and reports. A
 * handler tests the request in steps, answers the first failure with its own message, and touches
 * the world only after the last test, so a refused request leaves nothing half written. DevFeeds
 * holds posts and fund critiques, DevComments the comments and replies, and an id is looked for in
 * one and then, where both are allowed, in the other. Removal alone is an open route, because it
 * has to tell an unknown post from a reader who is not signed in.
 */
#include "devserver/routes/EditorRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevPictures.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

// The markers "<imageN>" a post's content holds must be 0 … count−1, one for each picture sent.
bool picturesMatch(const DevHttp::Request &request) {
    // Every file must come in the "file[]" field; one under another name refuses the whole post.
    qsizetype files = 0;
    for (const auto &file : request.files) {
        if (file.field != QLatin1String("file[]"))
            return false;
        ++files;
    }
    const bool typed = request.params.value(QStringLiteral("type")) == QLatin1String("16");
    // Five pictures at most, and type "16" exactly when there are some: a picture post without
    // files is refused, and so are files sent with another type.
    if (files > 5 || typed != (files > 0))
        return false;
    if (files > 0 && request.params.value(QStringLiteral("keyForFile")) != QLatin1String("file[]"))
        return false;
    static const QRegularExpression marker(QStringLiteral("<image(\\d+)>"));
    QSet<int> seen;
    for (const QRegularExpressionMatch &match : marker.globalMatch(request.params.value(QStringLiteral("content")))) {
        // With no pictures any marker is refused, since index 0 is already >= 0. With two, the
        // valid indexes are 0 and 1, and each may be used once.
        const int index = match.captured(1).toInt();
        if (index >= files || seen.contains(index))
            return false;
        seen.insert(index);
    }
    // The indexes seen are distinct and below the count, so an equal number of them means none is
    // missing. For two pictures, "<image1><image0>" passes, while "<image1>" alone gives 1 against
    // 2 and is refused.
    return seen.size() == files;
}

// Why the pictures of a post are refused, by their bytes; empty when every one may be kept.
QString pictureRefusal(const DevHttp::Request &request) {
    for (const DevHttp::File &file : request.files) {
        // A file already flagged as too large is not examined further; the flag is tested first
        // and leads to the same answer as a size found by the check. The first bad picture decides
        // the message for the whole post.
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

// Shared by both route tables. The world is a reference and must outlive the routes; the comments
// and feeds are built over that same world.
struct Editor {
    DevWorld &world;
    std::shared_ptr<DevAccounts> accounts;
    DevComments comments;
    DevFeeds feeds;
};

DevHttp::Reply noComment() {
    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请输入评论内容"));
}

// A comment on a post, or a reply to one of its comments.
DevHttp::Reply postComment(Editor &editor, DevAccounts::Account &, const DevHttp::Request &request) {
    const QString content = request.params.value(QStringLiteral("content"));
    if (content.isEmpty())
        return noComment();
    const QString feedId = request.params.value(QStringLiteral("feedId"));
    // "feedId" may hold a post's id or a comment's, which is what makes the new text a comment or
    // a reply. It is unknown only if neither side has it.
    if (!editor.feeds.exists(feedId) && editor.comments.authorOf(feedId).isNull())
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
    editor.comments.add(request.params.value(QStringLiteral("userId")), feedId, content);
    return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("评论成功"));
}

// A reply to a critique ("pid"), or a critique of a fund ("objId", the fund's id on its page).
DevHttp::Reply critique(Editor &editor, DevAccounts::Account &, const DevHttp::Request &request) {
    const QString content = request.params.value(QStringLiteral("content"));
    if (content.isEmpty())
        return noComment();
    const QString userId = request.params.value(QStringLiteral("userId"));
    const QString critiqueId = request.params.value(QStringLiteral("pid"));
    // A "pid" takes precedence: when it is present "objId" is not read. Critiques are kept as
    // posts, so the critique is looked for in the feeds, while the reply to it is stored as a
    // comment.
    if (!critiqueId.isEmpty()) {
        if (!editor.feeds.exists(critiqueId))
            return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("评论不存在"));
        editor.comments.add(userId, critiqueId, content, request.params.value(QStringLiteral("replyCommentId")));
    } else {
        const QString fundCode = request.params.value(QStringLiteral("objId"));
        if (!DevCatalogue::exists(editor.world, fundCode))
            return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
        // A new critique is a post without a title, of type "0", tied to the fund by its code.
        // That is why a later reply finds it through feeds.exists.
        editor.feeds.publish(userId, QString(), content, QStringLiteral("0"), fundCode);
    }
    return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("评论成功"));
}

DevHttp::Reply publish(Editor &editor, DevAccounts::Account &, const DevHttp::Request &request) {
    // The tests run from the cheapest up: text, then the match of markers and files, then the
    // bytes of each picture. Only then are the contents gathered, in the order they were sent.
    if (request.params.value(QStringLiteral("content")).isEmpty())
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请输入发表的内容"));
    if (!picturesMatch(request))
        return DevHttp::Reply::failure(QStringLiteral("-4"), QStringLiteral("图片上传失败"));
    if (const QString refusal = pictureRefusal(request); !refusal.isEmpty())
        return DevHttp::Reply::failure(QStringLiteral("-4"), refusal);
    QList<QByteArray> pictures;
    for (const DevHttp::File &file : request.files)
        pictures.append(file.content);
    const QString fid = editor.feeds.publish(request.params.value(QStringLiteral("userId")),
                                             request.params.value(QStringLiteral("title")),
                                             request.params.value(QStringLiteral("content")),
                                             request.params.value(QStringLiteral("type")), QString(), pictures);
    // A null id means the post could not be kept, which is answered as a failed operation and not
    // as a fault in the request.
    if (fid.isNull())
        return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("操作失败，请稍后再试"));
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("fid"), fid}}, QStringLiteral("发布成功"));
}

// Only one's own post or comment goes; a reader who is not signed in is refused once the post is known.
DevHttp::Reply removal(Editor &editor, const DevHttp::Request &request) {
    const bool signedIn = SignedIn::account(*editor.accounts, request);
    // Without a valid sign-in the user id is left empty, whatever the request claims, so the
    // removal runs as nobody.
    const QString userId = signedIn ? request.params.value(QStringLiteral("userId")) : QString();
    const QString id = request.params.value(QStringLiteral("feedId"));
    // The removal itself happens in this expression. Both calls answer with the same Removal
    // values, so one switch serves posts and comments; an id that is no post is tried as a
    // comment, and only if that fails too is it unknown.
    switch (editor.feeds.exists(id) ? editor.feeds.remove(userId, id) : editor.comments.remove(userId, id)) {
    case DevFeeds::Removal::Removed:
        return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("删除成功"));
    case DevFeeds::Removal::NotOwn:
        // The same result has two meanings: a signed-in user is told the post is someone else's, a
        // guest is sent to sign in.
        return signedIn ? DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("只能删除自己的动态"))
                        : SignedIn::refusal();
    case DevFeeds::Removal::Unknown:
        break;
    }
    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
}

// A report of a post the world holds, for one of the three reasons.
DevHttp::Reply report(Editor &editor, DevAccounts::Account &, const DevHttp::Request &request) {
    // Only posts can be reported: a comment's id is not among the feeds and gets the same answer
    // as an unknown one. The post is tested before the reason.
    if (!editor.feeds.exists(request.params.value(QStringLiteral("feedId"))))
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
    if (!QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(
            request.params.value(QStringLiteral("type"))))
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("请选择举报原因"));
    return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("举报成功"));
}

using Kind = DevHttp::Kind;

const RouteTable::Private<Editor> PrivatePaths[] = {
    {"feed/comment", postComment, Kind::Change},
    {"comment/add", critique, Kind::Change},
    {"feed/publish", publish, Kind::Change},
    {"feed/report", report, Kind::Change},
};

const RouteTable::Open<Editor> OpenPaths[] = {
    {"feed/delfeed", removal, Kind::Change},
};

} // namespace

// Both tables share one Editor, but only the private one is given the accounts; the open handler
// reaches them through the Editor.
void installEditorRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    const auto editor = std::make_shared<Editor>(Editor{world, accounts, DevComments(world), DevFeeds(world)});
    RouteTable::install(server, editor, OpenPaths);
    RouteTable::install(server, accounts, editor, PrivatePaths);
}
