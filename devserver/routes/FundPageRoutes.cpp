#include "devserver/routes/FundPageRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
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

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

Reply unknownFund() {
    return Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
}

// Only the viewer may learn what they watch; anyone else reads it as not watched.
bool watching(DevWorld &world, DevAccounts &accounts, const Request &request, const QString &code) {
    const DevAccounts::Account *viewer = SignedIn::account(accounts, request);
    return viewer && DevWatchLists::watches(world, viewer->user.value(QStringLiteral("userId")).toString(),
                                            DevWatchLists::Kind::Fund, code);
}

Reply fundPage(DevWorld &world, DevAccounts &accounts, const DevFeeds &feeds, FundPeers &peers,
               const Request &request) {
    const QString code = request.params.value(QStringLiteral("fCode"));
    if (DevCatalogue::fund(world, code).isEmpty())
        return unknownFund();
    const FundProfile profile(world, peers, code);
    QJsonObject info = profile.header(feeds.countAbout(code));
    info.insert(QStringLiteral("attention"),
                watching(world, accounts, request, code) ? QStringLiteral("1") : QStringLiteral("0"));
    const FundHistory history(world, code);
    const QJsonObject holdings = profile.portfolio();
    QJsonObject result{{QStringLiteral("fundTypeInfo"), info},
                       {QStringLiteral("fundCowInfo"), profile.marketPhases()},
                       {QStringLiteral("tenStock"), holdings.value(QLatin1String("tenStock"))},
                       {QStringLiteral("fundConfigInfo"), holdings.value(QLatin1String("fundConfigInfo"))},
                       {QStringLiteral("fundAssetInfo"), QJsonArray{holdings.value(QLatin1String("fundAssetInfo"))}}};
    // The month the page opens on, as the period routes tell it.
    if (info.value(QLatin1String("fund_money_type")).toString() == QLatin1String("1")) {
        result.insert(QStringLiteral("sevenRateInfo"), history.sevenRate());
        result.insert(QStringLiteral("oneMonthData"),
                      QJsonObject{{QStringLiteral("moneyFundInfo"), history.moneyYields(1)}});
    } else {
        result.insert(QStringLiteral("oneMonthData"), history.profitTrend(1));
    }
    return Reply::success(result, QStringLiteral("成功"));
}

} // namespace

void installFundPageRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<FundPeers> &peers) {
    const auto feeds = std::make_shared<DevFeeds>(world);
    // The detail page's header, its market phases, its opening month and the holdings it is sent along.
    for (const QString &path : {QStringLiteral("fund/getFundInfo"), QStringLiteral("fund/GetMoneyFundInfo")}) {
        server.route(path, [&world, accounts, feeds, peers](const Request &request) {
            return fundPage(world, *accounts, *feeds, *peers, request);
        });
    }

    // The series behind the page's charts and its net-value history.
    const auto fundRoute = [&server,
                            &world](const QString &path, const QString &codeKey,
                                    const std::function<QJsonValue(const FundHistory &, const Request &)> &reply) {
        server.route(path, [&world, codeKey, reply](const Request &request) {
            const QString code = request.params.value(codeKey);
            if (DevCatalogue::fund(world, code).isEmpty())
                return unknownFund();
            return Reply::success(reply(FundHistory(world, code), request));
        });
    };
    const auto months = [](const Request &request) {
        return DevNumber::wholeOr(request.params.value(QStringLiteral("changeDate")), 0);
    };
    fundRoute(QStringLiteral("fund/GetHisNet"), QStringLiteral("fCode"),
              [](const FundHistory &history, const Request &request) {
                  const QString pageSize = request.params.value(QStringLiteral("pageNum"));
                  return history.netPage(DevNumber::wholeOr(request.params.value(QStringLiteral("Page")), 0),
                                         pageSize.isEmpty() ? 15 : DevNumber::wholeOr(pageSize, 0));
              });
    fundRoute(QStringLiteral("fund/GetHisData"), QStringLiteral("fCode"),
              [months](const FundHistory &history, const Request &request) {
                  QJsonObject trend = history.profitTrend(months(request));
                  trend.insert(QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate")));
                  return trend;
              });
    fundRoute(QStringLiteral("fund/GetSevenHisInfo"), QStringLiteral("fCode"),
              [months](const FundHistory &history, const Request &request) {
                  return QJsonObject{{QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate"))},
                                     {QStringLiteral("moneyFundInfo"), history.moneyYields(months(request))}};
              });
    fundRoute(QStringLiteral("fund/getValue"), QStringLiteral("fundCode"),
              [](const FundHistory &history, const Request &) { return history.estimate(); });

    // The profile, the portfolio and the managers' pages.
    const auto profileRoute = [&server, &world, peers](const QString &path,
                                                       const std::function<QJsonValue(const FundProfile &)> &reply) {
        server.route(path, [&world, peers, reply](const Request &request) {
            const QString code = request.params.value(QStringLiteral("fCode"));
            if (DevCatalogue::fund(world, code).isEmpty())
                return unknownFund();
            return Reply::success(reply(FundProfile(world, *peers, code)), QStringLiteral("成功"));
        });
    };
    profileRoute(QStringLiteral("fund/GetManagerList"), [](const FundProfile &profile) { return profile.managers(); });
    profileRoute(QStringLiteral("fund/GetPortfolio"), [](const FundProfile &profile) { return profile.portfolio(); });
    profileRoute(QStringLiteral("fund/GetFundBasic"), [](const FundProfile &profile) { return profile.basic(); });
}
