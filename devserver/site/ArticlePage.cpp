/*
 * Builds the HTML page of one article from the world's reference data. The id is looked up,
 * paragraphs and fund rows are written as HTML, and links that call the app are added below them.
 * The data those links use travels beside the HTML as the page's script object. An unknown id
 * still gives a page, with a line saying that there is no such article.
 */
#include "devserver/site/ArticlePage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SiteFunds.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// Every article shares the page's title.
const QString Title = QStringLiteral("投资笔记");

// Searches from the start, so the first of two articles with one id wins. No match gives an empty
// object, which the caller takes as missing.
QJsonObject article(const DevWorld &world, const QString &id) {
    for (const QJsonValue &value : world.reference(QStringLiteral("articles")).toArray()) {
        if (value.toObject().value(QLatin1String("id")).toString() == id)
            return value.toObject();
    }
    return {};
}

Reply articlePage(PageTable::Site &site, const Request &request) {
    const QJsonObject shown = article(site.world, request.params.value(QStringLiteral("id")));
    if (shown.isEmpty())
        return SitePage::document(Title, QStringLiteral("<p class=\"empty\">该文章不存在</p>\n"));
    const QString title = shown.value(QLatin1String("title")).toString();
    QString paragraphs;
    for (const QJsonValue &paragraph : shown.value(QLatin1String("body")).toArray())
        paragraphs += QStringLiteral("<p>%1</p>\n").arg(SitePage::escaped(paragraph.toString()));
    SiteFunds funds(site.world);
    // Numbers the rows' ids from the second on: at the first fund n++ yields 0 and the id is
    // "fund", at the next it yields 1 and leaves n at 2, so the id is "fund2".
    int n = 0;
    for (const QJsonValue &code : shown.value(QLatin1String("funds")).toArray())
        funds.addRow(code.toString(), n++ ? QStringLiteral("fund%1").arg(n) : QStringLiteral("fund"));
    const QString named = funds.takeHtml();
    const bool guest =
        request.params.contains(QStringLiteral("userId")) && request.params.value(QStringLiteral("userId")).isEmpty();
    // All four values go into one arg() call, so a "%1" typed in a title or paragraph stays text
    // and is not replaced by a later value.
    QString body =
        QStringLiteral("<div class=\"article\">\n<h1>%1</h1>\n<div class=\"meta\">%2 · %3</div>\n%4</div>\n")
            .arg(SitePage::escaped(title), SitePage::escaped(shown.value(QLatin1String("category")).toString()),
                 SitePage::escaped(shown.value(QLatin1String("added")).toString()), paragraphs);
    if (!named.isEmpty())
        body += QStringLiteral("<div class=\"section\">\n<h2>文中提到的基金</h2>\n%1</div>\n").arg(named);
    // The summary is read from page.title when the link is used, so the script object below must
    // keep its "title".
    body += QStringLiteral("<div class=\"actions\">\n<a id=\"share\" href=\"%1\">分享</a>\n")
                .arg(SitePage::hybridLink(QStringLiteral("shareHotPoint"),
                                          QStringLiteral("{title:'',summary:page.title,shareUrl:location.href}")));
    if (guest)
        body += QStringLiteral("<a id=\"login\" href=\"%1\">登录</a>\n")
                    .arg(SitePage::hybridLink(QStringLiteral("goLogin")));
    body += QStringLiteral("</div>\n");
    return SitePage::document(Title, body,
                              {{QStringLiteral("title"), title},
                               {QStringLiteral("funds"), funds.funds()},
                               {QStringLiteral("buys"), funds.buys()}});
}

const PageTable::Page<PageTable::Site> Pages[] = {
    {"article/detail", articlePage},
};

} // namespace

void installArticlePage(DevHttp &server, DevWorld &world) {
    PageTable::install(server, std::make_shared<PageTable::Site>(PageTable::Site{server, world}), Pages);
}
