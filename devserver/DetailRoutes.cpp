/*
 * Serves a post's detail with its comments, the paged replies of a critique, the remaining replies
 * of a comment, and praise on those replies. A detail request tries its sources in order: users'
 * stored posts, the numbered stream, then the canned posts of Details, which answers for whatever
 * id is left. Details holds only fixed content, while Critiques joins fixed replies with those
 * stored through DevComments and reads praise from the world. What users write is appended after
 * the invented content, so the fixed entries keep their places in a list.
 */
#include "devserver/DetailRoutes.h"

#include "devserver/CommunityPeople.h"
#include "devserver/CommunityStream.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevComments.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Gives the same picture link that CommunityStream builds for its authors, with the port read at
// call time.
QString avatar(const DevServer &server) {
    return QStringLiteral("http://127.0.0.1:%1/img/avatar.png").arg(server.webPort());
}

// Takes loose fields, for links to a fund without a CommunityFund at hand. It overloads the
// version in CommunityPeople.h and must keep the same link format.
QString fundLink(const QString &name, const QString &code, const QString &moneyType) {
    // The name is treated twice because it lands in two places: an ampersand becomes %26 in the
    // query, where a bare one would end the parameter, and an HTML entity in the visible text.
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // All four values are filled by a single arg call, so percent signs in the encoded parts are
    // not read as further place markers.
    return QStringLiteral("<a href=\"/fundInfo/fundInfoPc?fund_name=%1&fund_money_type=%2&code=%3\">$%4$</a>")
        .arg(encoded(name), encoded(moneyType), encoded(code), name.toHtmlEscaped());
}

// The three fields that identify an author, kept together so that laying them over a post with
// with() changes its author completely.
QJsonObject person(const DevServer &server, const QString &id, const QString &nickname) {
    return {{QStringLiteral("user_id"), id},
            {QStringLiteral("nickname"), nickname},
            {QStringLiteral("headimgurl"), avatar(server)}};
}

// Works on its own copy and lets extra win where both have a key. Callers depend on that order to
// override defaults.
QJsonObject with(QJsonObject object, const QJsonObject &extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// A reply by one of the community's investors, named by their nickname.
QJsonObject reply(const DevServer &server, const QString &fid, const QString &nickname, const QString &content) {
    // The nickname is the lookup key, so it must match an entry of Authors exactly; an unknown one
    // still yields a reply, but with an empty user_id.
    const auto author = std::find_if(Authors.cbegin(), Authors.cend(),
                                     [&nickname](const CommunityAuthor &known) { return known.nickname == nickname; });
    return with(person(server, author == Authors.cend() ? QString() : author->id, nickname),
                {{QStringLiteral("fid"), fid}, {QStringLiteral("content"), content}});
}

// A comment: replies sent with it, and the number the server holds.
QJsonObject comment(const QJsonObject &author, const QJsonObject &fields, const QJsonArray &replies) {
    // The time and the replies are laid on last, so a create_time or second_list passed in fields
    // would be replaced. The count a comment claims comes from fields and is not derived from the
    // replies.
    return with(with(author, fields), {{QStringLiteral("create_time"), QStringLiteral("1765443900")},
                                       {QStringLiteral("second_list"), replies}});
}

// Fixed posts and comments for chosen ids: 70001 and 70002 are long posts with comments, 70003 is
// a trade notice. Nothing here reads the world, so the same id always gives the same content.
class Details {
public:
    explicit Details(const DevServer &server)
        : m_server(server) {}

    // Starts from a base post that fits any id, then layers the special cases over it. An id
    // without a case still comes back as a post, with neither title nor content and with an empty
    // comment list, so callers must rule out missing posts before calling.
    QJsonObject detail(const QString &feedId) const {
        const QString fundName = QStringLiteral("澄岚成长&价值混合");
        QJsonObject post = with(person(m_server, QStringLiteral("30001"), QStringLiteral("青屿慢投")),
                                {{QStringLiteral("fid"), feedId},
                                 {QStringLiteral("create_time"), QStringLiteral("1765443900")},
                                 {QStringLiteral("praise_cnt"), QStringLiteral("9")},
                                 {QStringLiteral("is_praise"), QStringLiteral("0")},
                                 {QStringLiteral("comment_cnt"), QStringLiteral("12")},
                                 {QStringLiteral("type"), QStringLiteral("0")}});
        QJsonArray comments;
        // Both ids share text and comments and differ only in author, which allows comparing
        // another person's post with the viewer's own.
        if (feedId == QLatin1String("70001") || feedId == QLatin1String("70002")) {
            post.insert(QStringLiteral("title"), QStringLiteral("定投三年的一点心得"));
            post.insert(QStringLiteral("content"),
                        QStringLiteral("持有 %1 三年了，\n\n\n每周定投，不追涨不杀跌。回头看，坚持比择时重要。")
                            .arg(fundLink(fundName, QStringLiteral("000001"), QStringLiteral("0"))));
            comments = this->comments();
        }
        if (feedId == QLatin1String("70002")) {
            // The first development account's own post.
            post = with(post, person(m_server, QStringLiteral("20001"), QStringLiteral("定投小白")));
        }
        // The notice resets both counts to zero to agree with its empty comment list. Its amount
        // has a single decimal, unlike the 5000.00 of the stream's notices, so a client has to
        // format it itself.
        if (feedId == QLatin1String("70003")) {
            post.insert(QStringLiteral("type"), QStringLiteral("3"));
            post.insert(QStringLiteral("comment_cnt"), QStringLiteral("0"));
            post.insert(QStringLiteral("praise_cnt"), QStringLiteral("0"));
            post.insert(QStringLiteral("content"), QStringLiteral("刚刚买入了"));
            post.insert(QStringLiteral("order_info"),
                        QJsonObject{{QStringLiteral("amount"), QStringLiteral("12345.6")},
                                    {QStringLiteral("fund_code"), QStringLiteral("000001")},
                                    {QStringLiteral("fund_name"), fundName},
                                    {QStringLiteral("amount_type"), QStringLiteral("1")},
                                    {QStringLiteral("fund_money_type"), QStringLiteral("0")}});
        }
        return {{QStringLiteral("detail"), post}, {QStringLiteral("comment_list"), comments}};
    }

    // Three comments covering different shapes: one with more replies than are sent, one without
    // replies that is already praised, and one with a title, a fund link and its only reply.
    QJsonArray comments() const {
        const QJsonArray firstReplies{
            reply(m_server, QStringLiteral("81001"), QStringLiteral("明湾老周"), QStringLiteral("同感，坚持最难。")),
            reply(m_server, QStringLiteral("81002"), QStringLiteral("星桥小鹿"), QStringLiteral("请问每周定投多少？")),
            reply(m_server, QStringLiteral("81003"), QStringLiteral("青屿慢投"),
                  QStringLiteral("每周五百，按工资的一成来。"))};
        // This comment claims five replies but carries three; the other two come from rest(), so
        // the count must stay the sum of both lists.
        return {comment(person(m_server, QStringLiteral("30002"), QStringLiteral("明湾老周")),
                        {{QStringLiteral("fid"), QStringLiteral("80001")},
                         {QStringLiteral("content"), QStringLiteral("写得很实在，收藏了。")},
                         {QStringLiteral("comment_cnt"), QStringLiteral("5")},
                         {QStringLiteral("praise_cnt"), QStringLiteral("0")},
                         {QStringLiteral("is_praise"), QStringLiteral("0")}},
                        firstReplies),
                comment(person(m_server, QStringLiteral("20001"), QStringLiteral("定投小白")),
                        {{QStringLiteral("fid"), QStringLiteral("80002")},
                         {QStringLiteral("content"), QStringLiteral("我也在定投这只，\n\n一起加油！")},
                         {QStringLiteral("comment_cnt"), QStringLiteral("0")},
                         {QStringLiteral("praise_cnt"), QStringLiteral("250")},
                         {QStringLiteral("is_praise"), QStringLiteral("1")}},
                        {}),
                comment(person(m_server, QStringLiteral("30003"), QStringLiteral("禾丰定投派")),
                        {{QStringLiteral("fid"), QStringLiteral("80003")},
                         {QStringLiteral("title"), QStringLiteral("补充一点")},
                         {QStringLiteral("content"), QStringLiteral("债券部分可以看看 %1，波动小一些。")
                                                         .arg(fundLink(QStringLiteral("青屿稳健增利债券A"),
                                                                       QStringLiteral("000002"), QStringLiteral("0")))},
                         {QStringLiteral("comment_cnt"), QStringLiteral("1")},
                         {QStringLiteral("praise_cnt"), QStringLiteral("3")},
                         {QStringLiteral("is_praise"), QStringLiteral("0")}},
                        {reply(m_server, QStringLiteral("81004"), QStringLiteral("星桥小鹿"),
                               QStringLiteral("谢谢推荐。"))})};
    }

    // The replies of a comment that the detail left out.
    QJsonArray rest(const QString &commentId) const {
        // Only 80001 has replies held back. Any other id gives an empty array, which the route
        // sends as a success.
        if (commentId != QLatin1String("80001"))
            return {};
        return {reply(m_server, QStringLiteral("81005"), QStringLiteral("禾丰定投派"), QStringLiteral("学习了。")),
                reply(m_server, QStringLiteral("81006"), QStringLiteral("明湾老周"), QStringLiteral("坚持就是胜利。"))};
    }

private:
    const DevServer &m_server;
};

// The replies of critique "90001": thirteen, some answering another reply; other critiques have none.
class Critiques {
public:
    // Takes a non-const server, unlike Details, because the world and the comment store are
    // reached through it.
    explicit Critiques(DevServer &server)
        : m_server(server)
        , m_world(server.world())
        , m_comments(server) {}

    // Lists the invented replies first and the stored ones after them. A critique without invented
    // replies still shows what users wrote on it.
    QJsonArray replies(const QString &commentId, const QString &viewer) const {
        QJsonArray all = invented(commentId, viewer);
        // Each stored reply is a copy, so the praise fields can be set for this viewer without
        // touching the store.
        for (QJsonObject reply : m_comments.ofCritique(commentId)) {
            const QString id = reply.value(QLatin1String("comment_id")).toString();
            reply.insert(QStringLiteral("praise_cnt"), QString::number(praiseCount(id)));
            reply.insert(QStringLiteral("haveZan"), praised(viewer, id) ? QStringLiteral("1") : QStringLiteral("0"));
            all.append(reply);
        }
        return all;
    }

    // Ids above this are the users' own replies, kept in the world.
    static constexpr int StoredReplies = 200000;

    // Invented replies whose id divides by three start with one praise; stored ids, from 200000
    // up, start with none. So 91002 shows 1 untouched and 2 once a viewer praises it, while 91001
    // starts at 0.
    int praiseCount(const QString &id) const {
        return (id.toInt() < StoredReplies && id.toInt() % 3 == 0 ? 1 : 0) +
               m_world.text(QStringLiteral("SELECT count(*) FROM comment_praises WHERE cid = ?"), {id}).toInt();
    }

    // Counts as praised when a row exists, which rests on the query returning a null string for no
    // match.
    bool praised(const QString &viewer, const QString &id) const {
        return !m_world
                    .text(QStringLiteral("SELECT 1 FROM comment_praises WHERE user_id = ? AND cid = ?"), {viewer, id})
                    .isNull();
    }

    // Held per viewer and applied once.
    void praise(const QString &viewer, const QString &id, bool on) {
        // Ignoring a repeated insert needs the table to keep the viewer and reply pair unique. The
        // delete is harmless when no such row exists.
        m_world.exec(on ? QStringLiteral("INSERT OR IGNORE INTO comment_praises(user_id, cid) VALUES (?, ?)")
                        : QStringLiteral("DELETE FROM comment_praises WHERE user_id = ? AND cid = ?"),
                     {viewer, id});
    }

private:
    // Builds the list anew on each request, so that counts and marks follow the praise currently
    // stored.
    QJsonArray invented(const QString &commentId, const QString &viewer) const {
        QJsonArray all;
        if (commentId != QLatin1String("90001"))
            return all;
        const QStringList names{QStringLiteral("明湾老周"), QStringLiteral("星桥小鹿"), QStringLiteral("禾丰定投派")};
        // Thirteen replies are enough to need a second page at a page size of ten. The minute in
        // create_time is n + 10, from 10 to 22, so it always has two digits without padding.
        for (int n = 0; n < 13; ++n) {
            const QString id = QString::number(91001 + n);
            // True for n = 2, 6 and 10. Each answers the reply just before it: n = 6 has id 91007
            // and points to 91006, which is 91000 + n, with the nickname taken from n - 1. None of
            // them is the first reply, so n - 1 is never negative.
            const bool answersReply = n % 4 == 2;
            all.append(QJsonObject{
                {QStringLiteral("comment_id"), id},
                {QStringLiteral("pid"), commentId},
                {QStringLiteral("uid"), QString::number(30002 + n % 3)},
                {QStringLiteral("nickname"), names.at(n % 3)},
                {QStringLiteral("headimgurl"), avatar(m_server)},
                {QStringLiteral("content"), n == 0 ? QStringLiteral("同意，长期看 %1 不错。")
                                                         .arg(fundLink(QStringLiteral("澄岚成长&价值混合"),
                                                                       QStringLiteral("000001"), QStringLiteral("0")))
                                                   : QStringLiteral("第%1条回复，说说我的看法。").arg(n + 1)},
                {QStringLiteral("create_time"), QStringLiteral("2026-12-12 10:%1").arg(n + 10)},
                {QStringLiteral("praise_cnt"), QString::number(praiseCount(id))},
                {QStringLiteral("haveZan"), praised(viewer, id) ? QStringLiteral("1") : QStringLiteral("0")},
                {QStringLiteral("reply_comment_id"), answersReply ? QString::number(91000 + n) : QStringLiteral("0")},
                {QStringLiteral("replyNickname"), answersReply ? names.at((n - 1) % 3) : QString()}});
        }
        return all;
    }

    // Held by reference, as is the world, so the server must outlive this object.
    const DevServer &m_server;
    DevWorld &m_world;
    DevComments m_comments;
};

// A reader who names a viewer must be that viewer; one who names none reads as a guest.
bool readerAllowed(DevAccounts &accounts, const DevServer::Request &request) {
    // An empty userId skips the account check entirely, and the same empty value then serves as
    // the viewer in praise lookups.
    return request.params.value(QStringLiteral("userId")).isEmpty() || accounts.authorised(request);
}

} // namespace

// The helpers are created once and shared with the handlers through captured pointers, so they
// stay alive after this function returns.
void installDetailRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    const auto details = std::make_shared<Details>(server);
    const auto stored = std::make_shared<DevFeeds>(server.world(), server);

    const auto comments = std::make_shared<DevComments>(server);
    const auto stream = std::make_shared<CommunityStream>(server);
    server.route(QStringLiteral("feed/detail"), [accounts, details, stored, comments,
                                                 stream](const DevServer::Request &request) {
        if (!readerAllowed(*accounts, request))
            return DevAccounts::notSignedIn();
        const QString feedId = request.params.value(QStringLiteral("feedId"));
        if (feedId.isEmpty())
            return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
        // Gathered before the source of the post is known, because users can comment on stored,
        // stream and canned posts alike.
        QJsonArray written;
        for (const QJsonObject &comment : comments->ofFeed(feedId))
            written.append(comment);
        // An empty object means that no stored post has this id. The check on users' own ids must
        // follow directly, since a deleted post would otherwise fall through to Details, which
        // answers any id with a post.
        const QJsonObject own = stored->detail(feedId);
        if (!own.isEmpty())
            return DevServer::Reply::success(
                QJsonObject{{QStringLiteral("detail"), own}, {QStringLiteral("comment_list"), written}});
        // A user's post that was deleted, or never written.
        if (DevFeeds::isUsersOwn(feedId))
            return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
        // A post of the stream opens as its row shows it, with what was written on it.
        const int item = CommunityStream::itemNumber(feedId);
        // The item counts its own comments from the world, so the written ones are listed here but
        // not added to its count.
        if (item >= 0) {
            return DevServer::Reply::success(QJsonObject{
                {QStringLiteral("detail"), stream->item(item, request.params.value(QStringLiteral("userId")))},
                {QStringLiteral("comment_list"), written}});
        }
        // The invented posts list what was written on them after their own comments, and count it.
        QJsonObject detail = details->detail(feedId);
        // toObject gives a copy, so the changed post and list take effect only through the inserts
        // further down.
        QJsonObject post = detail.value(QLatin1String("detail")).toObject();
        // The count is stored as text, so it is parsed, raised and turned back into text: a canned
        // 12 with two written comments becomes 14.
        post.insert(QStringLiteral("comment_cnt"),
                    QString::number(post.value(QLatin1String("comment_cnt")).toString().toInt() + written.size()));
        QJsonArray list = detail.value(QLatin1String("comment_list")).toArray();
        for (const QJsonValue &comment : std::as_const(written))
            list.append(comment);
        detail.insert(QStringLiteral("detail"), post);
        detail.insert(QStringLiteral("comment_list"), list);
        return DevServer::Reply::success(detail);
    });

    const auto critiques = std::make_shared<Critiques>(server);
    server.route(QStringLiteral("comment/GetListByCommentId"),
                 [accounts, critiques](const DevServer::Request &request) {
                     if (!readerAllowed(*accounts, request))
                         return DevAccounts::notSignedIn();
                     const int page = request.params.value(QStringLiteral("page")).toInt();
                     const int size = request.params.value(QStringLiteral("pageSize")).toInt();
                     // Bad paging is refused here, whereas CommunityStream::page pulls it into
                     // range. A missing page or pageSize parses as 0 and so fails too.
                     if (page < 1 || size < 1 || size > 50)
                         return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("分页参数错误"));
                     const QJsonArray all = critiques->replies(request.params.value(QStringLiteral("commentId")),
                                                               request.params.value(QStringLiteral("userId")));
                     QJsonArray items;
                     // Thirteen replies at ten per page put indexes 10 to 12 on page 2. A page
                     // past the end skips the loop and gives an empty array.
                     for (int i = (page - 1) * size; i < qMin<int>(int(all.size()), page * size); ++i)
                         items.append(all.at(i));
                     return DevServer::Reply::success(items);
                 });

    // Registers both directions from one body; the flag is copied into each handler, since the
    // loop variable does not last until a request.
    for (const bool on : {true, false}) {
        const QString path = on ? QStringLiteral("comment/addpraise") : QStringLiteral("comment/delpraise");
        server.route(path, [accounts, critiques, on](const DevServer::Request &request) {
            if (request.method != QLatin1String("POST"))
                return DevServer::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
            if (!accounts->authorised(request))
                return DevAccounts::notSignedIn();
            const QString id = request.params.value(QStringLiteral("cid"));
            // Only an empty id is refused; whether a reply with that id exists is not checked.
            if (id.isEmpty())
                return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("评论不存在"));
            critiques->praise(request.params.value(QStringLiteral("userId")), id, on);
            // Sends no new count, unlike the praise routes for posts, so a client has to adjust
            // its number or read the list again.
            return DevServer::Reply::success(QJsonObject{});
        });
    }

    server.route(QStringLiteral("feed/getRestOfSecondCommentList"),
                 [accounts, details](const DevServer::Request &request) {
                     if (!readerAllowed(*accounts, request))
                         return DevAccounts::notSignedIn();
                     // Despite its name, the feedId parameter carries the id of a comment here,
                     // such as 80001, and not that of the post.
                     return DevServer::Reply::success(details->rest(request.params.value(QStringLiteral("feedId"))));
                 });
}
