/*
 * Registers the routes that show a user's programme orders, with their value, daily profit and
 * reminder settings, and that save those settings. A request passes through up to two wrappers:
 * one resolves the signed-in account and hands on its user id, the next finds the named order
 * among that user's orders. Amounts stay whole cents until they are written out with decimal(),
 * and values and profits come from a ProgrammeValuer made for the request. Saving a reminder is
 * the one action here that changes an order.
 */
#include "devserver/HoldingRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/ProgrammeOrders.h"
#include "devserver/ProgrammeValuer.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

using Request = DevServer::Request;
using Reply = DevServer::Reply;
using Order = ProgrammeOrders::Order;
using Part = ProgrammeOrders::Part;
using DevMoney::decimal;

// Days are numbered from 0, the oldest, to ProfitDays - 1, the latest, and the loops below run
// downwards to put the latest first.
constexpr int ProfitDays = ProgrammeValuer::ProfitDays;

// Parts being redeemed still count as long as they are paid. With parts of 10000 and 5000 paid and
// one of 2000 unpaid the sum is 15000; an order with nothing paid gives 0, which boughtOrders()
// and summary() take as not held.
qint64 bought(const Order &order) {
    qint64 sum = 0;
    for (const Part &part : order.parts)
        sum += part.paid ? part.cents : 0;
    return sum;
}

// Works in double, as whole-number division would lose the fraction: 250 of 10000 gives "2.50". A
// whole of zero or less gives "0.00" instead of a division by zero, and a loss keeps its minus
// sign.
QString percent(qint64 part, qint64 whole) {
    return QString::number(whole > 0 ? double(part) * 100.0 / double(whole) : 0.0, 'f', 2);
}

// Day 0 is the day after the order was made, so the last index, ProfitDays - 1, falls ProfitDays
// days after it.
QDate profitDate(const Order &order, int day) {
    return order.created.addDays(day + 1);
}

// The fields common to the holdings list and the single order. The rate is profit over what was
// paid, not over the planned sum, so an unpaid order shows "0.00"; the days held are one fixed
// number for any order with something paid, and 0 otherwise.
QJsonObject summary(const ProgrammeValuer &values, const Order &order) {
    const qint64 paid = bought(order);
    const qint64 profit = values.orderProfit(order);
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("programmeId"), order.programmeId},
            {QStringLiteral("name"), order.programmeName},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("addTime"), order.created.toString(Qt::ISODate)},
            {QStringLiteral("planPrice"), decimal(order.planned)},
            {QStringLiteral("haveBuy"), decimal(paid)},
            {QStringLiteral("countAmount"), decimal(values.orderValue(order))},
            {QStringLiteral("countProfit"), decimal(profit)},
            {QStringLiteral("lastProfit"), decimal(values.orderDayProfit(order, ProfitDays - 1))},
            {QStringLiteral("profitRate"), percent(profit, paid)},
            {QStringLiteral("programRate"), QString::number(order.programRate, 'f', 2)},
            {QStringLiteral("days"), QString::number(paid > 0 ? ProgrammeOrders::HeldDays : 0)},
            {QStringLiteral("isRemind"), order.isRemind},
            {QStringLiteral("reduce"), QString::number(order.reduce)},
            {QStringLiteral("rise"), QString::number(order.rise)}};
}

// Prepending turns the order of ofUser() round, so its last order comes first. The list holds
// pointers to the stored orders, not copies, and is meant for use within one request.
QList<const Order *> boughtOrders(ProgrammeOrders &orders, const QString &userId) {
    QList<const Order *> list;
    for (const Order *order : orders.ofUser(userId))
        if (bought(*order) > 0)
            list.prepend(order);
    return list;
}

// The one code 000000 marks a money part; the decision rests on the code alone, not on a lookup in
// the world.
QString moneyType(const Part &part) {
    return part.code == QLatin1String("000000") ? QStringLiteral("1") : QStringLiteral("0");
}

// Sorts each part into exactly one of three lists, then adds them to the order's summary. The
// summary counts every paid part, so its haveBuy can be more than the shares in the buy list when
// some parts are being redeemed.
QJsonObject oneOrder(const ProgrammeValuer &values, const Order &order) {
    QJsonArray buy;
    QJsonArray unpay;
    QJsonArray sale;
    bool canSale = false;
    for (const Part &part : order.parts) {
        QJsonObject fund{{QStringLiteral("fundName"), part.name},
                         {QStringLiteral("fundCode"), part.code},
                         {QStringLiteral("fundMoneyType"), moneyType(part)}};
        // Payment is tested before redemption, so an unpaid part is listed as unpaid whatever its
        // redemption says.
        if (!part.paid) {
            fund.insert(QStringLiteral("price"), decimal(part.cents));
            unpay.append(fund);
        } else if (part.redemption != 0) {
            fund.insert(QStringLiteral("buyStatus"), QString::number(part.redemption));
            sale.append(fund);
        } else {
            // One paid part without a redemption is enough to make the whole order saleable.
            canSale = true;
            const qint64 profit = values.partProfit(part);
            // The current price is the paid sum plus its profit, while share below is the paid sum
            // alone. For 10000 cents and a profit of 250 the price is written from 10250 and the
            // rate is "2.50".
            fund.insert(QStringLiteral("currentPrice"), decimal(part.cents + profit));
            fund.insert(QStringLiteral("buyRate"), QString::number(part.proportion, 'f', 2));
            fund.insert(QStringLiteral("share"), decimal(part.cents));
            fund.insert(QStringLiteral("profitRate"), percent(profit, part.cents));
            buy.append(fund);
        }
    }
    QJsonObject result = summary(values, order);
    result.insert(QStringLiteral("canSale"), canSale ? QStringLiteral("1") : QStringLiteral("0"));
    result.insert(
        QStringLiteral("detail"),
        QJsonObject{{QStringLiteral("buy"), buy}, {QStringLiteral("unpay"), unpay}, {QStringLiteral("sale"), sale}});
    return result;
}

QJsonObject holdings(const ProgrammeValuer &values, const QList<const Order *> &list, const Request &request) {
    // The totals cover the whole list, so they stay the same from page to page.
    const ProgrammeValuer::Figures sum = values.figures(list);
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    // A missing or unreadable size reads as 0 and is raised to 1, and anything above 50 is cut to
    // 50; a missing page likewise becomes the first.
    const int size = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), 50);
    QJsonArray items;
    // Page 3 with size 10 starts at index 20. The widening comes before the multiplication, so
    // that on a 64-bit build a huge page number doesn't overflow an int; a page past the end gives
    // an empty list.
    for (qsizetype i = qsizetype(page - 1) * size; i < list.size() && items.size() < size; ++i)
        items.append(summary(values, *list.at(i)));
    return {{QStringLiteral("assets"), QJsonObject{{QStringLiteral("countAmount"), decimal(sum.value)},
                                                   {QStringLiteral("lastProfit"), decimal(sum.lastProfit)},
                                                   {QStringLiteral("countProfit"), decimal(sum.countProfit)}}},
            {QStringLiteral("list"), items}};
}

// Newest day first; each day lists the orders with their profit of that day.
QJsonObject profitDays(const ProgrammeValuer &values, const QList<const Order *> &list) {
    // The dates below are taken from the first order, so an empty list must leave before that. The
    // answer is then an object without keys, not one with zero totals.
    if (list.isEmpty())
        return {};
    qint64 total = 0;
    QJsonArray days;
    for (int day = ProfitDays - 1; day >= 0; --day) {
        qint64 sum = 0;
        QJsonArray orders;
        for (const Order *order : list) {
            const qint64 profit = values.orderDayProfit(*order, day);
            sum += profit;
            orders.append(QJsonObject{{QStringLiteral("orderId"), order->id},
                                      {QStringLiteral("orderSn"), order->sn},
                                      {QStringLiteral("programmeName"), order->programmeName},
                                      {QStringLiteral("profit"), decimal(profit)}});
        }
        // The total is built from the very sums shown for the days, before they are formatted, so
        // the two agree to the cent.
        total += sum;
        // Orders are matched by day number, and the date shown is that of the first order in the
        // list.
        days.append(QJsonObject{{QStringLiteral("date"), profitDate(*list.first(), day).toString(Qt::ISODate)},
                                {QStringLiteral("dayProfit"), decimal(sum)},
                                {QStringLiteral("dataList"), orders}});
    }
    return {{QStringLiteral("countProfit"), decimal(total)}, {QStringLiteral("detail"), days}};
}

// Reached through ownOrder(), which doesn't filter by payment, so this also answers for an order
// with nothing paid. The total is asked of the valuer rather than added up from the days.
QJsonObject orderDays(const ProgrammeValuer &values, const Order &order) {
    QJsonArray days;
    for (int day = ProfitDays - 1; day >= 0; --day)
        days.append(QJsonObject{
            {QStringLiteral("profit_time"), QString(profitDate(order, day).toString(Qt::ISODate) + u" 15:00:00")},
            {QStringLiteral("price"), decimal(values.orderDayProfit(order, day))}});
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("orderProfit"), decimal(values.orderProfit(order))},
            {QStringLiteral("detail"), days}};
}

// A whole number from 0 to 100, or -1.
int percentSetting(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // Empty text and fractions fail the conversion, so "", "5.5" and "101" all give -1, while "0"
    // and "100" pass. As -1 is no valid setting, it can stand for the error.
    return ok && value >= 0 && value <= 100 ? value : -1;
}

Reply saveReminder(ProgrammeOrders &orders, Order &order, const Request &request) {
    const QString isRemind = request.params.value(QStringLiteral("isRemind"));
    const int reduce = percentSetting(request.params.value(QStringLiteral("reduce")));
    const int rise = percentSetting(request.params.value(QStringLiteral("rise")));
    // The three settings are checked together before any is stored, so a refused request leaves
    // the order as it was. Leaving one out is refused too.
    if ((isRemind != QLatin1String("0") && isRemind != QLatin1String("1")) || reduce < 0 || rise < 0)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("提醒设置有误"));
    order.isRemind = isRemind;
    order.reduce = reduce;
    order.rise = rise;
    // The order is edited in place through the reference, and then handed to save() once the three
    // fields agree.
    orders.save(order);
    return Reply::success(QJsonObject(), QStringLiteral("保存成功"));
}

} // namespace

void installHoldingRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<ProgrammeOrders> &orders) {
    using Handler = std::function<Reply(const QString &userId, const Request &request)>;
    // Every path answers only a matching id and authorisation pair, about that user's own orders.
    const auto privately = [accounts](Handler handler) {
        // The user id given to the handler is read from the authorised account, not from the
        // request's own parameters. The handler is copied into the returned function because it
        // has to outlast this call.
        return [accounts, handler](const Request &request) {
            const DevAccounts::Account *account = accounts->authorised(request);
            if (!account)
                return DevAccounts::notSignedIn();
            return handler(account->user.value(QStringLiteral("userId")).toString(), request);
        };
    };
    // Adapts a handler that wants an order to one that privately() accepts, so it goes inside
    // privately() and relies on the id that passes on.
    const auto ownOrder = [orders](const std::function<Reply(Order &, const Request &)> &handler) {
        return [orders, handler](const QString &userId, const Request &request) {
            // The search is tied to the user, so someone else's order id gets the same answer as
            // one that doesn't exist.
            Order *order = orders->find(userId, request.params.value(QStringLiteral("orderId")));
            return order ? handler(*order, request)
                         : Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
        };
    };
    // Captured by reference in the handlers below, so the server's world must outlive the routes.
    const DevWorld &world = server.world();
    server.route(QStringLiteral("userassets/getProAssets"),
                 privately([orders, &world](const QString &userId, const Request &request) {
                     // Here boughtOrders() supplies the list, so an order with nothing paid
                     // appears neither in the totals nor on a page; the routes for a single order
                     // still find it.
                     return Reply::success(holdings(ProgrammeValuer(world), boughtOrders(*orders, userId), request));
                 }));
    server.route(QStringLiteral("userAssets/getUserAssetsCountDetail"),
                 privately([orders, &world](const QString &userId, const Request &) {
                     return Reply::success(profitDays(ProgrammeValuer(world), boughtOrders(*orders, userId)));
                 }));
    server.route(QStringLiteral("userAssets/getUserAssetsDetail"),
                 privately(ownOrder([&world](Order &order, const Request &) {
                     return Reply::success(orderDays(ProgrammeValuer(world), order));
                 })));
    server.route(QStringLiteral("userAssets/findUserProgramme"),
                 privately(ownOrder([&world](Order &order, const Request &) {
                     return Reply::success(oneOrder(ProgrammeValuer(world), order));
                 })));
    // Takes the shared orders as well as the order itself, as the change has to be saved through
    // them.
    server.route(QStringLiteral("userAssets/updateOrder"),
                 privately(ownOrder([orders](Order &order, const Request &request) {
                     return saveReminder(*orders, order, request);
                 })));
}
