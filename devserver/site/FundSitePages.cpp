/*
 * Builds four HTML pages about one fund from the world's data at the time of the request. A table
 * row ties each path to a small wrapper, which takes the codes from the address and calls the
 * function that makes the page. That function looks up the fund or manager first and answers a
 * short "does not exist" page when there is none. The wrappers share one context, so the summaries
 * and peer figures handed over at installation serve later requests too. Values for the app's
 * links travel beside the HTML as named page data.
 */
#include "devserver/site/FundSitePages.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SiteFunds.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/FundLists.h"
#include "devserver/world/FundPeers.h"
#include "devserver/world/FundProfile.h"
#include "devserver/world/FundSummaries.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// The caller passes its own title, so a request for an unknown fund still reads as the page that
// was asked for.
Reply missing(const QString &title) {
    return SitePage::document(title, QStringLiteral("<p class=\"empty\">该基金不存在</p>\n"));
}

// The day is taken from the world's time through the trading calendar, so a manager's years are
// counted to the world's date.
QDate today(const DevWorld &world) {
    return TradingCalendar::dayOf(world.now());
}

// The guaranteed fund: its figures, its purchase, and the posts about it, each opening its page, the latest open to
// a comment.
Reply guaranteed(const DevWorld &world, FundSummaries &summaries, const QString &code) {
    const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(world, code);
    if (!fund)
        return missing(QStringLiteral("保本基金"));
    const QStringList labels = DevFundFacts::labels(world, code);
    // At most three posts. The first is also the one the comment link answers, so the order of
    // this list matters.
    const QList<DevFeeds::Brief> posts = DevFeeds::latestAbout(world, code, 3);
    QString related;
    for (const DevFeeds::Brief &post : posts) {
        // A post without a title is shown by its text. White space is collapsed before the cut, so
        // line breaks and runs of spaces do not use up the 30 characters.
        const QString title =
            post.title.isEmpty() ? SitePage::plainText(post.content).simplified().left(30) : post.title;
        // The ampersand in the inner pattern is already escaped, because the link goes straight
        // into an attribute. The values go in by one arg call, so "%1" inside a nickname or title
        // is not taken for a placeholder.
        related +=
            QStringLiteral("<a href=\"%1\">%2：%3</a>\n")
                .arg(QStringLiteral("thirdPartCallBack://dyname?feedId=%1&amp;fuserId=%2").arg(post.fid, post.userId),
                     SitePage::escaped(post.nickname), SitePage::escaped(title));
    }
    QString actions = QStringLiteral("<a id=\"buy\" href=\"%1\">立即购买</a>\n")
                          .arg(SitePage::hybridLink(QStringLiteral("buyFundInput"), QStringLiteral("page.buy")));
    // Commenting needs a post to answer, so the link is added only when the list has one.
    if (!posts.isEmpty())
        actions +=
            QStringLiteral("<a id=\"comment\" href=\"%1\">发表评论</a>\n")
                .arg(SitePage::hybridLink(QStringLiteral("commentHotPoint"), QStringLiteral("{feedId:page.post}")));
    const QString body =
        QStringLiteral(
            "<div class=\"banner\"><h1>%1</h1><p>%2</p></div>\n"
            "<div class=\"section\"><h2>产品亮点</h2>\n"
            "<div class=\"row\"><div class=\"name\">单位净值<small>%3</small></div><div class=\"rate\">%4</div></div>\n"
            "<div class=\"row\"><div class=\"name\">近一月</div><div class=\"rate\">%5%</div></div>\n"
            "<div class=\"row\"><div class=\"name\">成立以来最大回撤</div><div class=\"rate\">%6%</div></div>\n"
            "<div class=\"links\">\n%7</div>\n</div>\n"
            "<div class=\"section\"><h2>相关动态</h2>\n<div class=\"links\">\n%8</div>\n</div>\n")
            .arg(SitePage::escaped(fund->name), SitePage::escaped(labels.join(QStringLiteral(" · "))),
                 fund->netDay.toString(Qt::ISODate), fund->net, FundHistory(world, code).rise(1),
                 summaries.of(code).maxDrawdown, actions,
                 related.isEmpty() ? QStringLiteral("<p class=\"empty\">暂无动态</p>\n") : related);
    // The keys must match what the links above name: page.buy is the fund to purchase, page.post
    // the post to comment on. With no posts the value is an empty string that no link reads, and
    // first() is not called on an empty list.
    return SitePage::document(
        QStringLiteral("保本基金"), body,
        {{QStringLiteral("buy"), QJsonObject{{QStringLiteral("fundCode"), code},
                                             {QStringLiteral("fundName"), fund->name},
                                             {QStringLiteral("fund_money_type"), fund->moneyType}}},
         {QStringLiteral("post"), posts.isEmpty() ? QString() : posts.first().fid}});
}

// The fund's company: how many funds it runs in the world and their size, and the largest of them.
Reply company(const DevWorld &world, const QString &code) {
    const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(world, code);
    if (!fund)
        return missing(QStringLiteral("基金公司"));
    const QString name = fund->company;
    // The count and scale cover what companySize finds, while the rows below stop at ten, so the
    // count can exceed the rows.
    const FundLists::CompanySize size = FundLists::companySize(world, name);
    SiteFunds funds(world);
    int n = 0;
    // The test sees n before it is raised and arg sees it after: the first row is named "fund",
    // the second "fund2", the third "fund3".
    for (const QString &largest : FundLists::largestOf(world, name, 10))
        funds.addRow(largest, n++ ? QStringLiteral("fund%1").arg(n) : QStringLiteral("fund"), false);
    const QString body =
        QStringLiteral("<div class=\"article\">\n<h1>%1</h1>\n<div class=\"meta\">旗下基金 %2 只 · 管理规模 %3</div>\n"
                       "</div>\n<div class=\"section\"><h2>旗下基金</h2>\n%4</div>\n")
            .arg(SitePage::escaped(name), QString::number(size.funds), FundProfile::scaleText(size.scale),
                 funds.takeHtml());
    return SitePage::document(QStringLiteral("基金公司"), body, {{QStringLiteral("funds"), funds.funds()}});
}

// A manager of the fund: their years in the trade, the funds they run and their story.
Reply manager(const DevWorld &world, const QString &code, const QString &id) {
    const std::optional<DevCatalogue::Manager> person = DevCatalogue::manager(world, code, id);
    if (!person)
        return SitePage::document(QStringLiteral("基金经理"),
                                  QStringLiteral("<p class=\"empty\">该基金经理不存在</p>\n"));
    SiteFunds funds(world);
    // Numbers the rows and, after the loop, is the count of current funds in the heading.
    int n = 0;
    for (const QString &run : FundLists::runBy(world, id))
        funds.addRow(run, n++ ? QStringLiteral("fund%1").arg(n) : QStringLiteral("fund"), false);
    // Whole years, rounded down: 3000 days / 365.25 is 8.2 and reads 8. The page shows at least 1,
    // so a career of 200 days does not read as 0 years.
    const int years = int(person->career.daysTo(today(world)) / 365.25);
    const QString body =
        QStringLiteral("<div class=\"article\">\n<h1>%1</h1>\n<div class=\"meta\">从业 %2 年 · 现任基金 %3 只</div>\n"
                       "<p>%4</p>\n</div>\n<div class=\"section\"><h2>现任基金</h2>\n%5</div>\n")
            .arg(SitePage::escaped(person->name), QString::number(qMax(1, years)), QString::number(n),
                 SitePage::escaped(person->resume), funds.takeHtml());
    return SitePage::document(QStringLiteral("基金经理"), body, {{QStringLiteral("funds"), funds.funds()}});
}

// The fund's evaluation against the funds of its type: how high it rose, how little it fell and how often its
// months rose, each a score from 60 to 100 by its place among them.
Reply score(const DevWorld &world, FundPeers &peers, const QString &code) {
    const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(world, code);
    // A money fund is answered like an unknown one, before any peer figures are asked for.
    if (!fund || fund->isMoneyFund())
        return missing(QStringLiteral("基金测评"));
    QList<double> rises;
    QList<double> falls;
    QList<double> chances;
    double ownRise = 0;
    double ownFall = 0;
    double ownChance = 0;
    // The three lists grow together, one entry for each peer, and the fund's own figures are
    // copied from them on the way, so they are compared in the same sign and unit.
    for (const FundPeers::Figures &peer : peers.ofType(fund->type)) {
        rises.append(peer.yearIncome.toDouble());
        // Negated so that the larger number is the better one in all three lists: a drawdown of 5
        // becomes -5 and ranks above one of 20, which becomes -20.
        falls.append(-peer.maxDrawdown.toDouble());
        chances.append(peer.monthRiseChance.toDouble());
        if (peer.code == code) {
            ownRise = rises.last();
            ownFall = falls.last();
            ownChance = chances.last();
        }
    }
    // With five funds and three of them below this one, the score is 60 + int(40 * 3 / 4) = 90;
    // the lowest gets 60 and a sole best 100. Equal figures do not count as below, so equal funds
    // share a score. The divisor leaves out the fund itself and is held at 1 or more, so a type
    // with a single fund scores 60 instead of dividing by zero.
    const auto mark = [](double own, const QList<double> &all) {
        const auto below = std::count_if(all.begin(), all.end(), [own](double other) { return other < own; });
        return 60 + int(40.0 * double(below) / double(qMax<qsizetype>(1, all.size() - 1)));
    };
    const int income = mark(ownRise, rises);
    const int safety = mark(ownFall, falls);
    const int picking = mark(ownChance, chances);
    // The total is the mean of the three scores, and the added 1 rounds it to the nearest whole:
    // 90, 85 and 70 make 245, and 246 / 3 gives 82 where 245 / 3 would give 81.
    const QString body =
        QStringLiteral(
            "<div class=\"banner\"><h1>基金测评 %1 分</h1><p>%2：收益能力、抗风险能力与选股能力的综合评分</p></div>\n"
            "<div class=\"section\"><h2>分项得分</h2>\n"
            "<div class=\"row\"><div class=\"name\">收益能力</div><div class=\"rate\">%3</div></div>\n"
            "<div class=\"row\"><div class=\"name\">抗风险能力</div><div class=\"rate\">%4</div></div>\n"
            "<div class=\"row\"><div class=\"name\">选股能力</div><div class=\"rate\">%5</div></div>\n</div>\n")
            .arg(QString::number((income + safety + picking + 1) / 3), SitePage::escaped(fund->name),
                 QString::number(income), QString::number(safety), QString::number(picking));
    return SitePage::document(QStringLiteral("基金测评"), body);
}

// The fund pages read the world and the figures kept between them.
struct FundPages {
    // Held by reference, so the world must outlive the handlers that use it.
    DevWorld &world;
    std::shared_ptr<FundSummaries> summaries;
    std::shared_ptr<FundPeers> peers;
};

// This page's address names the fund by "code"; the other three use "fCode".
Reply guaranteedPage(FundPages &pages, const Request &request) {
    return guaranteed(pages.world, *pages.summaries, request.params.value(QStringLiteral("code")));
}

Reply companyPage(FundPages &pages, const Request &request) {
    return company(pages.world, request.params.value(QStringLiteral("fCode")));
}

Reply managerPage(FundPages &pages, const Request &request) {
    return manager(pages.world, request.params.value(QStringLiteral("fCode")),
                   request.params.value(QStringLiteral("personCode")));
}

// Pages run in the routes' turn, one at a time, as the peers' figures kept between them ask.
Reply scorePage(FundPages &pages, const Request &request) {
    return score(pages.world, *pages.peers, request.params.value(QStringLiteral("fCode")));
}

// A new page needs a row here and a function of the same signature; install takes the row count
// from the array's type.
const PageTable::Page<FundPages> Pages[] = {
    {"guarantee/GuaraFundDetail.html", guaranteedPage},
    {"fundinfo/company", companyPage},
    {"fundinfo/manager", managerPage},
    {"wx/FundScore", scorePage},
};

} // namespace

// The handlers each hold a share of one FundPages, which keeps the summaries and peers alive as
// long as they do.
void installFundSitePages(DevHttp &server, DevWorld &world, const std::shared_ptr<FundSummaries> &summaries,
                          const std::shared_ptr<FundPeers> &peers) {
    PageTable::install(server, std::make_shared<FundPages>(FundPages{world, summaries, peers}), Pages);
}
