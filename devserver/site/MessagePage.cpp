#include "devserver/site/MessagePage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using JsonField::field;

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// Each kind of notice: who did what to which of the user's items, when, the text they wrote and the post it opens
// ("post", empty for a follow or a question, which open the doer's or the user's own page).
const char *const Notices = R"(
SELECT comments.user_id AS actor, '评论了你的动态' AS what, comments.created AS time, comments.content AS text,
    feeds.fid AS post, feeds.user_id AS author
    FROM comments JOIN feeds ON feeds.fid = comments.target
    WHERE feeds.user_id = :user AND comments.user_id <> :user AND NOT feeds.deleted
UNION ALL
SELECT replies.user_id, '回复了你的评论', replies.created, replies.content, feeds.fid, feeds.user_id
    FROM comments AS replies JOIN comments AS mine
        ON (replies.target = CAST(mine.cid AS TEXT) OR replies.reply_to = CAST(mine.cid AS TEXT))
    JOIN feeds ON feeds.fid = mine.target
    WHERE mine.user_id = :user AND replies.user_id <> :user AND NOT feeds.deleted
UNION ALL
SELECT praises.user_id, '赞了你的动态', praises.created, '', feeds.fid, feeds.user_id
    FROM praises JOIN feeds ON feeds.fid = praises.item
    WHERE feeds.user_id = :user AND praises.user_id <> :user AND NOT feeds.deleted
UNION ALL
SELECT praises.user_id, '赞了你的评论', praises.created, '', feeds.fid, feeds.user_id
    FROM praises JOIN comments AS mine ON CAST(mine.cid AS TEXT) = praises.item
    JOIN feeds ON feeds.fid = mine.target
    WHERE mine.user_id = :user AND praises.user_id <> :user AND NOT feeds.deleted
UNION ALL
SELECT follower, '关注了你', created, '', '', '' FROM follows WHERE followee = :user
UNION ALL
SELECT asker, '向你提问', created, text, '', '' FROM questions WHERE asked = :user AND asker <> :user
)";

Reply signInPage() {
    return SitePage::document(
        QStringLiteral("消息中心"),
        QStringLiteral("<div class=\"section\">\n<h2>我的消息</h2>\n<p class=\"empty\">登录后查看消息</p>\n"
                       "<div class=\"links\"><a id=\"login\" href=\"%1\">登录</a></div>\n</div>\n")
            .arg(SitePage::hybridLink(QStringLiteral("goLogin"))));
}

Reply messagePage(const DevWorld &world, const QString &userId) {
    const QList<QJsonObject> notices = world.rows(
        QStringLiteral("SELECT notices.*, users.nickname FROM (%1) AS notices JOIN users ON users.id = notices.actor "
                       "ORDER BY time DESC")
            .arg(QString::fromUtf8(Notices))
            .replace(QLatin1String(":user"), QLatin1String("?1")),
        {userId});
    QJsonArray people;
    QString rows;
    for (qsizetype n = 0; n < notices.size(); ++n) {
        const QJsonObject &notice = notices.at(n);
        QString link;
        if (!field(notice, "post").isEmpty()) {
            link = QStringLiteral("thirdPartCallBack://dyname?feedId=%1&fuserId=%2")
                       .arg(field(notice, "post"), field(notice, "author"));
        } else {
            const QString person =
                field(notice, "what") == QStringLiteral("关注了你") ? field(notice, "actor") : userId;
            link = SitePage::hybridLink(QStringLiteral("othersUserInfoIndex"),
                                        QStringLiteral("{destId:page.people[%1]}").arg(people.size()));
            people.append(person);
        }
        // A linked fund reads by its name, without the editors' marks around it.
        static const QRegularExpression fundMark(QStringLiteral("\\$([^$]+)\\$"));
        const QString text =
            SitePage::plainText(field(notice, "text")).replace(fundMark, QStringLiteral("\\1")).simplified();
        rows +=
            QStringLiteral("<a class=\"notice\" id=\"notice%1\" href=\"%2\"><b>%3</b>%4%5<br><small>%6</small></a>\n")
                .arg(QString::number(n), link.toHtmlEscaped(), SitePage::escaped(field(notice, "nickname")),
                     field(notice, "what"),
                     text.isEmpty() ? QString() : QStringLiteral("：") + SitePage::escaped(text.left(40)),
                     SitePage::timeText(JsonField::integer(notice, "time"), QStringLiteral("MM-dd HH:mm")));
    }
    if (rows.isEmpty())
        rows = QStringLiteral("<p class=\"empty\">暂无消息</p>\n");
    return SitePage::document(
        QStringLiteral("消息中心"),
        QStringLiteral("<div class=\"section\">\n<h2>我的消息</h2>\n<div class=\"links\">\n%1</div>\n</div>\n"
                       "<script>setTimeout(function () { statistic('orvexStatisticMessageList'); }, 0);</script>\n")
            .arg(rows),
        {{QStringLiteral("people"), people}});
}

} // namespace

void installMessagePage(DevHttp &server, DevWorld &world) {
    server.page(QStringLiteral("message/index"), [&server, &world](const Request &request) {
        // The page belongs to the user whose sign-in the API accepts.
        const QMap<QString, QString> params{
            {QStringLiteral("userId"), request.params.value(QStringLiteral("userId"))},
            {QStringLiteral("userAuthStr"), request.params.value(QStringLiteral("userAuthStr"))},
            {QStringLiteral("type"), QStringLiteral("0")},
            {QStringLiteral("page"), QStringLiteral("1")},
            {QStringLiteral("pageSize"), QStringLiteral("1")}};
        const QJsonObject reply =
            QJsonDocument::fromJson(
                server.answer({QStringLiteral("GET"), QStringLiteral("message/list"), params, {}}).body)
                .object();
        if (reply.value(QLatin1String("code")).toString() != QLatin1String("100"))
            return signInPage();
        return messagePage(world, params.value(QStringLiteral("userId")));
    });
}
