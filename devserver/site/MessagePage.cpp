/*
 * Shows a user what others did to them, or asks the viewer to sign in. The request's sign-in is
 * first tried on the server's own message API, and only the reply's code decides which page is
 * made. The rows themselves come straight from the world's notices, not from that reply.
 */
#include "devserver/site/MessagePage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

Reply signInPage() {
    return SitePage::document(
        QStringLiteral("消息中心"),
        QStringLiteral("<div class=\"section\">\n<h2>我的消息</h2>\n<p class=\"empty\">登录后查看消息</p>\n"
                       "<div class=\"links\"><a id=\"login\" href=\"%1\">登录</a></div>\n</div>\n")
            .arg(SitePage::hybridLink(QStringLiteral("goLogin"))));
}

Reply messagePage(const DevWorld &world, const QString &userId) {
    const QList<DevMessages::Notice> notices = DevMessages::notices(world, userId);
    // The user ids that the links name by index, handed to the page as "people".
    QJsonArray people;
    QString rows;
    for (qsizetype n = 0; n < notices.size(); ++n) {
        const DevMessages::Notice &notice = notices.at(n);
        QString link;
        if (!notice.post.isEmpty()) {
            link = QStringLiteral("thirdPartCallBack://dyname?feedId=%1&fuserId=%2").arg(notice.post, notice.author);
        } else {
            // A follow opens the follower; another notice without a post opens the user's own
            // page. The test compares display text, so it must stay equal to the wording the
            // notices carry.
            const QString person = notice.what == QStringLiteral("关注了你") ? notice.actor : userId;
            // The index is the list's size before the append below: the first such notice reads
            // page.people[0], the next page.people[1]. Appending first would shift each link by
            // one.
            link = SitePage::hybridLink(QStringLiteral("othersUserInfoIndex"),
                                        QStringLiteral("{destId:page.people[%1]}").arg(people.size()));
            people.append(person);
        }
        // A linked fund reads by its name, without the editors' marks around it.
        static const QRegularExpression fundMark(QStringLiteral("\\$([^$]+)\\$"));
        // "$ABC$ rose" becomes "ABC rose". The marks go before the text is cut to 40 characters,
        // so a cut cannot leave half a pair.
        const QString text = SitePage::plainText(notice.text).replace(fundMark, QStringLiteral("\\1")).simplified();
        rows +=
            QStringLiteral("<a class=\"notice\" id=\"notice%1\" href=\"%2\"><b>%3</b>%4%5<br><small>%6</small></a>\n")
                .arg(QString::number(n), link.toHtmlEscaped(), SitePage::escaped(notice.nickname), notice.what,
                     text.isEmpty() ? QString() : QStringLiteral("：") + SitePage::escaped(text.left(40)),
                     SitePage::timeText(notice.time, QStringLiteral("MM-dd HH:mm")));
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

// The page belongs to the user whose sign-in the API accepts.
Reply messages(PageTable::Site &site, const Request &request) {
    // One row is enough to ask for, since the list in the reply is not read.
    const QMap<QString, QString> params{
        {QStringLiteral("userId"), request.params.value(QStringLiteral("userId"))},
        {QStringLiteral("userAuthStr"), request.params.value(QStringLiteral("userAuthStr"))},
        {QStringLiteral("type"), QStringLiteral("0")},
        {QStringLiteral("page"), QStringLiteral("1")},
        {QStringLiteral("pageSize"), QStringLiteral("1")}};
    // A body that is not JSON gives an empty object, whose code is not "100", so it leads to the
    // sign-in page as well.
    const QJsonObject reply =
        QJsonDocument::fromJson(
            site.server.answer({QStringLiteral("GET"), QStringLiteral("message/list"), params, {}}).body)
            .object();
    if (reply.value(QLatin1String("code")).toString() != QLatin1String("100"))
        return signInPage();
    return messagePage(site.world, params.value(QStringLiteral("userId")));
}

const PageTable::Page<PageTable::Site> Pages[] = {
    {"message/index", messages},
};

} // namespace

void installMessagePage(DevHttp &server, DevWorld &world) {
    PageTable::install(server, std::make_shared<PageTable::Site>(PageTable::Site{server, world}), Pages);
}
