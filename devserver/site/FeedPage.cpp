/*
 * Builds the HTML page of one post with its quotes and comments, and serves posted pictures. The
 * post is fetched by asking the server's own "feed/detail" path, so the page follows the same
 * rules as the app's reply. Text is turned into HTML piece by piece, and each fund or picture link
 * found adds a record to a shared list. Links carry only an index into those lists, which go to
 * the page's script once all texts are written. A post that cannot be read gives a page saying so.
 */
#include "devserver/site/FeedPage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevPictures.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

using JsonField::field;

using SitePage::escaped;
using SitePage::plainText;

// Text that is not a number counts as 0, and a fraction is cut off: "12.9" becomes 12.
QString timeText(const QString &seconds) {
    return SitePage::timeText(qint64(seconds.toDouble()));
}

// Text from the server or a user, made safe HTML: every fund the editors linked opens the fund's page through the
// app, its record kept in `funds` for the page's script; everything else is plain text. The editors send the user's
// text as it was typed unless it has a link or "href", which they send as HTML.
QString contentHtml(const QString &content, QJsonArray &funds, bool isHtml) {
    // Compiled once and reused. The short match stops at the first closing tag, so two links in a
    // row are found as two. An anchor with further attributes does not match and ends up as plain
    // text.
    static const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">(.*?)</a>"));
    if (!isHtml)
        return escaped(content);
    // Built from alternating pieces: the text before a link, the link, and after the loop the
    // rest. `position` marks where the unwritten text begins.
    QString html;
    qsizetype position = 0;
    for (const QRegularExpressionMatch &link : anchor.globalMatch(content)) {
        html += escaped(plainText(content.mid(position, link.capturedStart() - position)));
        // Moved on before the link is judged, so a link that is turned down is not written a
        // second time as text.
        position = link.capturedEnd();
        const QUrl address(plainText(link.captured(1)));
        const QUrlQuery query(address);
        QString name = plainText(link.captured(2));
        // The path and a code decide whether it is a fund, not the host. Any other link keeps its
        // words and loses its address.
        if (address.path() != QLatin1String("/fundInfo/fundInfoPc") ||
            query.queryItemValue(QStringLiteral("code")).isEmpty()) {
            html += escaped(name);
            continue;
        }
        // Takes off one pair of dollar signs: "$ABC$" becomes "ABC". The size test keeps a single
        // "$", which both starts and ends the name, as it is.
        if (name.size() > 1 && name.startsWith(u'$') && name.endsWith(u'$'))
            name = name.mid(1, name.size() - 2);
        // The index is the list's size before the record is added: with two funds kept already,
        // the link says page.funds[2] and the append below fills place 2. Appending first would
        // make every link point one too far.
        html += QStringLiteral("<a class=\"fund\" href=\"javascript:hybrid('goFundDetail',page.funds[%1])\">%2</a>")
                    .arg(QString::number(funds.size()), escaped(name));
        funds.append(
            QJsonObject{{QStringLiteral("fundCode"), query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded)},
                        {QStringLiteral("fundName"), name},
                        {QStringLiteral("fund_money_type"),
                         query.queryItemValue(QStringLiteral("fund_money_type"), QUrl::FullyDecoded)}});
    }
    // Without any link the position is still 0 and this writes the whole content.
    return html + escaped(plainText(content.mid(position)));
}

// For text that stands on its own, such as a comment, which can decide by itself whether it is
// HTML. Pieces of a longer text must use the other form, because a piece without a link would be
// judged wrongly.
QString contentHtml(const QString &content, QJsonArray &funds) {
    return contentHtml(content, funds, content.contains(QLatin1String("href")));
}

// Pictures come from the server; anything but a web address stays out of the page.
QString pictureAddress(const QString &address) {
    // A relative address has no scheme and gives an empty string, just as a "javascript:" one
    // does. Callers take empty as having no picture.
    const QUrl url(address);
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ? address : QString();
}

// An author without a picture of their own shows the site's default one.
QString avatarAddress(const QString &address) {
    const QString picture = pictureAddress(address);
    return picture.isEmpty() ? QStringLiteral("/img/avatar.png") : picture;
}

// What the page links and shows besides its text: the funds and pictures its script opens.
struct PageData {
    // Add at the end only: links already written hold indexes into both lists, so removing or
    // reordering entries would make them open something else.
    QJsonArray funds;
    QJsonArray pictures;
};

// A post's text with each of its pictures where its marker stands; a marker without a picture shows nothing.
QString postTextHtml(const QJsonObject &post, PageData &data) {
    const QString content = field(post, "content");
    const QJsonArray pictures = post.value(QLatin1String("pictures")).toArray();
    // Text around the pictures is HTML when the whole is.
    const bool isHtml = content.contains(QLatin1String("href"));
    QString html;
    qsizetype position = 0;
    // The markers are taken in the order they stand in the text, each piece starting where the one
    // before ended.
    for (const DevFeeds::Marker &marker : DevFeeds::pictureMarkers(content)) {
        html += contentHtml(content.mid(position, marker.start - position), data.funds, isHtml);
        position = marker.start + marker.length;
        // A number beyond the list gives an undefined value, which reads as an empty address and
        // is skipped like one that is not a web address. The marker itself is gone from the text
        // either way.
        const QString address = pictureAddress(pictures.at(marker.number).toString());
        if (address.isEmpty())
            continue;
        // The index counts the pictures kept so far, across quotes too, and not the marker's
        // number. If the second of three pictures is skipped, the third is linked as
        // page.pictures[1].
        html +=
            QStringLiteral("<a class=\"picture\" href=\"javascript:hybrid('showBigImage',{imgUrl:page.pictures[%1]})"
                           "\"><img class=\"inline\" src=\"%2\" alt=\"图片\"></a>")
                .arg(QString::number(data.pictures.size()), address.toHtmlEscaped());
        data.pictures.append(address);
    }
    return html + contentHtml(content.mid(position), data.funds, isHtml);
}

// A relayed post, and the one it relayed in turn.
QString quotedHtml(const QJsonObject &post, PageData &data) {
    // Ends the recursion: the innermost post has no "old", which reads as an empty object.
    if (post.isEmpty())
        return {};
    const QString title = field(post, "title");
    // The two last arguments both add to `data`, and C++ does not fix which runs first. That does
    // no harm, since each link takes its index at the moment its own record is added.
    return QStringLiteral("<div class=\"quote\"><b>@%1</b>：%2%3%4</div>\n")
        .arg(escaped(field(post, "nickname")),
             title.isEmpty() ? QString() : QStringLiteral("<strong>%1</strong> ").arg(escaped(title)),
             postTextHtml(post, data), quotedHtml(post.value(QLatin1String("old")).toObject(), data));
}

// Takes just the list of funds, as comments and their replies show no pictures.
QString commentsHtml(const QJsonArray &comments, QJsonArray &funds) {
    if (comments.isEmpty())
        return QStringLiteral("<p class=\"empty\">还没有评论，快来说两句</p>\n");
    QString html;
    for (const QJsonValue &value : comments) {
        const QJsonObject comment = value.toObject();
        QString replies;
        // Replies go one level deep. Each is judged by its own text, so a plain reply may stand
        // beside a comment sent as HTML.
        for (const QJsonValue &reply : comment.value(QLatin1String("second_list")).toArray())
            replies += QStringLiteral("<p><b>%1</b>：%2</p>")
                           .arg(escaped(field(reply.toObject(), "nickname")),
                                contentHtml(field(reply.toObject(), "content"), funds));
        html +=
            QStringLiteral("<div class=\"comment\"><div class=\"by\">%1<small>%2</small></div><p>%3</p>%4</div>\n")
                .arg(escaped(field(comment, "nickname")), timeText(field(comment, "create_time")),
                     contentHtml(field(comment, "content"), funds),
                     replies.isEmpty() ? QString() : QStringLiteral("<div class=\"replies\">%1</div>").arg(replies));
    }
    return html;
}

// The summary a share carries: the title, or the start of the text.
QString summaryOf(const QJsonObject &post) {
    const QString title = field(post, "title");
    if (!title.isEmpty())
        return title;
    // The markers are removed first so that they do not use up the 40 characters, and runs of
    // white space shrink to one space. A text of 40 characters stays whole; one of 41 is cut to 40
    // and gets the ellipsis.
    const QString text = plainText(DevFeeds::withoutPictureMarkers(field(post, "content"))).simplified();
    return text.size() > 40 ? text.left(40) + u'…' : text;
}

// Writes the page of a post that was found. `viewer` is empty for a guest, which decides the
// sign-in link and rules out deleting.
Reply feedPage(const QJsonObject &result, const QString &viewer) {
    const QJsonObject post = result.value(QLatin1String("detail")).toObject();
    const QString author = field(post, "user_id");
    PageData data;
    const QString title = field(post, "title");
    // The post, its quotes and the comments are written before the page around them and add to the
    // same `data`. The script object copies the lists at the end, so no text may be turned into
    // HTML after that.
    const QString text = postTextHtml(post, data);
    const QString quoted = quotedHtml(post.value(QLatin1String("old")).toObject(), data);
    const QString comments = commentsHtml(result.value(QLatin1String("comment_list")).toArray(), data.funds);
    const QString big = pictureAddress(field(post, "index_img_big"));
    const QString small = pictureAddress(field(post, "index_img_min"));
    // The empty test matters: a guest and a post without an author would otherwise compare equal
    // and offer to delete it.
    const bool own = !viewer.isEmpty() && viewer == author;

    // A picture that is a link says what it shows: a screen reader names the link by it.
    const QString nickname = escaped(field(post, "nickname"));
    // The nickname fills %2 twice, as the picture's text and as the visible name.
    QString body =
        QStringLiteral("<div class=\"feed\">\n<div class=\"who\">\n"
                       "<a id=\"author\" href=\"javascript:hybrid('othersUserInfoIndex',{destId:page.userId})\">"
                       "<img src=\"%1\" alt=\"%2的头像\"></a>\n<div>%2<small>%3</small></div>\n</div>\n")
            .arg(avatarAddress(field(post, "headimgurl")).toHtmlEscaped(), nickname,
                 timeText(field(post, "create_time")));
    if (!title.isEmpty())
        body += QStringLiteral("<h1>%1</h1>\n").arg(escaped(title));
    // The quotes are joined on after arg() and not passed through it, so a percent sign in them is
    // left alone.
    body += QStringLiteral("<div class=\"text\">%1</div>\n").arg(text) + quoted;
    // A post whose pictures stand in its text shows none again below it.
    if (!big.isEmpty() && !post.contains(QLatin1String("pictures")))
        body += QStringLiteral("<a id=\"bigImage\" href=\"javascript:hybrid('showBigImage',{imgUrl:page.picture})\">"
                               "<img class=\"pic\" src=\"%1\" alt=\"图片\"></a>\n")
                    .arg((small.isEmpty() ? big : small).toHtmlEscaped());
    // A count that is missing or not a number is written as 0. Chaining the calls is fine here
    // because a number cannot contain a placeholder.
    body += QStringLiteral("<div class=\"stats\">赞 %1 · 评论 %2</div>\n</div>\n")
                .arg(field(post, "praise_cnt").toInt())
                .arg(field(post, "comment_cnt").toInt());
    // The links name fields of the page's script object and not their values, so the keys set
    // below must match them.
    body += QStringLiteral(
        "<div class=\"actions\">\n"
        "<a id=\"comment\" href=\"javascript:hybrid('commentHotPoint',{feedId:page.feedId})\">评论</a>\n"
        "<a id=\"share\" href=\"javascript:hybrid('shareHotPoint',{title:page.shareTitle,summary:page.summary,"
        "shareUrl:location.href})\">分享</a>\n"
        "<a id=\"favourite\" href=\"javascript:hybrid('tipHotPoint',{tipcnt:'收藏成功'})\">收藏</a>\n"
        "<a id=\"holdShare\" href=\"javascript:hybrid('holdShareModify',{tuserId:page.userId})\">调仓</a>\n</div>\n");
    // The heading stands even without comments; `comments` is then the line inviting the first
    // one.
    body += QStringLiteral("<div class=\"section\">\n<h2>评论</h2>\n%1"
                           "<div class=\"links\"><a id=\"more\" href=\"javascript:hybrid('showNoMoreData')\">"
                           "查看更多评论</a></div>\n</div>\n")
                .arg(comments);
    body +=
        QStringLiteral("<div class=\"section\">\n<h2>更多</h2>\n<div class=\"links\">\n"
                       "<a id=\"article\" href=\"javascript:hybrid('goNewWebPage',{reqUrl:'article/detail?id=7'})\">"
                       "定投三年，我学到的五件事</a>\n");
    // Also shown to a viewer whose credentials were turned down, because postPage clears the name.
    if (viewer.isEmpty())
        body += QStringLiteral("<a id=\"login\" href=\"javascript:hybrid('goLogin')\">登录后参与讨论</a>\n");
    body += QStringLiteral("<a id=\"publish\" href=\"javascript:hybrid('publishHotPoint')\">发布动态</a>\n");
    // Exactly one of the two is offered: authors can delete their post, anyone else, guests
    // included, can report it.
    body += own ? QStringLiteral("<a id=\"delete\" href=\"javascript:hybrid('deleteHotPointItem')\">删除动态</a>\n")
                : QStringLiteral("<a id=\"inform\" href=\"javascript:hybrid('informHotPoint')\">举报动态</a>\n");
    body += QStringLiteral("</div>\n</div>\n");

    // "picture" holds the big image even when the page displays the small one, so tapping the
    // small one opens the big one.
    const QJsonObject script{
        {QStringLiteral("feedId"), field(post, "fid")},
        {QStringLiteral("userId"), author},
        {QStringLiteral("shareTitle"), QString(field(post, "nickname") + QStringLiteral("的动态"))},
        {QStringLiteral("summary"), summaryOf(post)},
        {QStringLiteral("picture"), big},
        {QStringLiteral("pictures"), data.pictures},
        {QStringLiteral("funds"), data.funds}};
    return SitePage::document(QStringLiteral("动态详情"), body, script);
}

Reply missingPage() {
    return SitePage::document(QStringLiteral("动态详情"),
                              QStringLiteral("<p class=\"empty\">该动态不存在或已删除</p>\n"));
}

// The pictures posted with the world's posts, by the names the server gave them.
Reply picture(PageTable::Site &site, const Request &request) {
    // Filled in by the lookup together with the content and sent as the reply's type.
    QByteArray type;
    // Takes all that follows the first slash: "uploads/a.png" asks for "a.png". An empty result
    // means there is no such picture.
    const QString file = site.world.pictures().file(request.path.section(u'/', 1), &type);
    return file.isEmpty() ? Reply::httpError(404) : Reply{200, {}, type, 0, {}, file};
}

Reply postPage(PageTable::Site &site, const Request &request) {
    const QString feedId = request.params.value(QStringLiteral("feedId"));
    if (feedId.isEmpty())
        return missingPage();
    // Only these three parameters are passed on to the inner request; a missing one goes along as
    // empty.
    QMap<QString, QString> params{{QStringLiteral("feedId"), feedId}};
    for (const char *key : {"userId", "userAuthStr"})
        params.insert(QLatin1String(key), request.params.value(QLatin1String(key)));
    // Asked within the process, without a network round trip. A body that is not a JSON object
    // gives an empty one, whose code is not "100", and so ends as the missing page.
    QJsonObject reply = QJsonDocument::fromJson(
                            site.server.answer({QStringLiteral("GET"), QStringLiteral("feed/detail"), params, {}}).body)
                            .object();
    QString viewer = params.value(QStringLiteral("userId"));
    // The reply "-1" to the request with credentials leads to one more try as a guest, so a link
    // opened with a stale pair still shows the post. The viewer is cleared first, or the page
    // would treat someone not signed in as its reader.
    if (field(reply, "code") == QLatin1String("-1")) {
        viewer.clear();
        reply = QJsonDocument::fromJson(site.server
                                            .answer({QStringLiteral("GET"),
                                                     QStringLiteral("feed/detail"),
                                                     {{QStringLiteral("feedId"), feedId}},
                                                     {}})
                                            .body)
                    .object();
    }
    // Judges whichever reply came last, the first one or the guest's.
    if (field(reply, "code") != QLatin1String("100"))
        return missingPage();
    return feedPage(reply.value(QLatin1String("data")).toObject().value(QLatin1String("result")).toObject(), viewer);
}

// The picture path ends in a slash because the file's name follows it.
const PageTable::Page<PageTable::Site> Pages[] = {
    {"uploads/", picture},
    {"dynamic/index", postPage},
};

} // namespace

// The site object holds the server and the world by reference, so both must outlive the installed
// pages.
void installFeedPage(DevHttp &server, DevWorld &world) {
    PageTable::install(server, std::make_shared<PageTable::Site>(PageTable::Site{server, world}), Pages);
}
