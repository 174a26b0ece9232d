#include "devserver/AssetRoutes.h"

#include "devserver/DevCatalogue.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/ProgrammeOrders.h"
#include "devserver/ProgrammeValuer.h"
#include "devserver/TradeBooks.h"
#include "devserver/TradingCalendar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

using namespace DevTrade;
using DevMoney::decimal;
using Request = DevServer::Request;
using Reply = DevServer::Reply;

constexpr qint64 Day = 86400;
// The cash earns 2.6 % a year. Net values and rises are the funds' own.
constexpr double CashYield = 0.026;

// Midnight of the server's day.
qint64 today(const TradeBooks &books) {
    return books.world().now() / Day * Day;
}

QString dateText(qint64 seconds, const QString &pattern) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(QByteArrayLiteral("Asia/Shanghai"))).toString(pattern);
}

qint64 pageOf(const Request &request, const char *key, qint64 fallback) {
    bool ok = false;
    const qint64 value = request.params.value(QLatin1String(key)).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

QJsonArray page(const QJsonArray &items, const Request &request, qint64 defaultSize) {
    const qint64 size = pageOf(request, "pageSize", defaultSize);
    const qint64 first = (pageOf(request, "page", 1) - 1) * size;
    QJsonArray slice;
    for (qint64 i = first; i < items.size() && i < first + size; ++i)
        slice.append(items.at(i));
    return slice;
}

struct Holding {
    QString code;
    Position position;
    QJsonObject fund;
    // Ten-thousandths.
    qint64 net = 10000;
    qint64 value() const { return position.shares * net / 10000; }
    qint64 cost() const { return position.cost; }
    double lastRise() const { return fund.value(QLatin1String("last_rise")).toString().toDouble() / 100; }
    qint64 lastProfit() const { return std::llround(value() * lastRise() / (1 + lastRise())); }
    qint64 countProfit() const { return value() - cost(); }
};

// What the account holds or is buying, by fund code, at the funds' net values.
QList<Holding> holdings(const TradeBooks &books, const Book &money) {
    const QHash<QString, Position> positions = money.positions();
    QStringList codes = positions.keys();
    std::sort(codes.begin(), codes.end());
    QList<Holding> list;
    for (const QString &code : std::as_const(codes)) {
        const Position &position = positions[code];
        if (position.shares > 0 || position.pending > 0)
            list.append({code, position, DevCatalogue::fund(books.world(), code), books.net(code)});
    }
    return list;
}

struct Totals {
    qint64 fundValue = 0;
    qint64 fundLastProfit = 0;
    qint64 fundCountProfit = 0;
    qint64 pending = 0;
};

Totals totals(const TradeBooks &books, const Book &money) {
    Totals sum;
    for (const Holding &holding : holdings(books, money)) {
        sum.fundValue += holding.value();
        sum.fundLastProfit += holding.lastProfit();
        sum.fundCountProfit += holding.countProfit();
        sum.pending += holding.position.pending;
    }
    return sum;
}

qint64 cashIncome(const Book &money) {
    return std::llround(money.cash * CashYield / 365);
}

qint64 cashTotalIncome(const Book &money) {
    return cashIncome(money) * 30;
}

QJsonObject figures(qint64 countAmount, qint64 lastProfit) {
    return {{QStringLiteral("countAmount"), decimal(countAmount)}, {QStringLiteral("lastProfit"), decimal(lastProfit)}};
}

ProgrammeValuer::Figures programmes(const TradeBooks &books, const Book &money, ProgrammeOrders &orders) {
    return ProgrammeValuer(books.world()).figures(orders.ofUser(money.userId));
}

Reply userAssets(const TradeBooks &books, const Book &money, ProgrammeOrders &orders) {
    const Totals sum = totals(books, money);
    const ProgrammeValuer::Figures held = programmes(books, money, orders);
    const AccountFigures account = accountFigures(books, money, orders);
    QJsonObject assets = figures(account.total, account.lastProfit);
    assets.insert(QStringLiteral("countProfit"), decimal(account.countProfit));
    return Reply::success(QJsonObject{
        {QStringLiteral("assets"), assets},
        {QStringLiteral("amount"), decimal(money.cash)},
        {QStringLiteral("unfirm"), decimal(sum.pending)},
        {QStringLiteral("category"), QJsonObject{{QStringLiteral("fund"), figures(sum.fundValue, sum.fundLastProfit)},
                                                 {QStringLiteral("pro"), figures(held.value, held.lastProfit)},
                                                 {QStringLiteral("bb"), figures(money.cash, cashIncome(money))}}}});
}

Reply cashAssets(const TradeBooks &books, const Book &money) {
    QJsonArray sevenyear;
    for (int i = 6; i >= 0; --i) {
        const double yield = 2.45 + 0.2 * std::sin(i / 4.0);
        sevenyear.append(QJsonObject{{QStringLiteral("CHANGEDATE"), QString::number(today(books) - i * Day)},
                                     {QStringLiteral("YIELD7DAY"), QString::number(yield, 'f', 4)}});
    }
    return Reply::success(QJsonObject{{QStringLiteral("amount"), decimal(money.cash)},
                                      {QStringLiteral("yesincome"), decimal(cashIncome(money))},
                                      {QStringLiteral("totalincome"), decimal(cashTotalIncome(money))},
                                      {QStringLiteral("esteday"), decimal(cashIncome(money))},
                                      {QStringLiteral("sevenyear"), sevenyear}});
}

// One movement of the cash account as the list and the record detail send it. `type` as the list asks: 1 in,
// 2 out, 3 income. A top-up earns from its second step and pays its first income at its third; a withdraw is a
// request until it has reached the card.
QJsonObject movement(qint64 now, int type, const QString &id, qint64 created, qint64 cents, const QString &bank) {
    using TradingCalendar::Movement;
    const TradingCalendar::Timeline steps =
        TradingCalendar::timeline(type == 2 ? Movement::Withdraw : Movement::TopUp, created);
    QJsonObject record{{QStringLiteral("recordId"), id},
                       {QStringLiteral("create_date"), QString::number(created)},
                       {QStringLiteral("amount"), decimal(cents)},
                       {QStringLiteral("t1"), QString::number(steps.settled)},
                       {QStringLiteral("t2"), QString::number(steps.followed)}};
    if (type == 1) {
        record.insert(QStringLiteral("amount_name"), QStringLiteral("银行卡转入"));
        record.insert(QStringLiteral("name"), QStringLiteral("转入zev"));
        record.insert(QStringLiteral("amount_type"), QStringLiteral("2"));
        record.insert(QStringLiteral("newhere"),
                      QString::number(1 + int(now >= steps.settled) + int(now >= steps.followed)));
    } else if (type == 2) {
        const bool arrived = now >= steps.settled;
        record.insert(QStringLiteral("amount_name"), QStringLiteral("转出到银行卡"));
        record.insert(QStringLiteral("name"), QStringLiteral("转出到银行卡"));
        record.insert(QStringLiteral("amount_type"), arrived ? QStringLiteral("1") : QStringLiteral("5"));
        record.insert(QStringLiteral("bankname"), bank);
        record.insert(QStringLiteral("newhere"), arrived ? QStringLiteral("2") : QStringLiteral("1"));
    } else {
        record.insert(QStringLiteral("amount_name"), QStringLiteral("zev收益"));
        record.insert(QStringLiteral("name"), QStringLiteral("zev收益"));
        record.insert(QStringLiteral("amount_type"), QStringLiteral("3"));
    }
    return record;
}

// The movements of one type, newest first: the transfers of the books, then the history a ready account
// starts with.
QJsonArray movements(const TradeBooks &books, DevAccounts::Account &account, const Book &money, int type) {
    const qint64 now = books.world().now();
    const qint64 day = today(books);
    const QString card = account.user.value(QStringLiteral("bank_card")).toString();
    const QString bank =
        account.user.value(QStringLiteral("bank_name")).toString() + QStringLiteral(" 尾号") + card.right(4);
    const bool seeded = DevAccounts::hasHistory(account);
    QJsonArray list;
    if (type == 3) {
        for (int i = 1; seeded && i <= 25; ++i)
            list.append(movement(now, 3, QStringLiteral("IN%1").arg(i), day - i * Day, cashIncome(money), bank));
        return list;
    }
    const QString kind = type == 1 ? QStringLiteral("3") : QStringLiteral("4");
    for (auto it = money.orders.crbegin(); it != money.orders.crend(); ++it) {
        if (it->amountType == kind)
            list.append(movement(now, type, it->detailId, it->created, it->cents, bank));
    }
    if (seeded) {
        if (type == 1)
            list.append(movement(now, 1, QStringLiteral("60001"), day - 40 * Day, 1000000, bank));
        else
            list.append(movement(now, 2, QStringLiteral("60002"), day - 12 * Day, 50000, bank));
    }
    return list;
}

Reply movementList(const TradeBooks &books, DevAccounts::Account &account, const Book &money, const Request &request) {
    const int type = request.params.value(QStringLiteral("type")).toInt();
    if (type < 1 || type > 3)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("类型错误"));
    return Reply::success(page(movements(books, account, money, type), request, 20));
}

Reply movementRecord(const TradeBooks &books, DevAccounts::Account &account, const Book &money,
                     const Request &request) {
    const QString id = request.params.value(QStringLiteral("recordId"));
    for (int type : {1, 2, 3}) {
        for (const QJsonValue &item : movements(books, account, money, type)) {
            if (item.toObject().value(QStringLiteral("recordId")).toString() == id)
                return Reply::success(item);
        }
    }
    return Reply::failure(QStringLiteral("201"), QStringLiteral("记录不存在"));
}

QJsonObject heldFund(const Holding &holding) {
    const auto fund = [&holding](const char *key) { return holding.fund.value(QLatin1String(key)).toString(); };
    return {{QStringLiteral("code"), holding.code},
            {QStringLiteral("name"), fund("name")},
            {QStringLiteral("fund_money_type"), fund("money_type")},
            {QStringLiteral("fundType"), fund("type")},
            {QStringLiteral("countAmount"), decimal(holding.value())},
            {QStringLiteral("haveAmount"), decimal(holding.cost())},
            {QStringLiteral("unconfirm"), decimal(holding.position.pending)},
            {QStringLiteral("share"), decimal(holding.position.shares)},
            {QStringLiteral("lastProfit"), decimal(holding.lastProfit())},
            {QStringLiteral("countProfit"), decimal(holding.countProfit())},
            {QStringLiteral("proStr"), QStringLiteral("昨日收益")},
            {QStringLiteral("profitDate"), QStringLiteral("昨日收益")},
            {QStringLiteral("fundNet"), fund("net")},
            {QStringLiteral("fundNetTime"),
             QString::number(QDateTime(QDate::fromString(fund("net_day"), Qt::ISODate), QTime(15, 0),
                                       QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                                 .toSecsSinceEpoch())},
            {QStringLiteral("lastRise"), fund("last_rise")},
            {QStringLiteral("fundStatus"), QStringLiteral("0")}};
}

Reply fundAssets(const TradeBooks &books, const Book &money, const Request &request) {
    const Totals sum = totals(books, money);
    QJsonObject assets = figures(sum.fundValue, sum.fundLastProfit);
    assets.insert(QStringLiteral("countProfit"), decimal(sum.fundCountProfit));
    assets.insert(QStringLiteral("buying"), decimal(sum.pending));
    QJsonArray list;
    for (const Holding &holding : holdings(books, money))
        list.append(heldFund(holding));
    return Reply::success(
        QJsonObject{{QStringLiteral("assets"), assets}, {QStringLiteral("list"), page(list, request, 10)}});
}

Reply fundDetail(const TradeBooks &books, const Book &money, const Request &request) {
    const QString code = request.params.value(QStringLiteral("fundCode"));
    for (const Holding &holding : holdings(books, money)) {
        if (holding.code != code)
            continue;
        QJsonObject detail = heldFund(holding);
        // What the shares held would have gained at each of the fund's last thirty net values, over their cost.
        const QList<QJsonObject> nets = books.world().rows(
            QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 30"), {code});
        QJsonArray chart;
        for (qsizetype i = nets.size() - 1; i >= 0; --i) {
            const qint64 net = std::llround(nets.at(i).value(QLatin1String("net")).toString().toDouble() * 10000);
            const qint64 profit = holding.position.shares * net / 10000 - holding.cost();
            chart.append(QJsonObject{{QStringLiteral("DATE"), QString::number(today(books) - i * Day)},
                                     {QStringLiteral("YIELD7DAY"), decimal(profit)}});
        }
        detail.insert(QStringLiteral("profitChart"), chart);
        return Reply::success(detail);
    }
    return Reply::failure(QStringLiteral("201"), QStringLiteral("未持有该基金"));
}

// The fund's orders, newest first, as rows of the trade records.
Reply fundOrders(const TradeBooks &books, const Book &money, const Request &request) {
    const QString code = request.params.value(QStringLiteral("fundCode"));
    QJsonArray list;
    for (auto it = money.orders.crbegin(); it != money.orders.crend(); ++it) {
        if (it->fundCode != code || (it->amountType != QLatin1String("1") && it->amountType != QLatin1String("2")))
            continue;
        list.append(
            QJsonObject{{QStringLiteral("amountType"), it->amountType},
                        {QStringLiteral("createDate"), dateText(it->created, QStringLiteral("yyyy-MM-dd HH:mm"))},
                        {QStringLiteral("fundName"), books.fundName(code)},
                        {QStringLiteral("amount"), decimal(it->cents)},
                        {QStringLiteral("ttyId"), it->ttyId},
                        {QStringLiteral("detailId"), it->detailId},
                        {QStringLiteral("programmeId"), QStringLiteral("0")},
                        {QStringLiteral("isFinish"), QString::number(it->state())}});
    }
    return Reply::success(page(list, request, 20));
}

// Thirty days of the account's value: its cash and what awaits confirmation as today, its shares and programmes at
// each day's net values; an account that holds nothing stays at zero.
Reply assetsProfit(const TradeBooks &books, const Book &money, ProgrammeOrders &orders) {
    const Totals sum = totals(books, money);
    const AccountFigures account = accountFigures(books, money, orders);
    const qint64 marketCap = account.total;
    const qint64 countProfit = account.countProfit;
    constexpr int Days = 30;
    QList<qint64> values(Days, money.cash + sum.pending);
    for (const Holding &holding : holdings(books, money)) {
        const QList<QJsonObject> nets = books.world().rows(
            QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT ?"), {holding.code, Days});
        for (int i = 0; i < Days && !nets.isEmpty(); ++i) {
            const QJsonObject &net = nets.at(qMin<qsizetype>(i, nets.size() - 1));
            values[i] += holding.position.shares *
                         std::llround(net.value(QLatin1String("net")).toString().toDouble() * 10000) / 10000;
        }
    }
    const ProgrammeValuer valuer(books.world());
    for (const ProgrammeOrders::Order *order : orders.ofUser(money.userId)) {
        for (int i = 0; i < Days; ++i)
            values[i] += valuer.orderValueAt(*order, i);
    }
    QJsonArray points;
    double low = marketCap / 100.0;
    double high = low;
    for (int i = Days - 1; i >= 0; --i) {
        low = std::min(low, values.at(i) / 100.0);
        high = std::max(high, values.at(i) / 100.0);
        points.append(QJsonObject{
            {QStringLiteral("dateTime"), dateText(today(books) - i * Day, QStringLiteral("yyyy-MM-dd 15:00:00"))},
            {QStringLiteral("profitPrice"), decimal(values.at(i))}});
    }
    const auto round = [](double value, bool up) {
        return QString::number(static_cast<qint64>((up ? std::ceil(value / 1000) : std::floor(value / 1000)) * 1000));
    };
    return Reply::success(QJsonObject{{QStringLiteral("countInvestment"), decimal(marketCap - countProfit)},
                                      {QStringLiteral("marketCap"), decimal(marketCap)},
                                      {QStringLiteral("countProfit"), decimal(countProfit)},
                                      {QStringLiteral("todayProfit"), decimal(account.lastProfit)},
                                      {QStringLiteral("max"), round(high, true)},
                                      {QStringLiteral("min"), round(low, false)},
                                      {QStringLiteral("dataList"), points}});
}

} // namespace

AccountFigures accountFigures(const TradeBooks &books, const Book &money, ProgrammeOrders &orders) {
    const Totals sum = totals(books, money);
    const ProgrammeValuer::Figures held = programmes(books, money, orders);
    return {sum.fundValue + held.value + money.cash + sum.pending,
            sum.fundLastProfit + held.lastProfit + cashIncome(money),
            sum.fundCountProfit + held.countProfit + cashTotalIncome(money)};
}

void installAssetRoutes(DevServer &server, const std::shared_ptr<TradeBooks> &books,
                        const std::shared_ptr<ProgrammeOrders> &orders) {
    // Every asset path is private: the id/auth pair must match a signed-in account.
    const auto signedIn = [&server, books](const QString &path, auto answer) {
        server.route(path, [books, answer](const Request &request) {
            DevAccounts::Account *account = books->accounts()->authorised(request);
            return account ? answer(*books, *account, books->book(*account), request) : DevAccounts::notSignedIn();
        });
    };
    signedIn(QStringLiteral("userAssets/getUserAssets"),
             [orders](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &) {
                 return userAssets(books, money, *orders);
             });
    signedIn(QStringLiteral("userassets/GetBbAssets"),
             [](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &) {
                 return cashAssets(books, money);
             });
    signedIn(QStringLiteral("userassets/GetBbLog"), movementList);
    signedIn(QStringLiteral("userassets/recordInfo"), movementRecord);
    signedIn(QStringLiteral("userassets/getFundAssets"),
             [](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &request) {
                 return fundAssets(books, money, request);
             });
    signedIn(QStringLiteral("userassets/fundDetail"),
             [](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &request) {
                 return fundDetail(books, money, request);
             });
    signedIn(QStringLiteral("userAssets/GetBuyOrderFund"),
             [](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &request) {
                 return fundOrders(books, money, request);
             });
    signedIn(QStringLiteral("userAssets/getUserAssetsProfit"),
             [orders](const TradeBooks &books, DevAccounts::Account &, const Book &money, const Request &) {
                 return assetsProfit(books, money, *orders);
             });
}
