/*
 * Serves the site's fund recommendation pages: a landing page and the list pages it links to. A
 * handler gets fund codes from the world, or for the themes from the server's own API, feeds them
 * in display order to a fresh SiteFunds, and wraps the markup it takes back in a page together
 * with the arrays the rows' links index. Those arrays fill as rows are added, so they are read
 * only once the rows are in. The table at the end ties each path to its handler.
 */
#include "devserver/site/WhatToBuyPage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SiteFunds.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundLists.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// A tile records its event, then opens its page of the site.
QString tile(const QString &id, const QString &event, int page, const QString &colour, const QString &mark,
             const QString &title) {
    // The page number is the tile's place in the page's tiles array: 1 gives the argument
    // {reqUrl:page.tiles[1]}, which the script evaluates when the link is followed, so the address
    // itself stays out of the markup.
    return QStringLiteral("<a class=\"tile\" id=\"%1\" href=\"%2\"><b style=\"background:%3\">%4</b>%5</a>\n")
        .arg(id,
             SitePage::statisticLink(event, SitePage::hybridLink(QStringLiteral("goNewWebPage"),
                                                                 QStringLiteral("{reqUrl:page.tiles[%1]}").arg(page))),
             colour, mark, title);
}

Reply whatToBuy(PageTable::Site &site, const Request &) {
    const DevWorld &world = site.world;
    // One collector serves both sections, so the data indexes run on: after six featured rows the
    // guaranteed fund is page.funds[6].
    SiteFunds funds(world);
    // Goes up for a code the catalogue lacks as well, so the row ids may skip a number where the
    // data indexes do not.
    int n = 0;
    for (const QJsonValue &code :
         world.reference(QStringLiteral("whatToBuy")).toObject().value(QLatin1String("featured")).toArray())
        funds.addRow(code.toString(), QStringLiteral("fund%1").arg(++n));
    // Taken before the guaranteed fund's row is added, which would otherwise land in the featured
    // section.
    const QString featured = funds.takeHtml();
    const QStringList guaranteed = FundLists::guaranteed(world);
    // Only the first guaranteed fund is shown, without a buy button. When there is none, the
    // section keeps just the link to its theme page.
    if (!guaranteed.isEmpty())
        funds.addRow(guaranteed.first(), QStringLiteral("reservedDetail"), false);
    // The order matters: the four tiles below name these addresses by position, 0 to 3, and the
    // guaranteed section's theme link names position 4.
    const QJsonArray tiles{QStringLiteral("Recommend/rank?risk=high"), QStringLiteral("Recommend/rank?risk=middle"),
                           QStringLiteral("Recommend/newfund"), QStringLiteral("Recommend/theme"),
                           QStringLiteral("Recommend/guaranteed")};
    const QString body =
        QStringLiteral("<div class=\"banner\"><h1>今天买什么</h1><p>按风险偏好为你挑选的基金</p></div>\n"
                       "<div class=\"tiles\">\n%1%2%3%4</div>\n"
                       "<div class=\"section\">\n<h2>精选基金<span>近一年收益</span></h2>\n%5</div>\n"
                       "<div class=\"section\">\n<h2>保本专区<span>到期保本</span></h2>\n"
                       "<div class=\"row\"><a class=\"name\" id=\"reservedTheme\" href=\"%6\">保本基金专题"
                       "<small>本金安全 · 稳健增值</small></a></div>\n%7</div>\n"
                       "<p class=\"note\">基金有风险，投资需谨慎。过往业绩不代表未来表现。</p>\n"
                       "<script>setTimeout(function () { statistic('showBuyWhat'); }, 0);</script>\n")
            .arg(tile(QStringLiteral("riskHigh"), QStringLiteral("clickRiskHeighLevelRank"), 0,
                      QStringLiteral("#ef443d"), QStringLiteral("高"), QStringLiteral("高风险排行")),
                 tile(QStringLiteral("riskMiddle"), QStringLiteral("clickRiskMiddleLevelRank"), 1,
                      QStringLiteral("#fb9402"), QStringLiteral("中"), QStringLiteral("稳健排行")),
                 tile(QStringLiteral("newRelease"), QStringLiteral("clickNewReleaseFund"), 2, QStringLiteral("#53a3ed"),
                      QStringLiteral("新"), QStringLiteral("新发基金")),
                 tile(QStringLiteral("theme"), QStringLiteral("clickInvestmentTheme"), 3, QStringLiteral("#19ac2a"),
                      QStringLiteral("题"), QStringLiteral("投资主题")),
                 featured,
                 SitePage::statisticLink(
                     QStringLiteral("clickReservedFundTheme"),
                     SitePage::hybridLink(QStringLiteral("goNewWebPage"), QStringLiteral("{reqUrl:page.tiles[4]}"))),
                 funds.takeHtml());
    // Both arrays are complete by now, as the rows of both sections have been added.
    return SitePage::document(QStringLiteral("买什么"), body,
                              {{QStringLiteral("funds"), funds.funds()},
                               {QStringLiteral("buys"), funds.buys()},
                               {QStringLiteral("tiles"), tiles}});
}

// A list page of funds under its title.
Reply fundList(const QString &title, const QString &caption, SiteFunds &funds) {
    // This empties the collector's markup but not its arrays, which the rows' links still need
    // below.
    QString rows = funds.takeHtml();
    // Also the case when codes were given but the catalogue knows none of them.
    if (rows.isEmpty())
        rows = QStringLiteral("<p class=\"empty\">暂无数据</p>\n");
    // The title stands unescaped in the heading, so callers pass fixed text without markup
    // characters.
    return SitePage::document(
        title,
        QStringLiteral("<div class=\"section\">\n<h2>%1<span>%2</span></h2>\n%3</div>\n").arg(title, caption, rows),
        {{QStringLiteral("funds"), funds.funds()}, {QStringLiteral("buys"), funds.buys()}});
}

// How many funds the ranked and newest lists ask for; the guaranteed list passes no such number.
constexpr int Listed = 20;

// The ordinary funds of a risk band, by their year's rise.
Reply ranked(PageTable::Site &site, const Request &request) {
    // Every other value, and a missing parameter, gives the steadier ranking.
    const bool high = request.params.value(QStringLiteral("risk")) == QLatin1String("high");
    SiteFunds funds(site.world);
    int n = 0;
    // The band asked for is 4 and 5 for high, 2 and 3 otherwise.
    for (const QString &code : FundLists::ranked(site.world, high ? 4 : 2, high ? 5 : 3, Listed))
        funds.addRow(code, QStringLiteral("fund%1").arg(++n));
    return fundList(high ? QStringLiteral("高风险排行") : QStringLiteral("稳健排行"), QStringLiteral("近一年收益"),
                    funds);
}

// The funds founded last, with their founding days.
Reply newest(PageTable::Site &site, const Request &) {
    SiteFunds funds(site.world);
    int n = 0;
    // This form of addRow shows the founding day where other lists show the year's rise, and
    // offers no buy button, so the buys array stays empty on this page.
    for (const FundLists::Founded &fund : FundLists::newest(site.world, Listed))
        funds.addRow(fund.code, QStringLiteral("fund%1").arg(++n), fund.founded.toString(Qt::ISODate),
                     QStringLiteral("成立日期"));
    return fundList(QStringLiteral("新发基金"), QStringLiteral("最近成立"), funds);
}

Reply guaranteedFunds(PageTable::Site &site, const Request &) {
    SiteFunds funds(site.world);
    int n = 0;
    // Unlike the landing page's single guaranteed fund, these rows keep the default and offer a
    // buy button.
    for (const QString &code : FundLists::guaranteed(site.world))
        funds.addRow(code, QStringLiteral("fund%1").arg(++n));
    return fundList(QStringLiteral("保本基金专题"), QStringLiteral("到期保本"), funds);
}

// Each theme with its best funds over the year, as the subject list groups them.
Reply themes(PageTable::Site &site, const Request &) {
    // The request is answered inside the process, with the first page of 50 asked for. A body that
    // is not a JSON object parses to an empty one, and the page then has no sections.
    const QJsonObject reply = QJsonDocument::fromJson(site.server
                                                          .answer({QStringLiteral("GET"),
                                                                   QStringLiteral("fundInfo/fundList"),
                                                                   {{QStringLiteral("page"), QStringLiteral("1")},
                                                                    {QStringLiteral("pageSize"), QStringLiteral("50")}},
                                                                   {}})
                                                          .body)
                                  .object();
    SiteFunds funds(site.world);
    QString sections;
    // Counted across all the themes, so a fund listed under two of them gets two rows whose ids
    // differ.
    int n = 0;
    for (const QJsonValue &value :
         reply.value(QLatin1String("data")).toObject().value(QLatin1String("result")).toArray()) {
        const QJsonObject subject = value.toObject();
        for (const QJsonValue &fund : subject.value(QLatin1String("fundList")).toArray())
            funds.addRow(fund.toObject().value(QLatin1String("fund_code")).toString(),
                         QStringLiteral("fund%1").arg(++n), false);
        // Taking the markup in each turn keeps a theme's rows in its own section, while the data
        // indexes run on: after a first theme of three rows, the second starts at page.funds[3]. A
        // theme without known funds still shows its heading.
        sections +=
            QStringLiteral("<div class=\"section\">\n<h2>%1<span>近一年收益</span></h2>\n%2</div>\n")
                .arg(SitePage::escaped(subject.value(QLatin1String("subject_name")).toString()), funds.takeHtml());
    }
    // No row here has a buy button, so no link names page.buys and the array is left out.
    return SitePage::document(QStringLiteral("投资主题"), sections, {{QStringLiteral("funds"), funds.funds()}});
}

// The query is no part of a path: both ranking tiles reach the same handler, which reads the risk
// itself.
const PageTable::Page<PageTable::Site> Pages[] = {
    {"Recommend/index", whatToBuy}, {"Recommend/rank", ranked},
    {"Recommend/newfund", newest},  {"Recommend/guaranteed", guaranteedFunds},
    {"Recommend/theme", themes},
};

} // namespace

// One Site is made for all the pages and held by a shared pointer, so it outlives this call for
// the handlers that use it.
void installWhatToBuyPages(DevHttp &server, DevWorld &world) {
    PageTable::install(server, std::make_shared<PageTable::Site>(PageTable::Site{server, world}), Pages);
}
