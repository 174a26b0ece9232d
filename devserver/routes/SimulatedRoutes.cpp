#include "devserver/routes/SimulatedRoutes.h"

#include "devserver/http/DevMoney.h"
#include "devserver/http/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTimeZone>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using DevMoney::decimal;
using DevMoney::hundredths;

constexpr qint64 StartingCash = 10000000;
constexpr qint64 MinPrice = 10000;
constexpr int MaxPageSize = 50;
constexpr qint64 Day = 86400;

struct SimulatedOrder {
    qint64 seq = 0;
    QString fundCode;
    QString amountType;
    // The money of a buy, the hundredths of a share of a sale.
    qint64 cents = 0;
    // Hundredths of a share, at the net value of the day, in ten-thousandths.
    qint64 shares = 0;
    qint64 net = 10000;
    qint64 createDate = 0;
    // The fund's share of the account's value before and after, in hundredths of a percent.
    qint64 oldRate = 0;
    qint64 nowRate = 0;
};

// One fund of the account: its shares, what they cost and the money of buys not yet confirmed.
struct Holding {
    QString fundCode;
    qint64 shares = 0;
    qint64 cost = 0;
    qint64 pending = 0;
    QJsonObject fund;
    qint64 net = 10000;
    // What the last priced day's move made on the shares held through it.
    qint64 lastProfit = 0;

    qint64 value() const { return (shares * net + 5000) / 10000; }
    qint64 profit() const { return value() - cost; }
    // The value the fund's rise over a month added.
    qint64 gain(const char *rise) const {
        const double rate = fund.value(QLatin1String(rise)).toString().toDouble() / 100;
        return std::llround(double(value()) * rate / (1 + rate));
    }
    QString profitRate() const {
        return QString::number(cost > 0 ? double(profit()) * 100 / double(cost) : 0.0, 'f', 2);
    }
};

qint64 rate(qint64 part, qint64 whole) {
    return whole > 0 ? part * 10000 / whole : 0;
}

struct SimulatedBook {
    QString userId;
    qint64 cash = StartingCash;
    qint64 now = 0;
    // Oldest first.
    QList<SimulatedOrder> orders;

    // A buy is confirmed the day after.
    bool confirmed(const SimulatedOrder &order) const { return now - order.createDate >= Day; }
};

// Every simulated account in the development world: virtual cash and the orders that make its holdings, valued at
// the funds' own net values.
class SimulatedBooks {
public:
    explicit SimulatedBooks(DevWorld &world)
        : m_world(world) {}

    // The book of a development account or of an investor of the world; null for anyone else.
    std::optional<SimulatedBook> bookOf(DevAccounts &accounts, const QString &userId) {
        if (DevAccounts::Account *account = accounts.byUserId(userId))
            return book(*account);
        if (m_world.text(QStringLiteral("SELECT id FROM users WHERE id = ?"), {userId}).isNull())
            return std::nullopt;
        return load(userId, [this, &userId] { seedInvestor(userId); });
    }

    // The fully set-up account starts with one confirmed holding.
    SimulatedBook book(const DevAccounts::Account &account) {
        const QString userId = account.user.value(QStringLiteral("userId")).toString();
        const bool ready = DevAccounts::hasHistory(account);
        return load(userId, [this, &userId, ready] {
            // 500.00 shares bought three trading days ago.
            if (ready)
                place(userId, QStringLiteral("960004"), QStringLiteral("1"),
                      50000 * net(QStringLiteral("960004"), 3) / 10000, m_world.now() - 3 * Day, 3);
        });
    }

    // The account's funds in the order it first bought them. A trade is made at the net value latest when it is
    // made, so the last priced day's move counts on the shares traded before that day's net value was published.
    QList<Holding> holdings(const SimulatedBook &book) const {
        QMap<QString, Holding> held;
        QStringList bought;
        QHash<QString, qint64> heldThrough;
        const QDate last = TradingCalendar::lastPricedDay(book.now);
        for (const SimulatedOrder &order : book.orders) {
            if (!bought.contains(order.fundCode))
                bought.append(order.fundCode);
            Holding &holding = held[order.fundCode];
            holding.fundCode = order.fundCode;
            if (order.createDate < TradingCalendar::startOf(last.addDays(1)))
                heldThrough[order.fundCode] += order.amountType == u"1" ? order.shares : -order.shares;
            if (order.amountType == u"1") {
                holding.shares += order.shares;
                holding.cost += order.cents;
                if (!book.confirmed(order))
                    holding.pending += order.cents;
            } else {
                if (holding.shares > 0)
                    holding.cost -= holding.cost * qMin(order.shares, holding.shares) / holding.shares;
                holding.shares = qMax<qint64>(0, holding.shares - order.shares);
                holding.pending = qMin(holding.pending, holding.cost);
            }
        }
        QList<Holding> list;
        for (const QString &code : std::as_const(bought)) {
            Holding &holding = held[code];
            holding.fund = DevCatalogue::fund(m_world, holding.fundCode);
            holding.net = net(holding.fundCode);
            holding.lastProfit =
                qMax<qint64>(0, heldThrough.value(code)) * (holding.net - net(holding.fundCode, 1)) / 10000;
            list.append(holding);
        }
        return list;
    }

    Holding holding(const SimulatedBook &book, const QString &fundCode) const {
        for (const Holding &held : holdings(book)) {
            if (held.fundCode == fundCode)
                return held;
        }
        return {fundCode, 0, 0, 0, DevCatalogue::fund(m_world, fundCode), net(fundCode), 0};
    }

    qint64 value(const SimulatedBook &book) const {
        qint64 total = book.cash;
        for (const Holding &held : holdings(book))
            total += held.value();
        return total;
    }

    // A buy of `cents` money or a sale of `cents` hundredths of a share at the fund's net value of `daysAgo`
    // trading days before its latest; the cash, which the orders make, moves at once.
    void place(const QString &userId, const QString &fundCode, const QString &amountType, qint64 cents, qint64 created,
               int daysAgo = 0) {
        const SimulatedBook before = load(userId, [] {});
        const qint64 netValue = net(fundCode, daysAgo);
        const bool buying = amountType == u"1";
        const qint64 shares = buying ? cents * 10000 / netValue : cents;
        const qint64 oldRate = rate(holding(before, fundCode).value(), value(before));
        m_world.exec(QStringLiteral("INSERT INTO simulated_orders(user_id, fund_code, amount_type, cents, shares, net, "
                                    "created, old_rate, now_rate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                     {userId, fundCode, amountType, cents, shares, netValue, created, oldRate});
        const SimulatedBook after = load(userId, [] {});
        m_world.exec(QStringLiteral("UPDATE simulated_orders SET now_rate = ? WHERE seq = ?"),
                     {rate(holding(after, fundCode).value(), value(after)), after.orders.last().seq});
    }

    // The net value of a fund, `daysAgo` trading days before its latest, in ten-thousandths.
    qint64 net(const QString &fundCode, int daysAgo = 0) const {
        const QJsonObject row =
            m_world.row(QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 1 OFFSET ?"),
                        {fundCode, daysAgo});
        return row.isEmpty() ? 10000 : std::llround(row.value(QLatin1String("net")).toDouble() * 10000);
    }

    DevWorld &world() const { return m_world; }

private:
    SimulatedBook load(const QString &userId, const std::function<void()> &seed) {
        if (m_world.text(QStringLiteral("SELECT cash FROM simulated_accounts WHERE user_id = ?"), {userId}).isNull()) {
            m_world.exec(QStringLiteral("INSERT INTO simulated_accounts(user_id, cash) VALUES (?, ?)"),
                         {userId, StartingCash});
            seed();
        }
        SimulatedBook book;
        book.userId = userId;
        book.now = m_world.now();
        for (const QJsonObject &row :
             m_world.rows(QStringLiteral("SELECT * FROM simulated_orders WHERE user_id = ? ORDER BY seq"), {userId})) {
            const auto number = [&row](const char *key) { return qint64(row.value(QLatin1String(key)).toDouble()); };
            book.orders.append({number("seq"), row.value(QLatin1String("fund_code")).toString(),
                                row.value(QLatin1String("amount_type")).toString(), number("cents"), number("shares"),
                                number("net"), number("created"), number("old_rate"), number("now_rate")});
            const SimulatedOrder &order = book.orders.last();
            book.cash += order.amountType == u"1" ? -order.cents : order.shares * order.net / 10000;
        }
        return book;
    }

    // An investor's account holds the portfolio their page shows, bought a week apart; the last buy, today's,
    // still awaits confirmation.
    void seedInvestor(const QString &userId) {
        constexpr qint64 Week = 7 * Day;
        const QList<QJsonObject> portfolio = m_world.rows(
            QStringLiteral("SELECT code, amount FROM portfolios WHERE user_id = ? ORDER BY seq"), {userId});
        const qint64 now = m_world.now();
        for (qsizetype i = 0; i < portfolio.size(); ++i) {
            const int weeksAgo = int(portfolio.size() - 1 - i);
            place(userId, portfolio.at(i).value(QLatin1String("code")).toString(), QStringLiteral("1"),
                  hundredths(portfolio.at(i).value(QLatin1String("amount")).toString()), now - weeksAgo * Week,
                  5 * weeksAgo);
        }
    }

    DevWorld &m_world;
};

DevServer::Reply refuse(const QString &message) {
    return DevServer::Reply::failure(QStringLiteral("201"), message);
}

QString fundName(const QJsonObject &fund, const QString &code) {
    const QString name = fund.value(QLatin1String("name")).toString();
    return name.isEmpty() ? QStringLiteral("基金%1").arg(code) : name;
}

QString moneyType(const QJsonObject &fund) {
    const QString type = fund.value(QLatin1String("money_type")).toString();
    return type.isEmpty() ? QStringLiteral("0") : type;
}

DevServer::Reply trade(SimulatedBooks &books, const SimulatedBook &book, const DevServer::Request &request,
                       bool buying) {
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const qint64 cents = hundredths(request.params.value(buying ? QStringLiteral("price") : QStringLiteral("share")));
    if (fundCode.isEmpty() || cents <= 0)
        return refuse(QStringLiteral("数量有误"));
    if (buying && (cents < MinPrice || cents > book.cash))
        return refuse(QStringLiteral("模拟账户余额不足"));
    if (!buying && cents > books.holding(book, fundCode).shares)
        return refuse(QStringLiteral("已超出持有份额"));
    books.place(book.userId, fundCode, buying ? QStringLiteral("1") : QStringLiteral("2"), cents, book.now);
    return DevServer::Reply::success(QJsonObject(), QStringLiteral("操作成功"));
}

QJsonObject summary(const SimulatedBooks &books, const SimulatedBook &book) {
    QJsonArray funds;
    qint64 lastProfit = 0;
    qint64 monthProfit = 0;
    for (const Holding &holding : books.holdings(book)) {
        if (holding.shares <= 0)
            continue;
        lastProfit += holding.lastProfit;
        monthProfit += holding.gain("month_rise");
        funds.append(QJsonObject{{QStringLiteral("fund_code"), holding.fundCode},
                                 {QStringLiteral("fund_name"), fundName(holding.fund, holding.fundCode)},
                                 {QStringLiteral("amount"), decimal(holding.value())},
                                 {QStringLiteral("profit_rate"), holding.profitRate()},
                                 {QStringLiteral("confirm_price"), decimal(holding.pending)},
                                 {QStringLiteral("fund_last_profit"), decimal(holding.lastProfit)},
                                 {QStringLiteral("fund_money_type"), moneyType(holding.fund)}});
    }
    const qint64 assets = books.value(book);
    const auto percent = [](qint64 part, qint64 whole) {
        return QString::number(whole > 0 ? double(part) * 100 / double(whole) : 0.0, 'f', 2);
    };
    return {{QStringLiteral("assets"), decimal(assets)},
            {QStringLiteral("last_profit"), decimal(lastProfit)},
            {QStringLiteral("month_profit"), percent(monthProfit, assets - monthProfit)},
            {QStringLiteral("count_profit"), percent(assets - StartingCash, StartingCash)},
            {QStringLiteral("av_money"), decimal(book.cash)},
            {QStringLiteral("fund_list"), funds}};
}

QJsonObject orderPage(const SimulatedBooks &books, const SimulatedBook &book, const DevServer::Request &request) {
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int pageSize = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), MaxPageSize);
    QJsonArray list;
    const qsizetype first = qsizetype(page - 1) * pageSize;
    for (qsizetype i = first; i < first + pageSize && i < book.orders.size(); ++i) {
        const SimulatedOrder &order = book.orders.at(book.orders.size() - 1 - i);
        const QJsonObject fund = DevCatalogue::fund(books.world(), order.fundCode);
        const bool confirmed = book.confirmed(order);
        list.append(QJsonObject{
            {QStringLiteral("fund_code"), order.fundCode},
            {QStringLiteral("fund_name"), fundName(fund, order.fundCode)},
            {QStringLiteral("amount_type"), order.amountType},
            {QStringLiteral("amount"), decimal(order.cents)},
            {QStringLiteral("create_date"), QString::number(order.createDate)},
            {QStringLiteral("confirm_status"), confirmed ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("confirm_status_name"), confirmed ? QStringLiteral("确认成功") : QStringLiteral("确认中")},
            {QStringLiteral("fund_money_type"), moneyType(fund)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// Another user's position changes, newest first.
QJsonObject changePage(const SimulatedBooks &books, const SimulatedBook &book, const DevServer::Request &request) {
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int pageSize = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), MaxPageSize);
    QJsonArray list;
    const qsizetype first = qsizetype(page - 1) * pageSize;
    for (qsizetype i = first; i < first + pageSize && i < book.orders.size(); ++i) {
        const SimulatedOrder &order = book.orders.at(book.orders.size() - 1 - i);
        const QJsonObject fund = DevCatalogue::fund(books.world(), order.fundCode);
        list.append(QJsonObject{{QStringLiteral("create_date"), QString::number(order.createDate)},
                                {QStringLiteral("fund_code"), order.fundCode},
                                {QStringLiteral("fund_name"), fundName(fund, order.fundCode)},
                                {QStringLiteral("amount_type"), order.amountType},
                                {QStringLiteral("amount"), decimal(order.cents)},
                                {QStringLiteral("old_rate"), decimal(order.oldRate)},
                                {QStringLiteral("now_rate"), decimal(order.nowRate)},
                                {QStringLiteral("net"), QString::number(order.net / 10000.0, 'f', 4)},
                                {QStringLiteral("fund_money_type"), moneyType(fund)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// One holding in detail; a fund no longer held answers with nothing held.
QJsonObject holdingDetail(const SimulatedBooks &books, const SimulatedBook &book, const QString &fundCode) {
    const Holding holding = books.holding(book, fundCode);
    const auto fund = [&holding](const char *key) { return holding.fund.value(QLatin1String(key)).toString(); };
    const qint64 netTime = QDateTime(QDate::fromString(fund("net_day"), Qt::ISODate), QTime(15, 0),
                                     QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                               .toSecsSinceEpoch();
    return {
        {QStringLiteral("fid"), QStringLiteral("S%1").arg(fundCode)},
        {QStringLiteral("name"), fundName(holding.fund, fundCode)},
        {QStringLiteral("code"), fundCode},
        {QStringLiteral("amount"), decimal(holding.value())},
        {QStringLiteral("hold_price"), decimal(holding.cost)},
        {QStringLiteral("confirm_price"), decimal(holding.pending)},
        {QStringLiteral("fund_last_profit"), decimal(holding.lastProfit)},
        {QStringLiteral("sum_profit"), decimal(holding.profit())},
        {QStringLiteral("share"), decimal(holding.shares)},
        {QStringLiteral("fund_net"), QString::number(holding.net / 10000.0, 'f', 4)},
        {QStringLiteral("funt_net_date"), QString::number(netTime)},
        {QStringLiteral("last_profit_rate"), fund("last_rise").isEmpty() ? QStringLiteral("0.00") : fund("last_rise")},
        {QStringLiteral("fundStatus"), QStringLiteral("0")},
        {QStringLiteral("fund_money_type"), moneyType(holding.fund)}};
}

} // namespace

SimulatedSummary installSimulatedRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    const auto books = std::make_shared<SimulatedBooks>(server.world());
    const auto signedIn = [accounts, books](auto answer) {
        return [accounts, books, answer](const DevServer::Request &request) {
            DevAccounts::Account *account = accounts->authorised(request);
            return account ? answer(*books, books->book(*account), request) : DevAccounts::notSignedIn();
        };
    };
    server.route(QStringLiteral("simulation/simulationMinPrice"),
                 signedIn([](SimulatedBooks &, const SimulatedBook &book, const DevServer::Request &) {
                     return DevServer::Reply::success(QJsonObject{{QStringLiteral("balance"), decimal(book.cash)},
                                                                  {QStringLiteral("min_price"), decimal(MinPrice)}});
                 }));
    server.route(QStringLiteral("simulation/userBuyFund"),
                 signedIn([](SimulatedBooks &all, const SimulatedBook &book, const DevServer::Request &request) {
                     return trade(all, book, request, true);
                 }));
    server.route(QStringLiteral("simulation/redemptionFund"),
                 signedIn([](SimulatedBooks &all, const SimulatedBook &book, const DevServer::Request &request) {
                     return trade(all, book, request, false);
                 }));
    server.route(QStringLiteral("simulation/userFund"),
                 signedIn([](SimulatedBooks &all, const SimulatedBook &book, const DevServer::Request &request) {
                     return DevServer::Reply::success(
                         holdingDetail(all, book, request.params.value(QStringLiteral("fundCode"))));
                 }));
    // A signed-in user may read any user's simulated account and orders: the other-user pages name that user with
    // "userId" (the account) or "mzUserId" (the orders) and carry the asker's own auth string.
    server.route(QStringLiteral("simulation/index"), [accounts, books](const DevServer::Request &request) {
        if (!accounts->asker(request))
            return DevAccounts::notSignedIn();
        const auto book = books->bookOf(*accounts, request.params.value(QStringLiteral("userId")));
        return book ? DevServer::Reply::success(summary(*books, *book)) : refuse(QStringLiteral("用户不存在"));
    });
    server.route(QStringLiteral("simulation/recordList"), [accounts, books](const DevServer::Request &request) {
        const QString other = request.params.value(QStringLiteral("mzUserId"));
        if (other.isEmpty()) {
            DevAccounts::Account *account = accounts->authorised(request);
            return account ? DevServer::Reply::success(orderPage(*books, books->book(*account), request))
                           : DevAccounts::notSignedIn();
        }
        if (!accounts->asker(request))
            return DevAccounts::notSignedIn();
        const auto book = books->bookOf(*accounts, other);
        return book ? DevServer::Reply::success(orderPage(*books, *book, request))
                    : refuse(QStringLiteral("用户不存在"));
    });
    // Position changes are published to every user, signed in or not.
    server.route(QStringLiteral("simulation/recordListHer"), [accounts, books](const DevServer::Request &request) {
        const auto book = books->bookOf(*accounts, request.params.value(QStringLiteral("tuserId")));
        return book ? DevServer::Reply::success(changePage(*books, *book, request))
                    : refuse(QStringLiteral("用户不存在"));
    });
    return [books](const DevAccounts::Account &account) { return summary(*books, books->book(account)); };
}
