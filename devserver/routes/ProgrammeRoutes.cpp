#include "devserver/routes/ProgrammeRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/HoldingRoutes.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/ProgrammeOrderWire.h"
#include "devserver/routes/RecordRoutes.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/routes/WrittenReadings.h"
#include "devserver/site/RedemptionPage.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevProgrammes.h"
#include "devserver/world/DevWatchLists.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/ProgrammeTrends.h"
#include "devserver/world/TradingCalendar.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <optional>
#include <utility>

using JsonField::field;

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

using DevMoney::decimal;
using Programme = DevProgrammes::Programme;

// The programmes' figures as the pages show them: read off the funds' series, and each period's trend written once
// for each reading, a year's being a point for every trading day.
struct Figures {
    explicit Figures(const DevWorld &world)
        : trends(world) {}

    ProgrammeTrends trends;
    WrittenReadings<InvestorPortfolio> written;
};

// The programme's return over `period` as every page shows it, where its trend ends; empty for a programme without
// funds, which has none.
QString rise(Figures &figures, const QString &id, int period) {
    const std::shared_ptr<const InvestorPortfolio> reading = figures.trends.of(id, period);
    return reading ? decimal(reading->rate()) : QString();
}

// What the programme's last priced day moved it by.
QString lastDayRise(Figures &figures, const QString &id) {
    const std::shared_ptr<const InvestorPortfolio> reading = figures.trends.of(id, ProgrammeTrends::Month);
    return reading ? decimal(reading->lastRate()) : QString();
}

// A period's trend: the programme and the CSI 300 from the period's first trading day to the last one priced, each
// legend where its line ends.
QJsonObject trend(Figures &figures, const QString &id, int period) {
    QJsonObject shown{{QStringLiteral("dateParam"), QString::number(period)},
                      {QStringLiteral("HS300Profit"), QString()},
                      {QStringLiteral("programmeProfit"), QString()},
                      {QStringLiteral("dataList"), QJsonArray()}};
    const std::shared_ptr<const InvestorPortfolio> reading = figures.trends.of(id, period);
    if (!reading)
        return shown;
    return figures.written.of(
        QStringLiteral("%1/%2").arg(id).arg(period), reading, [&shown](const InvestorPortfolio &held) {
            QJsonArray dataList;
            for (const InvestorPortfolio::Day &day : held.days)
                dataList.append(QJsonObject{{QStringLiteral("dateTime"), day.day.toString(Qt::ISODate)},
                                            {QStringLiteral("hsProfit"), decimal(day.indexRate)},
                                            {QStringLiteral("pgProfit"), decimal(day.rate)},
                                            {QStringLiteral("fundType"), QStringLiteral("1")}});
            shown.insert(QStringLiteral("HS300Profit"), decimal(held.indexRate()));
            shown.insert(QStringLiteral("programmeProfit"), decimal(held.rate()));
            shown.insert(QStringLiteral("dataList"), dataList);
            return shown;
        });
}

QJsonObject item(Figures &figures, const Programme &programme) {
    return {{QStringLiteral("programmeId"), programme.id},
            {QStringLiteral("programmeName"), programme.name},
            {QStringLiteral("descriptions"), programme.descriptions},
            {QStringLiteral("one_months"), rise(figures, programme.id, ProgrammeTrends::Month)},
            {QStringLiteral("six_months"), rise(figures, programme.id, ProgrammeTrends::HalfYear)},
            {QStringLiteral("year_rate"), QString::number(programme.yearRate, 'f', 2)},
            {QStringLiteral("minPrice"), QString::number(programme.minPrice, 'f', 2)},
            {QStringLiteral("deadline"), programme.deadline}};
}

// One page of a list: "page" from 1, "pageSize" items.
QJsonObject listPage(Figures &figures, const QList<Programme> &list, const Request &request) {
    const RequestedPage page = RequestedPage::of(request);
    QJsonArray items;
    for (qint64 i = page.first; i < list.size() && page.holds(i); ++i)
        items.append(item(figures, list.at(i)));
    return {{QStringLiteral("dataList"), items}};
}

QJsonObject page(const DevWorld &world, Figures &figures, const Programme &programme) {
    QJsonArray funds;
    for (const DevProgrammes::Part &fund : DevProgrammes::funds(world, programme.id))
        funds.append(QJsonObject{{QStringLiteral("fundCode"), fund.code},
                                 {QStringLiteral("fundName"), fund.name},
                                 {QStringLiteral("fund_money_type"), fund.moneyType},
                                 {QStringLiteral("proportion"), QString::number(fund.weight, 'f', 2)}});
    return {{QStringLiteral("programmeId"), programme.id},
            {QStringLiteral("programmeName"), programme.name},
            {QStringLiteral("introduction"), programme.introduction},
            {QStringLiteral("lastDayProfit"), lastDayRise(figures, programme.id)},
            {QStringLiteral("monthProfit"), rise(figures, programme.id, ProgrammeTrends::Month)},
            {QStringLiteral("sixMonthProfit"), rise(figures, programme.id, ProgrammeTrends::HalfYear)},
            {QStringLiteral("countBuy"), QString::number(programme.buyers)},
            {QStringLiteral("yearRate"), QString::number(programme.yearRate, 'f', 2)},
            {QStringLiteral("countCancel"), QString::number(programme.drawdown, 'f', 2)},
            {QStringLiteral("minPrice"), QString::number(programme.minPrice, 'f', 2)},
            {QStringLiteral("fundList"), funds},
            {QStringLiteral("profit"), trend(figures, programme.id, ProgrammeTrends::Month)}};
}

QString userIdOf(const DevAccounts::Account &account) {
    return account.user.value(QStringLiteral("userId")).toString();
}

// The parts as the books move them: each fund with its money.
QList<DevTrade::OrderFund> orderFunds(const QList<ProgrammeOrders::Part> &parts) {
    QList<DevTrade::OrderFund> funds;
    for (const ProgrammeOrders::Part &part : parts)
        funds.append({part.code, part.cents});
    return funds;
}

// An order no fund could take in full is refused before it is planned; how it is paid is the payment's to check.
Reply buyProgramme(DevTrade::TradeBooks &books, ProgrammeOrders &orders, DevAccounts::Account &account,
                   const Request &request) {
    const DevWorld &world = books.world();
    const std::optional<Programme> programme =
        DevProgrammes::find(world, request.params.value(QStringLiteral("programmeId")));
    if (!programme)
        return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
    const qint64 amount = DevMoney::hundredths(request.params.value(QStringLiteral("buyPrice")));
    if (const std::optional<QString> refusal =
            books.buyRefusal(account, {amount, qint64(std::llround(programme->minPrice * 100)),
                                       orderFunds(orders.parts(programme->id, amount)), DevTrade::PaySource::None}))
        return Reply::failure(QStringLiteral("201"), *refusal);
    const ProgrammeOrders::Order *order =
        orders.create(userIdOf(account), programme->id, amount, TradingCalendar::dayOf(world.now()));
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("下单失败"));
    return Reply::success(QJsonObject{{QStringLiteral("programmeOrderId"), order->id},
                                      {QStringLiteral("programmeName"), order->programmeName}});
}

// Whether the part of `code` is the one asked for, all of them when `fundCode` is empty.
bool asked(const QString &fundCode, const QString &code) {
    return fundCode.isEmpty() || fundCode == code;
}

Reply payProgramme(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const std::optional<DevTrade::PaySource> paySource =
        OrderWire::paySource(request.params.value(QStringLiteral("payType")));
    if (!paySource)
        return OrderWire::unknownPaySource();
    const ProgrammeOrders::Order *order =
        books.plans()->find(userIdOf(account), request.params.value(QStringLiteral("orderId")));
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const DevTrade::Book money = books.book(account);
    const QList<DevTrade::ProgrammePart> paid = money.state.partsOf(order->id);
    QList<DevTrade::OrderFund> funds;
    qint64 charged = 0;
    for (const ProgrammeOrders::Part &part : order->parts) {
        const bool unpaid = std::none_of(paid.cbegin(), paid.cend(), [&part](const DevTrade::ProgrammePart &done) {
            return done.fundCode == part.code;
        });
        if (unpaid && asked(fundCode, part.code)) {
            funds.append({part.code, part.cents});
            charged += part.cents;
        }
    }
    if (funds.isEmpty())
        return Reply::failure(QStringLiteral("201"), fundCode.isEmpty() ? QStringLiteral("该订单已全部支付")
                                                                        : QStringLiteral("该基金已支付或不在订单中"));
    // What is paid at once is one payment, within the limits a single fund's buy keeps; from the cash account the
    // money leaves it at once.
    if (const std::optional<QString> refusal = books.buyRefusal(account, {charged, 0, funds, *paySource}))
        return Reply::failure(QStringLiteral("201"), *refusal);
    books.placeProgramme(money.userId, DevTrade::OrderKind::Buy, order->programmeId, order->programmeName, order->id,
                         funds, *paySource);
    return Reply::success(QJsonObject(), QStringLiteral("支付成功"));
}

// The order's detail with what the trade books hold of it: the record's money, time and state, and each fund's money
// and state as they moved it; a fund they never moved is unpaid.
QJsonObject recorded(QJsonObject detail, const std::optional<QJsonObject> &record) {
    QHash<QString, QJsonObject> moved;
    if (record) {
        for (auto it = record->begin(); it != record->end(); ++it) {
            if (it.key() != QLatin1String("fundList"))
                detail.insert(it.key(), it.value());
        }
        for (const QJsonValue &fund : record->value(QLatin1String("fundList")).toArray())
            moved.insert(fund.toObject().value(QLatin1String("fundCode")).toString(), fund.toObject());
    }
    QJsonArray funds;
    for (const QJsonValue &value : detail.value(QLatin1String("fundList")).toArray()) {
        QJsonObject fund = value.toObject();
        const QJsonObject done = moved.value(fund.value(QLatin1String("fundCode")).toString());
        fund.insert(QStringLiteral("status"),
                    done.isEmpty() ? QStringLiteral("未支付") : done.value(QLatin1String("status")));
        if (!done.isEmpty())
            fund.insert(QStringLiteral("fundAmount"), done.value(QLatin1String("fundAmount")));
        funds.append(fund);
    }
    detail.insert(QStringLiteral("fundList"), funds);
    return detail;
}

// The funds held leave the programme as one sale in the trade books, of all their shares. Every sale carries the
// trade password: the whole order's from the payment screen, one fund's from the partner's page, which a request
// for one fund without it is answered with.
Reply redeemProgramme(DevHttp &server, DevTrade::TradeBooks &books, DevAccounts::Account &account,
                      const Request &request) {
    const ProgrammeOrders::Order *order =
        books.plans()->find(userIdOf(account), request.params.value(QStringLiteral("orderId")));
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const DevTrade::Book money = books.book(account);
    QList<DevTrade::OrderFund> funds;
    for (const DevTrade::ProgrammePart &part : money.state.partsOf(order->id)) {
        if (part.state == DevTrade::ProgrammePart::Held && asked(fundCode, part.fundCode))
            funds.append({part.fundCode, part.shares});
    }
    if (funds.isEmpty())
        return Reply::failure(QStringLiteral("201"), QStringLiteral("没有可赎回的基金"));
    const QString password = request.params.value(QStringLiteral("password"));
    if (!fundCode.isEmpty() && password.isEmpty())
        return Reply::success(RedemptionPage::address(server, request.params));
    if (const std::optional<Reply> refusal = SignedIn::passwordRefusal(
            *books.accounts(), account, DevAccounts::Secret::Trade, request, QStringLiteral("password"),
            QStringLiteral("201"), QStringLiteral("交易密码错误")))
        return *refusal;
    books.placeProgramme(money.userId, DevTrade::OrderKind::Sale, order->programmeId, order->programmeName, order->id,
                         funds, DevTrade::PaySource::None);
    return Reply::success(QJsonObject(), QStringLiteral("赎回申请已提交"));
}

// What the programme paths read and change.
struct Paths {
    DevHttp &server;
    DevWorld &world;
    std::shared_ptr<DevTrade::TradeBooks> books;
    std::shared_ptr<Figures> figures;

    DevAccounts &accounts() const { return *books->accounts(); }
    ProgrammeOrders &orders() const { return *books->plans(); }
};

Reply programmePage(const Paths &paths, const Request &request) {
    const std::optional<Programme> programme =
        DevProgrammes::find(paths.world, request.params.value(QStringLiteral("programmeId")));
    if (!programme)
        return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
    // The watch state is private: only a matching id and authorisation pair may learn it.
    QJsonObject result = page(paths.world, *paths.figures, *programme);
    const DevAccounts::Account *account = SignedIn::account(paths.accounts(), request);
    const bool watching = account && DevWatchLists::watches(paths.world, userIdOf(*account),
                                                            DevWatchLists::Kind::Programme, programme->id);
    result.insert(QStringLiteral("attention"), watching ? "1" : "0");
    return Reply::success(result);
}

// Anyone's watched programmes may be read.
Reply watchedProgrammes(const Paths &paths, const Request &request) {
    const QString userId = request.params.value(QStringLiteral("userId"));
    if (!DevPeople::exists(paths.world, userId))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    QJsonArray rows;
    for (const QString &watched : DevWatchLists::codes(paths.world, userId, DevWatchLists::Kind::Programme)) {
        const std::optional<Programme> programme = DevProgrammes::find(paths.world, watched);
        if (!programme)
            continue;
        rows.append(
            QJsonObject{{QStringLiteral("name"), programme->name},
                        {QStringLiteral("code"), programme->id},
                        {QStringLiteral("fund_net"), QString()},
                        {QStringLiteral("last_rise"), lastDayRise(*paths.figures, programme->id)},
                        {QStringLiteral("month_rise"), rise(*paths.figures, programme->id, ProgrammeTrends::Month)},
                        {QStringLiteral("year_rate"), QString::number(programme->yearRate, 'f', 4)},
                        {QStringLiteral("fund_money_type"), QString()}});
    }
    return Reply::success(rows, QStringLiteral("成功"));
}

Reply programmeList(const Paths &paths, const Request &request) {
    return Reply::success(listPage(*paths.figures, DevProgrammes::listed(paths.world), request));
}

Reply programmesForLevel(const Paths &paths, const Request &request) {
    const int level = DevNumber::wholeOr(request.params.value(QStringLiteral("level")), 0);
    return Reply::success(
        listPage(*paths.figures, level > 0 ? DevProgrammes::listed(paths.world, level) : QList<Programme>(), request));
}

Reply programmeTrend(const Paths &paths, const Request &request) {
    const QString id = request.params.value(QStringLiteral("programmeId"));
    const int period = DevNumber::wholeOr(request.params.value(QStringLiteral("dateParam")), 0);
    if (!DevProgrammes::exists(paths.world, id) || period < ProgrammeTrends::Month || period > ProgrammeTrends::Year)
        return Reply::failure(QStringLiteral("101"), QStringLiteral("参数错误"));
    return Reply::success(trend(*paths.figures, id, period));
}

// Programme orders: created by the amount entry, paid fund by fund or as a whole, read back by their owner.
Reply minimumPrice(const Paths &paths, const Request &request) {
    const std::optional<Programme> programme =
        DevProgrammes::find(paths.world, request.params.value(QStringLiteral("programmeId")));
    if (!programme)
        return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
    return Reply::success(QJsonObject{{QStringLiteral("minPrice"), QString::number(programme->minPrice, 'f', 2)}});
}

Reply newOrder(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    return buyProgramme(*paths.books, paths.orders(), account, request);
}

// An order's payments, or its sales when "type" asks for them (the redemption's); the order is named by `key`.
Reply orderDetail(const Paths &paths, DevAccounts::Account &account, const Request &request, const QString &key) {
    const QString orderId = request.params.value(key);
    const std::optional<DevTrade::OrderKind> kind =
        OrderWire::kind(request.params.value(QStringLiteral("type"), OrderWire::text(DevTrade::OrderKind::Buy)));
    if (!kind || (*kind != DevTrade::OrderKind::Buy && *kind != DevTrade::OrderKind::Sale))
        return OrderWire::unknownKind();
    const bool redemption = *kind == DevTrade::OrderKind::Sale;
    const DevTrade::Book money = paths.books->book(account);
    const std::optional<QJsonObject> record = programmeRecord(*paths.books, money, orderId, *kind);
    const ProgrammeOrders::Order *order = paths.orders().find(userIdOf(account), orderId);
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    return Reply::success(
        recorded(ProgrammeOrderWire::detail(*order, ProgrammeOrders::paidParts(*order, money.state.partsOf(orderId)),
                                            redemption),
                 record));
}

Reply programmeOrderDetail(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    return orderDetail(paths, account, request, QStringLiteral("programmeOrderId"));
}

Reply assetOrderDetail(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    return orderDetail(paths, account, request, QStringLiteral("orderId"));
}

Reply redemptionFunds(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    const ProgrammeOrders::Order *order =
        paths.orders().find(userIdOf(account), request.params.value(QStringLiteral("orderId")));
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    return Reply::success(ProgrammeOrderWire::redemptionList(
        *order, ProgrammeOrders::paidParts(*order, paths.books->book(account).state.partsOf(order->id))));
}

// One fund is redeemed on the partner's page (its address is the reply), which asks the trade password; the whole
// order with the trade password.
Reply redemption(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    return redeemProgramme(paths.server, *paths.books, account, request);
}

// Paid fund by fund with the trade password.
Reply programmePayment(const Paths &paths, DevAccounts::Account &account, const Request &request) {
    return payProgramme(*paths.books, account, request);
}

using Kind = DevHttp::Kind;

const RouteTable::Open<const Paths> Answers[] = {
    {"programme/getProgramme", programmePage},     {"optional/getOptionalProgramme", watchedProgrammes},
    {"programme/getProgrammeList", programmeList}, {"programme/getUserProgramme", programmesForLevel},
    {"programme/programmeProfit", programmeTrend}, {"programme/checkMinPrice", minimumPrice},
};

// The owner's orders: created, read back and redeemed.
const RouteTable::Private<const Paths> OwnOrders[] = {
    {"programme/userBuyProgramme", newOrder, Kind::Change},
    {"programme/buyProgrammeDetail", programmeOrderDetail},
    {"userAssets/buyOrderFundDetail", assetOrderDetail},
    {"userAssets/redemptionOrderFundList", redemptionFunds},
    {"userAssets/postRedemptionOrderFund", redemption, Kind::Change},
};

const RouteTable::Trade<const Paths> Payments[] = {
    {"programme/payProgrammeFund", "password", programmePayment},
};

} // namespace

void installProgrammeRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevTrade::TradeBooks> &books) {
    // A programme's figures are read off its funds' series once for each state of them, whichever page shows them
    // first, so its page, the lists, the watch list and its trend's tabs show one computation.
    const auto figures = std::make_shared<Figures>(world);
    // The trends read with each day of net values ahead of it, so that the day's first page holds no client for them.
    world.dayAhead().alsoMake(
        figures, [made = figures.get()](const auto &series, const QDate &day) { made->trends.makeAhead(series, day); });
    const auto paths = std::make_shared<const Paths>(Paths{server, world, books, figures});
    RouteTable::install(server, paths, Answers);
    RouteTable::install(server, books->accounts(), paths, OwnOrders);
    RouteTable::install(server, books->accounts(), paths, Payments);
    installHoldingRoutes(server, books);
}
