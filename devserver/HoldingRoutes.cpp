#include "devserver/HoldingRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/ProgrammeOrders.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include <functional>

namespace {

using Request = DevServer::Request;
using Reply = DevServer::Reply;
using Order = ProgrammeOrders::Order;
using Part = ProgrammeOrders::Part;
using DevMoney::decimal;

// Profit days run from the day after the order to yesterday.
constexpr int ProfitDays = ProgrammeOrders::HeldDays - 1;

bool held(const Part &part) {
    return part.paid && part.redemption != 5;
}

// Values the programme orders' funds at their own net values: a part bought its shares at the net value of the
// trading day before its profit days, and each profit day moves it by that day's change of net value.
class Valuer {
public:
    explicit Valuer(const DevWorld &world)
        : m_world(world) {}

    qint64 dayProfit(const Part &part, int day) const {
        if (!held(part))
            return 0;
        const int offset = ProfitDays - 1 - day;
        return shares(part) * (net(part.code, offset) - net(part.code, offset + 1)) / 10000;
    }
    qint64 partProfit(const Part &part) const {
        qint64 sum = 0;
        for (int day = 0; day < ProfitDays; ++day)
            sum += dayProfit(part, day);
        return sum;
    }
    qint64 orderDayProfit(const Order &order, int day) const {
        qint64 sum = 0;
        for (const Part &part : order.parts)
            sum += dayProfit(part, day);
        return sum;
    }
    qint64 orderProfit(const Order &order) const {
        qint64 sum = 0;
        for (const Part &part : order.parts)
            sum += partProfit(part);
        return sum;
    }
    qint64 orderValue(const Order &order) const {
        qint64 sum = 0;
        for (const Part &part : order.parts)
            sum += held(part) ? part.cents + partProfit(part) : 0;
        return sum;
    }

private:
    // Hundredths of a share.
    qint64 shares(const Part &part) const { return part.cents * 10000 / net(part.code, ProfitDays); }
    // The fund's net value `offset` trading days before its latest, in ten-thousandths.
    qint64 net(const QString &code, int offset) const {
        const auto key = std::pair{code, offset};
        auto found = m_nets.constFind(key);
        if (found == m_nets.cend()) {
            const QString text = m_world.text(
                QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 1 OFFSET ?"),
                {code, offset});
            found = m_nets.insert(key, text.isEmpty() ? 10000 : qint64(std::llround(text.toDouble() * 10000)));
        }
        return *found;
    }

    const DevWorld &m_world;
    mutable QHash<std::pair<QString, int>, qint64> m_nets;
};

qint64 bought(const Order &order) {
    qint64 sum = 0;
    for (const Part &part : order.parts)
        sum += part.paid ? part.cents : 0;
    return sum;
}

QString percent(qint64 part, qint64 whole) {
    return QString::number(whole > 0 ? double(part) * 100.0 / double(whole) : 0.0, 'f', 2);
}

QDate profitDate(const Order &order, int day) {
    return order.created.addDays(day + 1);
}

QJsonObject summary(const Valuer &values, const Order &order) {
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

QList<const Order *> boughtOrders(const ProgrammeOrders &orders, const QString &userId) {
    QList<const Order *> list;
    for (const Order *order : orders.ofUser(userId))
        if (bought(*order) > 0)
            list.prepend(order);
    return list;
}

QString moneyType(const Part &part) {
    return part.code == QLatin1String("000000") ? QStringLiteral("1") : QStringLiteral("0");
}

QJsonObject oneOrder(const Valuer &values, const Order &order) {
    QJsonArray buy;
    QJsonArray unpay;
    QJsonArray sale;
    bool canSale = false;
    for (const Part &part : order.parts) {
        QJsonObject fund{{QStringLiteral("fundName"), part.name},
                         {QStringLiteral("fundCode"), part.code},
                         {QStringLiteral("fundMoneyType"), moneyType(part)}};
        if (!part.paid) {
            fund.insert(QStringLiteral("price"), decimal(part.cents));
            unpay.append(fund);
        } else if (part.redemption != 0) {
            fund.insert(QStringLiteral("buyStatus"), QString::number(part.redemption));
            sale.append(fund);
        } else {
            canSale = true;
            const qint64 profit = values.partProfit(part);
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

QJsonObject holdings(const Valuer &values, const QList<const Order *> &list, const Request &request) {
    qint64 value = 0;
    qint64 last = 0;
    qint64 profit = 0;
    for (const Order *order : list) {
        value += values.orderValue(*order);
        last += values.orderDayProfit(*order, ProfitDays - 1);
        profit += values.orderProfit(*order);
    }
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int size = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), 50);
    QJsonArray items;
    for (qsizetype i = qsizetype(page - 1) * size; i < list.size() && items.size() < size; ++i)
        items.append(summary(values, *list.at(i)));
    return {{QStringLiteral("assets"), QJsonObject{{QStringLiteral("countAmount"), decimal(value)},
                                                   {QStringLiteral("lastProfit"), decimal(last)},
                                                   {QStringLiteral("countProfit"), decimal(profit)}}},
            {QStringLiteral("list"), items}};
}

// Newest day first; each day lists the orders with their profit of that day.
QJsonObject profitDays(const Valuer &values, const QList<const Order *> &list) {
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
        total += sum;
        days.append(QJsonObject{{QStringLiteral("date"), profitDate(*list.first(), day).toString(Qt::ISODate)},
                                {QStringLiteral("dayProfit"), decimal(sum)},
                                {QStringLiteral("dataList"), orders}});
    }
    return {{QStringLiteral("countProfit"), decimal(total)}, {QStringLiteral("detail"), days}};
}

QJsonObject orderDays(const Valuer &values, const Order &order) {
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
    return ok && value >= 0 && value <= 100 ? value : -1;
}

Reply saveReminder(ProgrammeOrders &orders, Order &order, const Request &request) {
    const QString isRemind = request.params.value(QStringLiteral("isRemind"));
    const int reduce = percentSetting(request.params.value(QStringLiteral("reduce")));
    const int rise = percentSetting(request.params.value(QStringLiteral("rise")));
    if ((isRemind != QLatin1String("0") && isRemind != QLatin1String("1")) || reduce < 0 || rise < 0)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("提醒设置有误"));
    order.isRemind = isRemind;
    order.reduce = reduce;
    order.rise = rise;
    orders.save(order);
    return Reply::success(QJsonObject(), QStringLiteral("保存成功"));
}

} // namespace

void installHoldingRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<ProgrammeOrders> &orders) {
    using Handler = std::function<Reply(const QString &userId, const Request &request)>;
    // Every path answers only a matching id and authorisation pair, about that user's own orders.
    const auto privately = [accounts](Handler handler) {
        return [accounts, handler](const Request &request) {
            const DevAccounts::Account *account = accounts->authorised(request);
            if (!account)
                return DevAccounts::notSignedIn();
            return handler(account->user.value(QStringLiteral("userId")).toString(), request);
        };
    };
    const auto ownOrder = [orders](const std::function<Reply(Order &, const Request &)> &handler) {
        return [orders, handler](const QString &userId, const Request &request) {
            Order *order = orders->find(userId, request.params.value(QStringLiteral("orderId")));
            return order ? handler(*order, request)
                         : Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
        };
    };
    const DevWorld &world = server.world();
    server.route(QStringLiteral("userassets/getProAssets"),
                 privately([orders, &world](const QString &userId, const Request &request) {
                     return Reply::success(holdings(Valuer(world), boughtOrders(*orders, userId), request));
                 }));
    server.route(QStringLiteral("userAssets/getUserAssetsCountDetail"),
                 privately([orders, &world](const QString &userId, const Request &) {
                     return Reply::success(profitDays(Valuer(world), boughtOrders(*orders, userId)));
                 }));
    server.route(QStringLiteral("userAssets/getUserAssetsDetail"),
                 privately(ownOrder([&world](Order &order, const Request &) {
                     return Reply::success(orderDays(Valuer(world), order));
                 })));
    server.route(QStringLiteral("userAssets/findUserProgramme"),
                 privately(ownOrder([&world](Order &order, const Request &) {
                     return Reply::success(oneOrder(Valuer(world), order));
                 })));
    server.route(QStringLiteral("userAssets/updateOrder"),
                 privately(ownOrder([orders](Order &order, const Request &request) {
                     return saveReminder(*orders, order, request);
                 })));
}
