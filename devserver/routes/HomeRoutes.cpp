/*
 * Answers the home page and the two searches from the world's data. A stored "home" reference
 * supplies the notice and the chosen banners, programmes and funds, and helpers fill each choice
 * with names, pictures and rates looked up when the request arrives. The handlers share one Home,
 * built at installation; it holds plain references to the server and the world, so both must
 * outlive the routes. None of the handlers turns away a request without a sign-in: the account
 * found, if there is one, only decides whose view of posts and search hits is given.
 */
#include "devserver/routes/HomeRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/FeedWire.h"
#include "devserver/routes/PeopleWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SearchWire.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevProgrammes.h"
#include "devserver/world/DevSearch.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/InvestorPortfolios.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using JsonField::field;

// A user of the world as the home tab shows them: id, nickname and avatar; one the world does not hold has no name.
QJsonObject person(const DevHttp &server, const QString &userId, const std::optional<DevPeople::Person> &user) {
    // The picture address is made even for an unknown user, from an empty avatar name, so
    // headimgurl is present in every result and only nickname can be missing.
    QJsonObject shown{
        {QStringLiteral("userId"), userId},
        {QStringLiteral("headimgurl"), DevCatalogue::picture(server.webPort(), user ? user->avatar : QString())}};
    if (user)
        shown.insert(QStringLiteral("nickname"), user->nickname);
    return shown;
}

// Does the lookup for callers that hold only an id; experts() already has the Person and calls the
// other overload directly.
QJsonObject person(const DevHttp &server, const DevWorld &world, const QString &userId) {
    return person(server, userId, DevPeople::person(world, userId));
}

// Works on its own copy of the object, so the caller's stays as it was. Where both hold the same
// key, the value from extra wins, because insert() replaces.
QJsonObject with(QJsonObject object, const QJsonObject &extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The banners the site runs, each naming a fund, a programme, an article or a page of the site as the world holds it.
QJsonArray banners(const DevHttp &server, const DevWorld &world, const QJsonArray &chosen) {
    QJsonArray shown;
    for (const QJsonValue &value : chosen) {
        // A copy of the stored banner: fields not touched below go out as they are, and the
        // reference data stays unchanged.
        QJsonObject banner = value.toObject();
        const QString type = field(banner, "type");
        // The image name has to be read before it is removed on the next line; only the finished
        // address goes out.
        banner.insert(QStringLiteral("image_url"), DevCatalogue::picture(server.webPort(), field(banner, "image")));
        banner.remove(QStringLiteral("image"));
        if (type == QLatin1String("1")) {
            // A fund the world does not hold leaves the banner without fund_name and
            // fund_money_type, whereas a missing programme below still gets a fund_name, an empty
            // one.
            if (const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(world, field(banner, "code"))) {
                banner.insert(QStringLiteral("fund_name"), fund->name);
                banner.insert(QStringLiteral("fund_money_type"), fund->moneyType);
            }
        } else if (type == QLatin1String("2")) {
            const std::optional<DevProgrammes::Programme> programme = DevProgrammes::find(world, field(banner, "code"));
            banner.insert(QStringLiteral("fund_name"), programme ? programme->name : QString());
        } else if (type == QLatin1String("4")) {
            // A page of the site gets its address from the same call as a picture. As with the
            // image, the name is read first and then removed.
            banner.insert(QStringLiteral("h5_url"), DevCatalogue::picture(server.webPort(), field(banner, "page")));
            banner.remove(QStringLiteral("page"));
        }
        // A banner of another type arrives here with only its image rewritten. None is dropped, so
        // the number and order stay as stored.
        shown.append(banner);
    }
    return shown;
}

// The recommended funds with their names, fee discounts and rises over the period each names, as their pages and
// charts show them.
QJsonArray recommendedFunds(const DevHttp &server, const DevWorld &world, const QJsonArray &chosen) {
    static const QHash<QString, int> months{
        {QStringLiteral("1"), 1}, {QStringLiteral("3"), 3}, {QStringLiteral("6"), 6}, {QStringLiteral("12"), 12}};
    // Keyed by the same four month counts that the table above yields, so the lookup by period
    // finds a text each time; a new period needs an entry in both tables.
    static const QHash<int, QString> periods{{1, QStringLiteral("近一月")},
                                             {3, QStringLiteral("近三月")},
                                             {6, QStringLiteral("近六月")},
                                             {12, QStringLiteral("近一年")}};
    QJsonArray shown;
    for (const QJsonValue &value : chosen) {
        const QJsonObject choice = value.toObject();
        const QString code = field(choice, "fundCode");
        // An unknown fund becomes a default Fund, so the recommendation is still listed under its
        // code instead of being skipped.
        const DevCatalogue::Fund fund = DevCatalogue::fund(world, code).value_or(DevCatalogue::Fund{});
        // A changeDate outside the table counts as twelve months for both riseName and riseNum,
        // while the field itself is sent back as stored: "24" gives 近一年 and the twelve-month rise,
        // with changeDate still "24".
        const int period = months.value(field(choice, "changeDate"), 12);
        // The discount loses its 折, so "4折" goes out as "4". The same code is sent twice, as
        // fundCode and as fid.
        shown.append(with(person(server, world, field(choice, "userId")),
                          {{QStringLiteral("fundCode"), code},
                           {QStringLiteral("fid"), code},
                           {QStringLiteral("fundName"), fund.name},
                           {QStringLiteral("fund_money_type"), fund.moneyType},
                           {QStringLiteral("whyRecommend"), choice.value(QLatin1String("whyRecommend"))},
                           {QStringLiteral("discount"), QString(fund.discount).remove(QStringLiteral("折"))},
                           {QStringLiteral("riseName"), periods.value(period)},
                           {QStringLiteral("riseNum"), FundHistory(world, code).rise(period)},
                           {QStringLiteral("changeDate"), field(choice, "changeDate")}}));
    }
    return shown;
}

// The investors whose portfolios the site recommends, with their portfolios' first days and rates and their
// followers as their pages show them.
QJsonArray recommendedProgrammes(const DevHttp &server, const DevWorld &world, InvestorPortfolios &portfolios,
                                 const QJsonArray &chosen) {
    QJsonArray shown;
    for (const QJsonValue &value : chosen) {
        const QJsonObject choice = value.toObject();
        const QString userId = field(choice, "userId");
        // The fans count goes out under the name followNum. For a user without counts the value is
        // undefined, which a QJsonObject does not store, so the key is then absent.
        QJsonObject shownUser =
            with(person(server, world, userId),
                 {{QStringLiteral("type"), choice.value(QLatin1String("type"))},
                  {QStringLiteral("followNum"),
                   PeopleWire::counts(DevPeople::counts(world, userId)).value(QLatin1String("fansCnt"))}});
        // An investor without a portfolio is still listed, only without createTime, monthRise and
        // totalRise. The shared pointer keeps the portfolio alive while its figures are read.
        if (const std::shared_ptr<const InvestorPortfolio> portfolio = portfolios.of(userId)) {
            const PeopleWire::Rates rates = PeopleWire::rates(portfolio.get());
            shownUser.insert(QStringLiteral("createTime"),
                             QString::number(TradingCalendar::startOf(portfolio->started)));
            shownUser.insert(QStringLiteral("monthRise"), rates.month);
            shownUser.insert(QStringLiteral("totalRise"), rates.total);
        }
        shown.append(shownUser);
    }
    return shown;
}

// The first two experts, with their fans and posts as their pages count them.
QJsonArray experts(const DevHttp &server, const DevWorld &world) {
    QJsonArray shown;
    // With fewer than two experts, mid() gives those there are.
    for (const DevPeople::Person &expert : DevPeople::experts(world).mid(0, 2)) {
        // The posts are read under publicCnt, the key counts() writes, but sent as publishCnt; the
        // two spellings must not be merged.
        const QJsonObject counts = PeopleWire::counts(DevPeople::counts(world, expert.id));
        shown.append(with(person(server, expert.id, expert),
                          {{QStringLiteral("fansCnt"), counts.value(QLatin1String("fansCnt"))},
                           {QStringLiteral("publishCnt"), counts.value(QLatin1String("publicCnt"))}}));
    }
    return shown;
}

// Passed to the feeds as the number of latest posts the home page asks for.
constexpr int HomePosts = 4;

// An aggregate that installHomeRoutes() fills by position, so a change in the order of members
// must be made there too. Accounts and portfolios are co-owned through their pointers, while the
// feeds belong to this object.
struct Home {
    DevHttp &server;
    DevWorld &world;
    std::shared_ptr<DevAccounts> accounts;
    DevFeeds feeds;
    std::shared_ptr<InvestorPortfolios> portfolios;
};

DevHttp::Reply homePage(Home &home, const DevHttp::Request &request) {
    // If the reference is not an object, toObject() gives an empty one, and the chosen lists below
    // then come out as empty arrays instead of failing.
    const QJsonObject shown = home.world.reference(QStringLiteral("home")).toObject();
    // The community's latest posts, as the timeline shows them to the viewer.
    const QString viewer =
        SignedIn::account(*home.accounts, request) ? request.params.value(QStringLiteral("userId")) : QString();
    // The viewer is the request's userId only if SignedIn::account() found an account for that
    // request; otherwise the posts are fetched for an empty viewer.
    const QJsonArray posts = FeedWire::posts(home.feeds.latest(HomePosts, viewer), home.server.webPort());
    return DevHttp::Reply::success(QJsonObject{
        {QStringLiteral("notice"), shown.value(QLatin1String("notice"))},
        {QStringLiteral("banner"), banners(home.server, home.world, shown.value(QLatin1String("banners")).toArray())},
        {QStringLiteral("daren"), experts(home.server, home.world)},
        {QStringLiteral("recommendProgramme"),
         recommendedProgrammes(home.server, home.world, *home.portfolios,
                               shown.value(QLatin1String("programmes")).toArray())},
        {QStringLiteral("recommendFund"),
         recommendedFunds(home.server, home.world, shown.value(QLatin1String("funds")).toArray())},
        {QStringLiteral("feed"), posts}});
}

// Users, funds and programmes; watch and follow marks only for the viewer, who alone may learn them.
DevHttp::Reply search(Home &home, const DevHttp::Request &request) {
    const DevAccounts::Account *viewer = SignedIn::account(*home.accounts, request);
    // Here the viewer's id is read from the account that was found, not from the request's own
    // parameter.
    const DevSearch search(home.world, viewer ? viewer->user.value(QStringLiteral("userId")).toString() : QString());
    // Trimmed once and used for all three lookups, so spaces around the query make no difference
    // to any of them.
    const QString text = request.params.value(QStringLiteral("text")).trimmed();
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("data_user"), SearchWire::users(search.users(text), home.server.webPort())},
                    {QStringLiteral("data_fund"), SearchWire::funds(search.funds(text))},
                    {QStringLiteral("data_programme"), SearchWire::programmes(search.programmes(text))}});
}

// The fund picker's search, the same over funds alone.
DevHttp::Reply fundSearch(Home &home, const DevHttp::Request &request) {
    // No account is looked up, so a signed-in user is searched for like anyone else. The reply's
    // data is what SearchWire::funds() gives, without the data_fund key that search() wraps around
    // it.
    const DevSearch search(home.world, QString());
    return DevHttp::Reply::success(
        SearchWire::funds(search.funds(request.params.value(QStringLiteral("text")).trimmed())));
}

// Installation goes by this table: a further path needs a row here and a handler that takes the
// shared Home and the request.
const RouteTable::Open<Home> Answers[] = {
    {"Index/index", homePage},
    {"search/index", search},
    {"search/Fund", fundSearch},
};

} // namespace

void installHomeRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                       const std::shared_ptr<InvestorPortfolios> &portfolios) {
    RouteTable::install(server, std::make_shared<Home>(Home{server, world, accounts, DevFeeds(world), portfolios}),
                        Answers);
}
