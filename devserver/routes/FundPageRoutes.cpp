/*
 * Answers the requests behind a single fund's pages. Each handler resolves the fund code first and
 * replies with the same failure when the world does not know it; otherwise it builds a short-lived
 * FundProfile or FundHistory for that code and passes the result to FundWire, which writes the
 * JSON. The handlers share one FundPages object and do not write to it themselves, so they need no
 * order among them. Profiles also take the shared peers, and the detail page alone reads the feeds
 * and the accounts.
 */
#include "devserver/routes/FundPageRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/FundWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWatchLists.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/FundPeers.h"
#include "devserver/world/FundProfile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// What the handlers share, built once at installation. The world is held by reference, so it must
// outlive the server's routes; accounts and peers are kept alive by their shared pointers.
struct FundPages {
    DevWorld &world;
    std::shared_ptr<DevAccounts> accounts;
    DevFeeds feeds;
    std::shared_ptr<FundPeers> peers;
};

Reply unknownFund() {
    return Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
}

// The fund the request names under `key`, if the world knows it.
std::optional<QString> knownFund(const DevWorld &world, const Request &request, const char *key) {
    // A missing parameter reads as an empty code and meets the same exists() test as a wrong one.
    // The key is an argument because the routes do not agree on its name.
    const QString code = request.params.value(QLatin1String(key));
    if (!DevCatalogue::exists(world, code))
        return std::nullopt;
    return code;
}

// Only the viewer may learn what they watch; anyone else reads it as not watched.
bool watching(DevWorld &world, DevAccounts &accounts, const Request &request, const QString &code) {
    // A null account means the request is not signed in as anyone; the test on it comes first so
    // that the user id is not read through a null pointer.
    const DevAccounts::Account *viewer = SignedIn::account(accounts, request);
    return viewer && DevWatchLists::watches(world, viewer->user.value(QStringLiteral("userId")).toString(),
                                            DevWatchLists::Kind::Fund, code);
}

// The span of a chart, sent by the app as changeDate. Text that is not a whole number becomes 0
// and goes to the history as such.
int months(const Request &request) {
    return DevNumber::wholeOr(request.params.value(QStringLiteral("changeDate")), 0);
}

// The detail page's header, its market phases, its opening month and the holdings it is sent along.
Reply fundPage(FundPages &pages, const Request &request) {
    // Everything about the fund comes from one profile and one history made for this request. The
    // watched flag is the only part that depends on who asks; a visitor who is not signed in still
    // gets the page.
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    const FundProfile profile(pages.world, *pages.peers, *code);
    const FundProfile::Header header = profile.header();
    const FundHistory history(pages.world, *code);
    // Read once and used for three keys of the result: stocks, industries and the asset report.
    // The report goes out here inside an array of one, whereas the portfolio route sends it as a
    // bare object.
    const FundProfile::Portfolio holdings = profile.portfolio();
    QJsonObject result{
        {QStringLiteral("fundTypeInfo"), FundWire::header(header, pages.feeds.countAbout(*code),
                                                          watching(pages.world, *pages.accounts, request, *code))},
        {QStringLiteral("fundCowInfo"), FundWire::marketPhases(profile.marketPhases())},
        {QStringLiteral("tenStock"), FundWire::stocks(holdings.stocks)},
        {QStringLiteral("fundConfigInfo"), FundWire::industries(holdings.industries)},
        {QStringLiteral("fundAssetInfo"), QJsonArray{FundWire::assetReport(*code, holdings.report)}}};
    // The month the page opens on, as the period routes tell it.
    if (header.fund.isMoneyFund()) {
        // A money fund has yields in place of a net-value trend, so oneMonthData changes shape: an
        // object holding moneyFundInfo here, the profit trend itself for the other funds. The
        // argument 1 asks for one month in both cases.
        result.insert(QStringLiteral("sevenRateInfo"),
                      FundWire::sevenRate(history.latestYield(), header.fund.yearIncome));
        result.insert(QStringLiteral("oneMonthData"),
                      QJsonObject{{QStringLiteral("moneyFundInfo"), FundWire::moneyYields(history.moneyYields(1))}});
    } else {
        result.insert(QStringLiteral("oneMonthData"), FundWire::profitTrend(history.profitTrend(1)));
    }
    return Reply::success(result, QStringLiteral("成功"));
}

// The series behind the page's charts and its net-value history.

Reply netHistory(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    // Despite its name, pageNum carries the size of a page, and Page carries which page. With
    // Page=2 and no pageNum the history is asked for netPage(2, 15); a pageNum that is present but
    // not a whole number is passed as 0, not as 15.
    const QString pageSize = request.params.value(QStringLiteral("pageNum"));
    return Reply::success(
        FundWire::netPage(FundHistory(pages.world, *code)
                              .netPage(DevNumber::wholeOr(request.params.value(QStringLiteral("Page")), 0),
                                       pageSize.isEmpty() ? 15 : DevNumber::wholeOr(pageSize, 0))));
}

Reply profitTrend(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    QJsonObject trend = FundWire::profitTrend(FundHistory(pages.world, *code).profitTrend(months(request)));
    // Echoes the text as it was sent, not the number read from it, so the reply carries the same
    // value the app asked with.
    trend.insert(QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate")));
    return Reply::success(trend);
}

// The money fund's counterpart of profitTrend(): the same span parameter and the same echo, with
// yields in the list.
Reply moneyYields(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    return Reply::success(
        QJsonObject{{QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate"))},
                    {QStringLiteral("moneyFundInfo"),
                     FundWire::moneyYields(FundHistory(pages.world, *code).moneyYields(months(request)))}});
}

Reply estimate(FundPages &pages, const Request &request) {
    // This route names the fund under fundCode, where the others here use fCode.
    const std::optional<QString> code = knownFund(pages.world, request, "fundCode");
    if (!code)
        return unknownFund();
    return Reply::success(FundWire::estimate(FundHistory(pages.world, *code).estimate()));
}

// The profile, the portfolio and the managers' pages.

Reply managers(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    return Reply::success(FundWire::managers(*code, FundProfile(pages.world, *pages.peers, *code).managers()),
                          QStringLiteral("成功"));
}

// The same holdings as on the detail page, with the bonds added.
Reply portfolio(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    return Reply::success(FundWire::portfolio(*code, FundProfile(pages.world, *pages.peers, *code).portfolio()),
                          QStringLiteral("成功"));
}

Reply basic(FundPages &pages, const Request &request) {
    const std::optional<QString> code = knownFund(pages.world, request, "fCode");
    if (!code)
        return unknownFund();
    return Reply::success(FundWire::basic(FundProfile(pages.world, *pages.peers, *code).basic()),
                          QStringLiteral("成功"));
}

// Two paths lead to fundPage: the fund's own type decides which shape is sent, not the path that
// was called. Changing fundPage therefore changes both replies.
const RouteTable::Open<FundPages> Answers[] = {
    {"fund/getFundInfo", fundPage},    {"fund/GetMoneyFundInfo", fundPage},   {"fund/GetHisNet", netHistory},
    {"fund/GetHisData", profitTrend},  {"fund/GetSevenHisInfo", moneyYields}, {"fund/getValue", estimate},
    {"fund/GetManagerList", managers}, {"fund/GetPortfolio", portfolio},      {"fund/GetFundBasic", basic},
};

} // namespace

void installFundPageRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<FundPeers> &peers) {
    RouteTable::install(server, std::make_shared<FundPages>(FundPages{world, accounts, DevFeeds(world), peers}),
                        Answers);
}
