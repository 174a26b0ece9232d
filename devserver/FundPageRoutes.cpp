/*
 * Registers the routes behind a fund's pages and answers them by laying figures from the world
 * over canned fixtures. A handler first looks the fund up through DevCatalogue and turns an
 * unknown code away. After that the header, manager, portfolio and basic-facts routes start from a
 * fixture, which may belong to another fund, and rewrite what would betray the loan, while the
 * chart and net-value routes take their answer from a FundHistory built for the request. The
 * helpers above the install function pick the fixture, unpack its result and wrap the changed
 * result in the same envelope again.
 */
#include "devserver/FundPageRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevCatalogue.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/FundHistory.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Request = DevServer::Request;
using Reply = DevServer::Reply;

// The fund the plain fixtures describe; any other fund without fixtures of its own borrows their figures.
const QString FixtureFund = QStringLiteral("960004");

// Handlers give this before they touch a fixture, because a fixture lookup also answers for a code
// without fixtures of its own and so can't tell that a fund is unknown.
Reply unknownFund() {
    return Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
}

// Stops at the "data" object, so callers still take "result" out of it themselves. A body that
// isn't a JSON object, or has no "data", comes out as an empty object rather than an error.
QJsonObject resultOf(const Reply &reply) {
    return QJsonDocument::fromJson(reply.body).object().value(QLatin1String("data")).toObject();
}

// Keeps the envelope's other keys from the fixture but replaces "data" whole, so anything that
// stood beside "result" in it is dropped. The result may be an object or, for the managers, an
// array.
Reply withResult(const Reply &fixture, const QJsonValue &result) {
    QJsonObject envelope = QJsonDocument::fromJson(fixture.body).object();
    envelope.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("result"), result}});
    return Reply::json(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
}

// A missing key and a value that isn't a JSON string both read as empty text; a JSON number is not
// converted.
QString text(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toString();
}

// True when the fixture of `path` was written for `code` rather than borrowed.
bool ownFixture(const DevServer &server, const QString &path, const QString &code) {
    // Ownership is judged by content: the reply for the code is compared with the reply for no
    // parameters at all. A fixture with the same bytes as the plain one therefore counts as
    // borrowed, except for FixtureFund, which is settled by the first test.
    return code == FixtureFund ||
           server.fixtureReply(path, {{QStringLiteral("fCode"), code}}).body != server.fixtureReply(path, {}).body;
}

// The fixture of a fund's holdings and facts: its own, or that of the seeded fund of its type, so that a bond fund
// holds bonds and a money fund no shares.
Reply holdingsFixture(const DevServer &server, const QString &path, const QJsonObject &fund) {
    static const QHash<QString, QString> byType{{QStringLiteral("10200"), QStringLiteral("960005")},
                                                {QStringLiteral("10300"), QStringLiteral("960003")},
                                                {QStringLiteral("10400"), QStringLiteral("960001")}};
    const QString code = text(fund, "code");
    // A fund of type 10300 without a fixture of its own gets that of 960003; a type not in the
    // table falls back to 960004. Only the lender's code goes into the lookup, none of the
    // request's other parameters.
    const QString lender = ownFixture(server, path, code) ? code : byType.value(text(fund, "type"), FixtureFund);
    return server.fixtureReply(path, {{QStringLiteral("fCode"), lender}});
}

// The header's figures the world keeps, over the fixture's.
QJsonObject header(QJsonObject info, const QJsonObject &fund, const QString &attention, int critiques) {
    info.insert(QStringLiteral("fund_name"), text(fund, "name"));
    info.insert(QStringLiteral("fund_net"), text(fund, "net"));
    info.insert(QStringLiteral("fund_money_type"), text(fund, "money_type"));
    info.insert(QStringLiteral("fund_type"), text(fund, "type"));
    info.insert(QStringLiteral("fund_status"), text(fund, "status"));
    // The world names a fund by its code wherever an id is asked for, critiques included.
    info.insert(QStringLiteral("fundId"), text(fund, "code"));
    // Sent as text, like the other figures here, so a count of 3 becomes "3".
    info.insert(QStringLiteral("messageNum"), QString::number(critiques));
    info.insert(QStringLiteral("risk_level"), text(fund, "risk_level"));
    info.insert(QStringLiteral("manager_name"), text(fund, "managers"));
    info.insert(QStringLiteral("ta_name"), text(fund, "company"));
    // The presence of fee_rate in the fixture decides for all three keys, so a fixture without it
    // gains neither the old rate nor the net-value day.
    if (info.contains(QLatin1String("fee_rate"))) {
        info.insert(QStringLiteral("fee_rate"), text(fund, "fee_rate"));
        info.insert(QStringLiteral("old_rate"), text(fund, "old_rate"));
        // The world's ISO day loses its dashes: 2024-03-05 becomes 20240305. An empty or
        // unreadable day gives an invalid date, which prints as empty text.
        info.insert(QStringLiteral("fund_net_time"),
                    QDate::fromString(text(fund, "net_day"), Qt::ISODate).toString(QStringLiteral("yyyyMMdd")));
    }
    // A fund too young for a figure has none, rather than the fixture's.
    for (const char *key : {"last_rise", "week_rise", "year_income"}) {
        // Only keys the fixture already has are overwritten, so the answer keeps the set of rise
        // figures its page was given.
        if (info.contains(QLatin1String(key)))
            info.insert(QLatin1String(key), text(fund, key));
    }
    info.insert(QStringLiteral("attention"), attention);
    return info;
}

} // namespace

// The handlers hold server and world by reference, so both must live for as long as a route can be
// called. The accounts and feeds are shared pointers copied into the handlers and stay alive with
// them.
void installFundPageRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    DevWorld &world = server.world();
    const auto feeds = std::make_shared<DevFeeds>(world, server);
    for (const QString &path : {QStringLiteral("fund/getFundInfo"), QStringLiteral("fund/GetMoneyFundInfo")}) {
        // The path is captured by value because the loop variable refers to an element of a
        // temporary list that is gone when the handler runs.
        server.route(path, [&server, &world, accounts, feeds, path](const Request &request) {
            const QString code = request.params.value(QStringLiteral("fCode"));
            const QJsonObject fund = DevCatalogue::fund(world, code);
            if (fund.isEmpty())
                return unknownFund();
            // Chosen by fund type rather than from the request, so that the asset reports and the
            // header below come from a fund of the same kind.
            const Reply fixture = holdingsFixture(server, path, fund);
            QJsonObject result = resultOf(fixture).value(QLatin1String("result")).toObject();
            QJsonArray assets = result.value(QLatin1String("fundAssetInfo")).toArray();
            for (QJsonValueRef asset : assets) {
                QJsonObject report = asset.toObject();
                report.insert(QStringLiteral("SECURITYCODE"), code);
                // toObject() gave a copy, so the report has to be assigned back through the
                // reference to reach the array.
                asset = report;
            }
            // A fixture without asset reports stays without the key instead of gaining an empty
            // array.
            if (!assets.isEmpty())
                result.insert(QStringLiteral("fundAssetInfo"), assets);
            // Only the viewer may learn what they watch; someone signed out watches nothing.
            const DevAccounts::Account *viewer = accounts->authorised(request);
            // The pointer is tested first, since the user id is read through it.
            const bool watched =
                viewer && DevCatalogue::watches(world, viewer->user.value(QStringLiteral("userId")).toString(),
                                                QStringLiteral("2"), code);
            const QString attention = watched ? QStringLiteral("1") : QStringLiteral("0");
            QJsonObject info = header(result.value(QLatin1String("fundTypeInfo")).toObject(), fund, attention,
                                      feeds->countAbout(code));
            const FundHistory history(world, code);
            const bool money = text(fund, "money_type") == QLatin1String("1");
            // For a money fund these two keys stay as the fixture has them, or absent.
            if (!money) {
                // The page shows the fall as a loss.
                info.insert(QStringLiteral("maxinum"), QString(QLatin1Char('-') + history.maxDrawdown()));
                info.insert(QStringLiteral("month_rise_chance"), history.monthRiseChance());
            }
            // Both code keys depend on fundCode alone: where the fixture lacks it, neither is
            // added, and the fund is then named by the fundId that header() set.
            if (info.contains(QLatin1String("fundCode"))) {
                info.insert(QStringLiteral("fundCode"), code);
                info.insert(QStringLiteral("code"), code);
            }
            // The header was edited as a copy, so it goes back into the result only after the last
            // change to it.
            result.insert(QStringLiteral("fundTypeInfo"), info);
            // The month the page opens on, as the period routes tell it.
            if (money) {
                // A money fund is told by its yields, wrapped in moneyFundInfo as GetSevenHisInfo
                // does, and other funds by the profit trend that GetHisData gives. Both ask for 1
                // month, but leave out the changeDate those routes echo.
                result.insert(QStringLiteral("sevenRateInfo"), history.sevenRate());
                result.insert(QStringLiteral("oneMonthData"),
                              QJsonObject{{QStringLiteral("moneyFundInfo"), history.moneyYields(1)}});
            } else {
                result.insert(QStringLiteral("oneMonthData"), history.profitTrend(1));
            }
            return withResult(fixture, result);
        });
    }

    // The series behind the page's charts and its net-value history.
    const auto fundRoute = [&server,
                            &world](const QString &path, const QString &codeKey,
                                    const std::function<QJsonValue(const FundHistory &, const Request &)> &reply) {
        // Shared frame of the series routes: it reads the code under the route's own key, refuses
        // an unknown fund and builds a fresh FundHistory for each request. The key and the reply
        // function are copied, as the parameters end with the call that registers the route.
        server.route(path, [&world, codeKey, reply](const Request &request) {
            const QString code = request.params.value(codeKey);
            if (DevCatalogue::fund(world, code).isEmpty())
                return unknownFund();
            return Reply::success(reply(FundHistory(world, code), request));
        });
    };
    // An absent changeDate, or one that isn't a whole number, counts as 0 months.
    const auto months = [](const Request &request) {
        return request.params.value(QStringLiteral("changeDate")).toInt();
    };
    fundRoute(QStringLiteral("fund/GetHisNet"), QStringLiteral("fCode"),
              [](const FundHistory &history, const Request &request) {
                  // Here pageNum carries the size of a page and Page its number. Page=2 without
                  // pageNum asks for netPage(2, 15); the default covers only an empty pageNum,
                  // while text that isn't a number becomes 0.
                  const QString pageSize = request.params.value(QStringLiteral("pageNum"));
                  return history.netPage(request.params.value(QStringLiteral("Page")).toInt(),
                                         pageSize.isEmpty() ? 15 : pageSize.toInt());
              });
    fundRoute(QStringLiteral("fund/GetHisData"), QStringLiteral("fCode"),
              [months](const FundHistory &history, const Request &request) {
                  QJsonObject trend = history.profitTrend(months(request));
                  // The period is echoed as the text that was sent, not as the number read from
                  // it.
                  trend.insert(QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate")));
                  return trend;
              });
    fundRoute(QStringLiteral("fund/GetSevenHisInfo"), QStringLiteral("fCode"),
              [months](const FundHistory &history, const Request &request) {
                  return QJsonObject{{QStringLiteral("changeDate"), request.params.value(QStringLiteral("changeDate"))},
                                     {QStringLiteral("moneyFundInfo"), history.moneyYields(months(request))}};
              });
    // This route takes the code from fundCode where its neighbours use fCode, which is why
    // fundRoute is told the key.
    fundRoute(QStringLiteral("fund/getValue"), QStringLiteral("fundCode"),
              [](const FundHistory &history, const Request &) { return history.estimate(); });

    server.route(QStringLiteral("fund/GetManagerList"), [&server, &world](const Request &request) {
        const QString code = request.params.value(QStringLiteral("fCode"));
        if (DevCatalogue::fund(world, code).isEmpty())
            return unknownFund();
        const Reply fixture = server.fixtureReply(request.path, request.params);
        // A fixture written for this fund is returned untouched; the list is built from the world
        // only where the fixture is borrowed.
        if (ownFixture(server, request.path, code))
            return fixture;
        QJsonArray managers;
        // The names, ids and their order by seq come from the world; the dates are the same for
        // each manager, and the yield and picture are left empty. A fund without manager rows gets
        // an empty array.
        for (const QJsonObject &manager : world.rows(
                 QStringLiteral("SELECT managers.id, managers.name FROM fund_managers JOIN managers ON managers.id = "
                                "manager WHERE code = ? ORDER BY seq"),
                 {code}))
            managers.append(QJsonObject{{QStringLiteral("PERSONNAME"), text(manager, "name")},
                                        {QStringLiteral("PERSONCODE"), text(manager, "id")},
                                        {QStringLiteral("POSTSDATE"), QStringLiteral("1677600000")},
                                        {QStringLiteral("POSTEDATE"), QStringLiteral("0")},
                                        {QStringLiteral("YIELDSINCES"), QString()},
                                        {QStringLiteral("PICTURE"), QString()},
                                        {QStringLiteral("SECURITYCODE"), code}});
        return withResult(fixture, managers);
    });

    server.route(QStringLiteral("fund/GetPortfolio"), [&server, &world](const Request &request) {
        const QJsonObject fund = DevCatalogue::fund(world, request.params.value(QStringLiteral("fCode")));
        // The lender's holdings go out unchanged, with none of the fund's own figures laid over
        // them.
        return fund.isEmpty() ? unknownFund() : holdingsFixture(server, request.path, fund);
    });

    server.route(QStringLiteral("fund/GetFundBasic"), [&server, &world](const Request &request) {
        const QString code = request.params.value(QStringLiteral("fCode"));
        const QJsonObject fund = DevCatalogue::fund(world, code);
        if (fund.isEmpty())
            return unknownFund();
        const Reply fixture = server.fixtureReply(request.path, request.params);
        if (ownFixture(server, request.path, code))
            return fixture;
        QJsonObject basic = resultOf(fixture).value(QLatin1String("result")).toObject();
        // Only the full name and the company are replaced; the other facts remain the lender's.
        // QString() settles the type of the sum, which is not a QString where string building is
        // switched on in Qt.
        basic.insert(QStringLiteral("SECURITYNAME"), QString(text(fund, "name") + QStringLiteral("证券投资基金")));
        basic.insert(QStringLiteral("COMPANYNAME_M"), text(fund, "company"));
        return withResult(fixture, basic);
    });
}
