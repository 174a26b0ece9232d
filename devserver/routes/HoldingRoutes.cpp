/*
 * Serves a signed-in user's programme holdings: the list with its totals, the profit day by day,
 * one order in detail, and the change of an order's reminder. Each handler takes the user's book,
 * finds the orders through the plans, and joins each order with the parts the book's state holds
 * of it in a Holding. From there summary(), oneOrder() and the profit functions only compute and
 * format. Saving a reminder is the one path that writes, and it goes through the orders, not the
 * book.
 */
#include "devserver/routes/HoldingRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <numeric>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;
using Order = ProgrammeOrders::Order;
using DevMoney::decimal;
using DevTrade::AccountState;
using DevTrade::Book;
using DevTrade::DayClose;
using DevTrade::ProgrammePart;

// One order with what the books hold of it.
struct Holding {
    // Borrowed from the user's orders, which own it; a Holding is meant to live no longer than the
    // request. The parts are held by value.
    const Order *order = nullptr;
    QList<ProgrammePart> parts;

    qint64 paid() const {
        return sum([](const ProgrammePart &part) { return part.paid; });
    }
    qint64 value() const {
        return sum([](const ProgrammePart &part) { return part.value(); });
    }
    qint64 countProfit() const {
        return sum([](const ProgrammePart &part) { return part.countProfit(); });
    }
    // The first day a part's shares counted, invalid before.
    QDate firstDay() const {
        // Parts not yet confirmed are passed over, so an order that is paid but waiting has no
        // first day. With parts confirmed on the 5th and the 3rd the answer is the 3rd.
        QDate first;
        for (const ProgrammePart &part : parts) {
            if (part.confirmed > 0 && (!first.isValid() || TradingCalendar::dayOf(part.confirmed) < first))
                first = TradingCalendar::dayOf(part.confirmed);
        }
        return first;
    }

    // Adds one figure over all the parts, whatever their state, and gives 0 when there are none.
    // The start value is a qint64 on purpose: its type is the type of the running total, and a
    // plain 0 would carry the sum in an int.
    template <class Figure> qint64 sum(Figure figure) const {
        return std::transform_reduce(parts.cbegin(), parts.cend(), qint64(0), std::plus<>(), figure);
    }
};

// A whole of zero or less gives "0.00" in place of a division by zero. A profit of 250 on 10000
// paid gives "2.50", and a loss keeps its minus sign.
QString percent(qint64 part, qint64 whole) {
    return QString::number(whole > 0 ? double(part) * 100.0 / double(whole) : 0.0, 'f', 2);
}

// The line of an order in the list, and also the base that oneOrder() adds to. Paid, value and
// profit run over all parts of the order, sold ones included; the rate is that profit against what
// was paid, not against the plan.
QJsonObject summary(const Holding &holding, const AccountState &state) {
    const Order &order = *holding.order;
    const qint64 paid = holding.paid();
    const qint64 profit = holding.countProfit();
    // Days are counted with both ends: shares counted from the 3rd, with the books standing at the
    // 5th, give 2 + 1 = 3 days. An invalid first day gives 0. The end is the day of the books'
    // state, not a fresh reading of the clock.
    const QDate first = holding.firstDay();
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("programmeId"), order.programmeId},
            {QStringLiteral("name"), order.programmeName},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("addTime"), order.created.toString(Qt::ISODate)},
            {QStringLiteral("planPrice"), decimal(order.planned)},
            {QStringLiteral("haveBuy"), decimal(paid)},
            {QStringLiteral("countAmount"), decimal(holding.value())},
            {QStringLiteral("countProfit"), decimal(profit)},
            {QStringLiteral("lastProfit"), decimal(state.orderLastProfit(order.id))},
            {QStringLiteral("profitRate"), percent(profit, paid)},
            {QStringLiteral("programRate"), QString::number(order.programRate, 'f', 2)},
            {QStringLiteral("days"),
             QString::number(first.isValid() ? first.daysTo(TradingCalendar::dayOf(state.at)) + 1 : 0)},
            {QStringLiteral("isRemind"), order.isRemind},
            {QStringLiteral("reduce"), QString::number(order.reduce)},
            {QStringLiteral("rise"), QString::number(order.rise)}};
}

// The orders something was paid of, newest first.
QList<Holding> boughtOrders(ProgrammeOrders &orders, const Book &money) {
    // Orders with nothing paid are left out. Prepending reverses the order in which ofUser() gives
    // them, so newest first depends on that list running from oldest to newest.
    QList<Holding> list;
    for (const Order *order : orders.ofUser(money.userId)) {
        const QList<ProgrammePart> parts = money.state.partsOf(order->id);
        if (!parts.isEmpty())
            list.prepend({order, parts});
    }
    return list;
}

QString moneyType(const ProgrammeOrders::Part &part) {
    return part.code == FundPrices::CashFund ? QStringLiteral("1") : QStringLiteral("0");
}

// Sorts the funds of the plan into three lists: unpaid, being sold or sold, and held or on the
// way. It walks the plan, not the paid parts, so a fund still to be paid shows up and the plan's
// order is kept within each list.
QJsonObject oneOrder(const Holding &holding, const AccountState &state) {
    QJsonArray buy;
    QJsonArray unpay;
    QJsonArray sale;
    bool canSale = false;
    for (const ProgrammeOrders::Part &planned : holding.order->parts) {
        QJsonObject fund{{QStringLiteral("fundName"), planned.name},
                         {QStringLiteral("fundCode"), planned.code},
                         {QStringLiteral("fundMoneyType"), moneyType(planned)}};
        // A planned fund is matched to its paid part by code, and the first match is taken. No
        // match means the fund was not paid, and its planned price is shown.
        const auto part = std::find_if(holding.parts.cbegin(), holding.parts.cend(),
                                       [&](const ProgrammePart &paid) { return paid.fundCode == planned.code; });
        if (part == holding.parts.cend()) {
            fund.insert(QStringLiteral("price"), decimal(planned.cents));
            unpay.append(fund);
        } else if (part->state == ProgrammePart::Selling || part->state == ProgrammePart::Sold) {
            // Here "4" stands for a sale under way and "5" for a finished one. These rows carry no
            // value or profit.
            fund.insert(QStringLiteral("buyStatus"),
                        part->state == ProgrammePart::Selling ? QStringLiteral("4") : QStringLiteral("5"));
            sale.append(fund);
        } else {
            // One held part is enough to let the order be sold. A part that is paid but in some
            // other state is listed under buy too, yet does not turn the flag on.
            canSale = canSale || part->state == ProgrammePart::Held;
            fund.insert(QStringLiteral("currentPrice"), decimal(part->value()));
            // The fund's proportion in the plan, not its present share of the order's value.
            fund.insert(QStringLiteral("buyRate"), QString::number(planned.proportion, 'f', 2));
            fund.insert(QStringLiteral("share"), decimal(part->shares));
            fund.insert(QStringLiteral("profitRate"), percent(part->countProfit(), part->paid));
            buy.append(fund);
        }
    }
    QJsonObject result = summary(holding, state);
    result.insert(QStringLiteral("canSale"), canSale ? QStringLiteral("1") : QStringLiteral("0"));
    result.insert(
        QStringLiteral("detail"),
        QJsonObject{{QStringLiteral("buy"), buy}, {QStringLiteral("unpay"), unpay}, {QStringLiteral("sale"), sale}});
    return result;
}

QJsonObject holdings(const QList<Holding> &list, const Book &money, const Request &request) {
    // Only the orders of the requested page are summarised, and a page past the end gives an empty
    // list. The totals above the list come from the account's state, so they cover the whole
    // programme and are the same on each page.
    const RequestedPage page = RequestedPage::of(request);
    QJsonArray items;
    for (qint64 i = page.first; i < list.size() && page.holds(i); ++i)
        items.append(summary(list.at(i), money.state));
    return {{QStringLiteral("assets"),
             QJsonObject{{QStringLiteral("countAmount"), decimal(money.state.programmeValue())},
                         {QStringLiteral("lastProfit"), decimal(money.state.programmeLastProfit())},
                         {QStringLiteral("countProfit"), decimal(money.state.programmeCountProfit())}}},
            {QStringLiteral("list"), items}};
}

// The days the books closed since the first of the orders held shares, newest first, as indexes of the closes.
QList<qsizetype> profitDays(const QList<Holding> &list, const AccountState &state) {
    // Walks back from the newest close and stops at the first one that contains none of the
    // orders. This relies on an order staying in the closes once it has entered them: a close
    // without any of them ends the walk, even if older closes had some.
    QList<qsizetype> days;
    for (qsizetype close = state.closes.size() - 1; close >= 0; --close) {
        const DayClose &day = state.closes.at(close);
        if (std::none_of(list.cbegin(), list.cend(),
                         [&day](const Holding &holding) { return day.orders.contains(holding.order->id); }))
            break;
        days.append(close);
    }
    return days;
}

// Newest day first; each day lists the orders with their profit of that day, which add up to their profit so far.
QJsonObject profitDays(const QList<Holding> &list, const Book &money) {
    // With no orders the reply is an empty object, without the total or the list.
    if (list.isEmpty())
        return {};
    const AccountState &state = money.state;
    qint64 total = 0;
    QJsonArray days;
    for (const qsizetype close : profitDays(list, state)) {
        qint64 sum = 0;
        QJsonArray orders;
        for (const Holding &holding : list) {
            // Each order gets a row on each day, including days before it was bought if another
            // order was already there. Two orders with 120 and -20 make a day of 100, and that
            // day's sum goes into the total.
            const qint64 profit = state.orderProfit(holding.order->id, close);
            sum += profit;
            orders.append(QJsonObject{{QStringLiteral("orderId"), holding.order->id},
                                      {QStringLiteral("orderSn"), holding.order->sn},
                                      {QStringLiteral("programmeName"), holding.order->programmeName},
                                      {QStringLiteral("profit"), decimal(profit)}});
        }
        total += sum;
        days.append(QJsonObject{{QStringLiteral("date"), state.closes.at(close).day.toString(Qt::ISODate)},
                                {QStringLiteral("dayProfit"), decimal(sum)},
                                {QStringLiteral("dataList"), orders}});
    }
    return {{QStringLiteral("countProfit"), decimal(total)}, {QStringLiteral("detail"), days}};
}

// The same walk over the closes with a list of one order, so the days begin where this order first
// appears. The orderProfit figure comes from the order's parts, not from adding up the days
// listed.
QJsonObject orderDays(const Holding &holding, const Book &money) {
    const AccountState &state = money.state;
    QJsonArray days;
    for (const qsizetype close : profitDays({holding}, state))
        days.append(QJsonObject{
            {QStringLiteral("profit_time"), QString(state.closes.at(close).day.toString(Qt::ISODate) + u" 15:00:00")},
            {QStringLiteral("price"), decimal(state.orderProfit(holding.order->id, close))}});
    return {{QStringLiteral("orderId"), holding.order->id},
            {QStringLiteral("orderSn"), holding.order->sn},
            {QStringLiteral("programmeName"), holding.order->programmeName},
            {QStringLiteral("orderProfit"), decimal(holding.countProfit())},
            {QStringLiteral("detail"), days}};
}

// A whole number from 0 to 100, or -1.
int percentSetting(const QString &text) {
    // Text that is not a whole number and a number above 100 both end as -1: 100 is kept, 101 is
    // not. The caller refuses whatever is below zero.
    const int value = DevNumber::wholeOr(text, -1);
    return value <= 100 ? value : -1;
}

Reply saveReminder(ProgrammeOrders &orders, Order &order, const Request &request) {
    // All three settings are read and checked before the first is stored, so a bad one leaves the
    // order as it was. A missing isRemind is refused as well, since only "0" and "1" pass.
    const QString isRemind = request.params.value(QStringLiteral("isRemind"));
    const int reduce = percentSetting(request.params.value(QStringLiteral("reduce")));
    const int rise = percentSetting(request.params.value(QStringLiteral("rise")));
    if ((isRemind != QLatin1String("0") && isRemind != QLatin1String("1")) || reduce < 0 || rise < 0)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("提醒设置有误"));
    // Changes the user's order in place; saveReminder() comes last because it is given the order
    // with the new values.
    order.isRemind = isRemind;
    order.reduce = reduce;
    order.rise = rise;
    orders.saveReminder(order);
    return Reply::success(QJsonObject(), QStringLiteral("保存成功"));
}

// The order of the user's that the request names, or null.
Order *ownOrder(DevTrade::TradeBooks &books, const Book &money, const Request &request) {
    // The lookup takes the user's id together with the order's, so the id of someone else's order
    // is answered as if it did not exist.
    return books.plans()->find(money.userId, request.params.value(QStringLiteral("orderId")));
}

Reply noOrder() {
    return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
}

Reply programmeHoldings(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    // The book is taken once and used for both the choice of orders and their figures, so the list
    // and its totals come from the same state.
    const Book money = books.book(account);
    return Reply::success(holdings(boughtOrders(*books.plans(), money), money, request));
}

Reply holdingsProfitDays(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &) {
    const Book money = books.book(account);
    return Reply::success(profitDays(boughtOrders(*books.plans(), money), money));
}

Reply orderProfitDays(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const Order *order = ownOrder(books, money, request);
    if (!order)
        return noOrder();
    // An order with nothing paid is not in the list of holdings but can still be asked for here;
    // its parts are then empty and its profit adds up to 0.
    return Reply::success(orderDays({order, money.state.partsOf(order->id)}, money));
}

Reply programmeOrder(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const Order *order = ownOrder(books, money, request);
    if (!order)
        return noOrder();
    // For an order with nothing paid, all its funds land under unpay and canSale is "0".
    return Reply::success(oneOrder({order, money.state.partsOf(order->id)}, money.state));
}

Reply orderReminder(DevTrade::TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    // The book is a temporary that ends with this statement, while the order belongs to the plans,
    // so the pointer is still good on the lines below. It is not const here because the reminder
    // is written into it.
    Order *order = ownOrder(books, books.book(account), request);
    if (!order)
        return noOrder();
    return saveReminder(*books.plans(), *order, request);
}

// Every path answers only a matching id and authorisation pair, about that user's own orders.
const RouteTable::Private<DevTrade::TradeBooks> Answers[] = {
    {"userassets/getProAssets", programmeHoldings},
    {"userAssets/getUserAssetsCountDetail", holdingsProfitDays},
    {"userAssets/getUserAssetsDetail", orderProfitDays},
    {"userAssets/findUserProgramme", programmeOrder},
    {"userAssets/updateOrder", orderReminder, DevHttp::Kind::Change},
};

} // namespace

// The accounts come from the books themselves, so the sign-in check and the handlers work on the
// same accounts.
void installHoldingRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books) {
    RouteTable::install(server, books->accounts(), books, Answers);
}
