/*
 * Answers the simulated account's paths from one set of books shared by every route. A request is
 * matched to an account or a named user, that user's book is fetched, and the book is then either
 * written as JSON or checked and given a new order. Amounts and shares stay whole numbers of
 * hundredths until they are written as decimals. The summary builder serves both the index path
 * and the function returned to the installer's caller, so both show the same figures.
 */
#include "devserver/routes/SimulatedRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/SimulatedBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using DevMoney::decimal;
using DevMoney::hundredths;

// The smallest simulated buy, in hundredths: 10000 is 100.00. buyTerms() announces it and trade()
// enforces it.
constexpr qint64 MinPrice = 10000;
// The bound pageOf() gives RequestedPage::of() for both order lists.
constexpr int MaxPageSize = 50;

DevHttp::Reply refuse(const QString &message) {
    return DevHttp::Reply::failure(QStringLiteral("201"), message);
}

// A fund the world does not hold is named by its code, as an ordinary fund.
QString fundName(const DevCatalogue::Fund &fund, const QString &code) {
    return fund.name.isEmpty() ? QStringLiteral("基金%1").arg(code) : fund.name;
}

// A fund without a money type, including one the world does not hold, is sent as "0", so the field
// is not empty.
QString moneyType(const DevCatalogue::Fund &fund) {
    return fund.moneyType.isEmpty() ? QStringLiteral("0") : fund.moneyType;
}

// Buy and sale share these checks, but `cents` differs in meaning: for a buy it is money read from
// "price", for a sale it is shares read from "share", both in hundredths. An order is placed only
// after every check has passed.
DevHttp::Reply trade(SimulatedBooks &books, const SimulatedBook &book, const DevHttp::Request &request, bool buying) {
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const qint64 cents = hundredths(request.params.value(buying ? QStringLiteral("price") : QStringLiteral("share")));
    // Zero and negative amounts must stop here, because the sale check below has only an upper
    // bound and would let them through.
    if (fundCode.isEmpty() || cents <= 0)
        return refuse(QStringLiteral("数量有误"));
    // Both bounds are inclusive. With 50000 in cash, 10000 and 50000 are accepted, while 9999 and
    // 50001 are refused.
    if (buying && (cents < MinPrice || cents > book.cash))
        return refuse(QStringLiteral("模拟账户余额不足"));
    // Selling exactly what is held is allowed, so a holding can be sold out.
    if (!buying && cents > books.holding(book, fundCode).shares)
        return refuse(QStringLiteral("已超出持有份额"));
    // The order goes in by user id, as `book` is read-only here, and takes the book's own `now`
    // instead of a new reading of the clock.
    books.place(book.userId, fundCode, buying ? DevTrade::OrderKind::Buy : DevTrade::OrderKind::Sale, cents, book.now);
    return DevHttp::Reply::success(QJsonObject(), QStringLiteral("操作成功"));
}

QJsonObject summary(const SimulatedBooks &books, const SimulatedBook &book) {
    QJsonArray funds;
    qint64 lastProfit = 0;
    qint64 monthProfit = 0;
    // A holding without shares is left off the list and out of both profit sums, even if it has a
    // pending amount. The total assets do not come from this loop but from the whole book.
    for (const SimulatedHolding &holding : books.holdings(book)) {
        if (holding.shares <= 0)
            continue;
        lastProfit += holding.lastProfit;
        monthProfit += holding.monthGain();
        funds.append(QJsonObject{{QStringLiteral("fund_code"), holding.fundCode},
                                 {QStringLiteral("fund_name"), fundName(holding.fund, holding.fundCode)},
                                 {QStringLiteral("amount"), decimal(holding.value())},
                                 {QStringLiteral("profit_rate"), holding.profitRate()},
                                 {QStringLiteral("confirm_price"), decimal(holding.pending)},
                                 {QStringLiteral("fund_last_profit"), decimal(holding.lastProfit)},
                                 {QStringLiteral("fund_money_type"), moneyType(holding.fund)}});
    }
    const qint64 assets = books.value(book);
    // Gives a percentage as text with two decimals, 500 of 10000 being "5.00". A whole of zero or
    // less gives "0.00", which avoids dividing by zero.
    const auto percent = [](qint64 part, qint64 whole) {
        return QString::number(whole > 0 ? double(part) * 100 / double(whole) : 0.0, 'f', 2);
    };
    // The month's rate is measured against the assets before the month's gain: with assets of
    // 10500 and a gain of 500 it is 500 of 10000, or "5.00". The overall rate is measured against
    // StartingCash instead. Despite their names, "month_profit" and "count_profit" are therefore
    // percentages, while "last_profit" is an amount.
    return {
        {QStringLiteral("assets"), decimal(assets)},
        {QStringLiteral("last_profit"), decimal(lastProfit)},
        {QStringLiteral("month_profit"), percent(monthProfit, assets - monthProfit)},
        {QStringLiteral("count_profit"), percent(assets - SimulatedBooks::StartingCash, SimulatedBooks::StartingCash)},
        {QStringLiteral("av_money"), decimal(book.cash)},
        {QStringLiteral("fund_list"), funds}};
}

// The orders on the page the request asks for, newest first.
QList<SimulatedOrder> pageOf(const SimulatedBook &book, const DevHttp::Request &request) {
    const RequestedPage page = RequestedPage::of(request, MaxPageSize);
    QList<SimulatedOrder> orders;
    // The index counts back from the end of the book's orders. With five orders, i = 0 reads
    // position 4 and i = 4 reads position 0. A page that starts past the last order gives an empty
    // list.
    for (qint64 i = page.first; page.holds(i) && i < book.orders.size(); ++i)
        orders.append(book.orders.at(book.orders.size() - 1 - i));
    return orders;
}

QJsonObject orderPage(const SimulatedBooks &books, const SimulatedBook &book, const DevHttp::Request &request) {
    QJsonArray list;
    for (const SimulatedOrder &order : pageOf(book, request)) {
        // An order whose fund is not in the catalogue is still listed: the empty fund makes
        // fundName() and moneyType() fall back to their defaults.
        const DevCatalogue::Fund fund =
            DevCatalogue::fund(books.world(), order.fundCode).value_or(DevCatalogue::Fund{});
        // Whether an order is confirmed is asked of the book, and both the status and its wording
        // follow from this one answer so that they cannot disagree.
        const bool confirmed = book.confirmed(order);
        list.append(QJsonObject{
            {QStringLiteral("fund_code"), order.fundCode},
            {QStringLiteral("fund_name"), fundName(fund, order.fundCode)},
            {QStringLiteral("amount_type"), OrderWire::text(order.kind)},
            {QStringLiteral("amount"), decimal(order.cents)},
            {QStringLiteral("create_date"), QString::number(order.createDate)},
            {QStringLiteral("confirm_status"), confirmed ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("confirm_status_name"), confirmed ? QStringLiteral("确认成功") : QStringLiteral("确认中")},
            {QStringLiteral("fund_money_type"), moneyType(fund)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// Another user's position changes, newest first.
QJsonObject changePage(const SimulatedBooks &books, const SimulatedBook &book, const DevHttp::Request &request) {
    QJsonArray list;
    for (const SimulatedOrder &order : pageOf(book, request)) {
        // As in orderPage(), an unknown fund gets the default name and money type, and its change
        // is not dropped.
        const DevCatalogue::Fund fund =
            DevCatalogue::fund(books.world(), order.fundCode).value_or(DevCatalogue::Fund{});
        // Unlike orderPage(), this gives the rates before and after the order and the net value,
        // and no confirmation status.
        list.append(QJsonObject{{QStringLiteral("create_date"), QString::number(order.createDate)},
                                {QStringLiteral("fund_code"), order.fundCode},
                                {QStringLiteral("fund_name"), fundName(fund, order.fundCode)},
                                {QStringLiteral("amount_type"), OrderWire::text(order.kind)},
                                {QStringLiteral("amount"), decimal(order.cents)},
                                {QStringLiteral("old_rate"), decimal(order.oldRate)},
                                {QStringLiteral("now_rate"), decimal(order.nowRate)},
                                {QStringLiteral("net"), order.net.text()},
                                {QStringLiteral("fund_money_type"), moneyType(fund)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// One holding in detail; a fund no longer held answers with nothing held.
QJsonObject holdingDetail(const SimulatedBooks &books, const SimulatedBook &book, const QString &fundCode) {
    const SimulatedHolding holding = books.holding(book, fundCode);
    // The net's day is sent as a moment, 15:00 in the trading calendar's zone. Naming the zone
    // keeps the result the same whatever time zone the server's machine is set to.
    const qint64 netTime = QDateTime(holding.fund.netDay, QTime(15, 0), TradingCalendar::zone()).toSecsSinceEpoch();
    return {{QStringLiteral("fid"), QStringLiteral("S%1").arg(fundCode)},
            {QStringLiteral("name"), fundName(holding.fund, fundCode)},
            {QStringLiteral("code"), fundCode},
            {QStringLiteral("amount"), decimal(holding.value())},
            {QStringLiteral("hold_price"), decimal(holding.cost)},
            {QStringLiteral("confirm_price"), decimal(holding.pending)},
            {QStringLiteral("fund_last_profit"), decimal(holding.lastProfit)},
            {QStringLiteral("sum_profit"), decimal(holding.profit())},
            {QStringLiteral("share"), decimal(holding.shares)},
            {QStringLiteral("fund_net"), holding.net.text()},
            {QStringLiteral("funt_net_date"), QString::number(netTime)},
            {QStringLiteral("last_profit_rate"),
             holding.fund.lastRise.isEmpty() ? QStringLiteral("0.00") : holding.fund.lastRise},
            {QStringLiteral("fundStatus"), QStringLiteral("0")},
            {QStringLiteral("fund_money_type"), moneyType(holding.fund)}};
}

// What the simulated paths read and change: the books, and the accounts that say who asks.
struct Simulated {
    // The same accounts the guards use, so that a user looked up by id and the one signed in come
    // from one place.
    std::shared_ptr<DevAccounts> accounts;
    // Held by value in the one object all the routes share, so an order placed through one path
    // shows in the others.
    SimulatedBooks books;
};

// The cash and the minimum sent here are the two bounds trade() later checks a buy against.
DevHttp::Reply buyTerms(Simulated &simulated, DevAccounts::Account &account, const DevHttp::Request &) {
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("balance"), decimal(simulated.books.book(account).cash)},
                                               {QStringLiteral("min_price"), decimal(MinPrice)}});
}

// The book is asked for again on each request, so the checks do not rest on the terms sent earlier
// by buyTerms().
DevHttp::Reply buy(Simulated &simulated, DevAccounts::Account &account, const DevHttp::Request &request) {
    return trade(simulated.books, simulated.books.book(account), request, true);
}

DevHttp::Reply sale(Simulated &simulated, DevAccounts::Account &account, const DevHttp::Request &request) {
    return trade(simulated.books, simulated.books.book(account), request, false);
}

// The code is passed on unchecked; an unknown or missing one still gets a success reply.
DevHttp::Reply heldFund(Simulated &simulated, DevAccounts::Account &account, const DevHttp::Request &request) {
    return DevHttp::Reply::success(holdingDetail(simulated.books, simulated.books.book(account),
                                                 request.params.value(QStringLiteral("fundCode"))));
}

// A signed-in user may read any user's simulated account and orders: the other-user pages name that user with
// "userId" (the account) or "mzUserId" (the orders) and carry the asker's own auth string.
DevHttp::Reply accountOf(Simulated &simulated, const DevHttp::Request &request) {
    // Only the auth string is checked. "userId" may name someone else here, so matching the pair
    // as SignedIn::account() does would shut out everyone but the owner.
    if (!SignedIn::asker(*simulated.accounts, request))
        return SignedIn::refusal();
    // A user id that leads to no book is refused with "201", which sets it apart from the sign-in
    // refusal above.
    const auto book = simulated.books.bookOf(*simulated.accounts, request.params.value(QStringLiteral("userId")));
    return book ? DevHttp::Reply::success(summary(simulated.books, *book)) : refuse(QStringLiteral("用户不存在"));
}

DevHttp::Reply ordersOf(Simulated &simulated, const DevHttp::Request &request) {
    // This parameter decides whose orders are listed and which check applies. When it is empty the
    // asker reads their own, and both id and auth string must match; when it names a user, a valid
    // auth string is enough.
    const QString other = request.params.value(QStringLiteral("mzUserId"));
    if (other.isEmpty()) {
        DevAccounts::Account *account = SignedIn::account(*simulated.accounts, request);
        return account ? DevHttp::Reply::success(orderPage(simulated.books, simulated.books.book(*account), request))
                       : SignedIn::refusal();
    }
    if (!SignedIn::asker(*simulated.accounts, request))
        return SignedIn::refusal();
    const auto book = simulated.books.bookOf(*simulated.accounts, other);
    return book ? DevHttp::Reply::success(orderPage(simulated.books, *book, request))
                : refuse(QStringLiteral("用户不存在"));
}

// Position changes are published to every user, signed in or not.
DevHttp::Reply changesOf(Simulated &simulated, const DevHttp::Request &request) {
    // The user is read from "tuserId" here, not from "userId" or "mzUserId" as in the two
    // functions above.
    const auto book = simulated.books.bookOf(*simulated.accounts, request.params.value(QStringLiteral("tuserId")));
    return book ? DevHttp::Reply::success(changePage(simulated.books, *book, request))
                : refuse(QStringLiteral("用户不存在"));
}

using Kind = DevHttp::Kind;

// These handlers receive the account already matched to the request. The two that place orders are
// marked Kind::Change; a new path that alters the books needs the mark too.
const RouteTable::Private<Simulated> OwnAccount[] = {
    {"simulation/simulationMinPrice", buyTerms},
    {"simulation/userBuyFund", buy, Kind::Change},
    {"simulation/redemptionFund", sale, Kind::Change},
    {"simulation/userFund", heldFund},
};

// These handlers receive no account, so each has to make its own sign-in check where it wants one.
// A path added here without such a check is open to everybody.
const RouteTable::Open<Simulated> AnyAccount[] = {
    {"simulation/index", accountOf},
    {"simulation/recordList", ordersOf},
    {"simulation/recordListHer", changesOf},
};

} // namespace

SimulatedSummary installSimulatedRoutes(DevHttp &server, DevWorld &world,
                                        const std::shared_ptr<DevAccounts> &accounts) {
    // One object serves both tables and the returned function, and each shares ownership of it, so
    // it lasts as long as any of them.
    const auto simulated = std::make_shared<Simulated>(Simulated{accounts, SimulatedBooks(world)});
    RouteTable::install(server, accounts, simulated, OwnAccount);
    RouteTable::install(server, simulated, AnyAccount);
    // Works the summary out at each call, so a caller that keeps this function sees later orders
    // too. It does no sign-in check: the caller supplies the account.
    return [simulated](const DevAccounts::Account &account) {
        return summary(simulated->books, simulated->books.book(account));
    };
}
