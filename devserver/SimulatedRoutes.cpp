/*
 * Runs the practice trading accounts: buying and selling funds with play money, and showing the
 * holdings, orders and position changes that result. One `SimulatedBooks`, shared by all handlers,
 * keeps a book per user in memory; a book is made and seeded on first use and lost when the
 * process ends. `trade` is the step that changes a book on request, while the other replies are
 * computed from its cash, holdings and orders. Amounts are whole hundredths inside and become
 * decimal text only in the replies.
 */
#include "devserver/SimulatedRoutes.h"

#include "devserver/CommunityPeople.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace {

using DevMoney::decimal;
using DevMoney::hundredths;

// In hundredths: 100000.00 of play money. It is also the base from which `summary` measures
// growth.
constexpr qint64 StartingCash = 10000000;
// The smallest buy, 100.00 in hundredths. Sales are not held to it.
constexpr qint64 MinPrice = 10000;
constexpr int MaxPageSize = 50;

// The texts are UTF-8 literals, so the lookups below decode them with fromUtf8.
struct Fund {
    const char *name;
    const char *moneyType;
};

// The funds of the development fixtures; any other code is shown as an unnamed fund.
const QHash<QString, Fund> &knownFunds() {
    // Built on the first call and shared afterwards. Returning a reference matters: the lookups
    // compare an iterator with constEnd, and both must come from the same hash.
    static const QHash<QString, Fund> funds{
        {QStringLiteral("960001"), {"澄岚添益货币A", "1"}},     {QStringLiteral("960002"), {"澄岚安盈保本混合", "2"}},
        {QStringLiteral("960003"), {"澄岚稳泰纯债债券A", "0"}}, {QStringLiteral("960004"), {"澄岚新兴动力股票", "0"}},
        {QStringLiteral("960005"), {"澄岚医疗创新混合", "0"}},  {QStringLiteral("960006"), {"澄岚沪深300指数", "0"}},
        {QStringLiteral("960007"), {"澄岚全球精选QDII", "0"}},  {QStringLiteral("960008"), {"澄岚黄金ETF联接A", "0"}}};
    return funds;
}

// An unknown code is put into the name, so 123456 becomes 基金123456 and the reply still has a name
// to show.
QString fundName(const QString &code) {
    const auto found = knownFunds().constFind(code);
    return found == knownFunds().constEnd() ? QStringLiteral("基金%1").arg(code) : QString::fromUtf8(found->name);
}

QString moneyType(const QString &code) {
    const auto found = knownFunds().constFind(code);
    return found == knownFunds().constEnd() ? QStringLiteral("0") : QString::fromUtf8(found->moneyType);
}

// `pending` is a part of `cents`, not an addition to it, so it stays between 0 and `cents`. Adding
// the two would count unconfirmed money twice.
struct Holding {
    // Shares are booked at a net value of 1, so value and shares are one figure.
    qint64 cents = 0;
    // Bought and not yet confirmed.
    qint64 pending = 0;
};

// Orders are built with positional braces, so the order of the fields must not change. `cents` is
// positive for both directions; `amountType` tells them apart, "1" for a buy and "2" for a sale.
struct SimulatedOrder {
    QString fundCode;
    QString amountType;
    qint64 cents = 0;
    qint64 createDate = 0;
    bool confirmed = false;
    // The fund's share of the account's value before and after, in hundredths of a percent.
    qint64 oldRate = 0;
    qint64 nowRate = 0;
};

// Multiplies before dividing to keep two decimals of a percent: 3000000 of 10000000 gives 3000,
// shown as 30.00. The rest is cut off, and an empty account gives 0 instead of a division by zero.
qint64 rate(qint64 part, qint64 whole) {
    return whole > 0 ? part * 10000 / whole : 0;
}

// A trade moves the same amount between `cash` and one holding, so the total value stays what it
// was when the book was made. The map sorts holdings by fund code, which gives replies a steady
// order.
struct SimulatedBook {
    qint64 cash = StartingCash;
    QMap<QString, Holding> holdings;
    // Oldest first.
    QList<SimulatedOrder> orders;
};

// Unconfirmed buys are already in `cents`, so `pending` is left out of the sum.
qint64 value(const SimulatedBook &book) {
    qint64 total = book.cash;
    for (const Holding &holding : book.holdings)
        total += holding.cents;
    return total;
}

// A community investor's account: a few trades a week apart, part of the last buy still unconfirmed.
SimulatedBook investorBook() {
    // Dates are counted back from the moment the book is made, not from each request.
    constexpr qint64 Week = 7 * 86400;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimulatedBook book;
    // Calls must run from oldest to newest, because each one appends to `orders` and works on the
    // balances left by the one before. Only a trade from week 0 is left unconfirmed.
    const auto place = [&book, now](const QString &code, const QString &type, qint64 cents, int weeksAgo) {
        Holding &holding = book.holdings[code];
        // Must be taken before the amounts change. For the sale below, the share is 3000 before
        // and 2500 after, a fall from 30% to 25%.
        const qint64 oldRate = rate(holding.cents, value(book));
        holding.cents += type == QLatin1String("1") ? cents : -cents;
        book.cash += type == QLatin1String("1") ? -cents : cents;
        book.orders.append(SimulatedOrder{code, type, cents, now - weeksAgo * Week, weeksAgo > 0, oldRate,
                                          rate(holding.cents, value(book))});
    };
    // After these four trades the cash is 4700000 and the holdings are 2500000, 2000000 and
    // 800000, which again add up to the starting 10000000.
    place(QStringLiteral("960003"), QStringLiteral("1"), 3000000, 3);
    place(QStringLiteral("960005"), QStringLiteral("1"), 2000000, 2);
    place(QStringLiteral("960003"), QStringLiteral("2"), 500000, 1);
    place(QStringLiteral("960006"), QStringLiteral("1"), 800000, 0);
    // `place` does not touch `pending`, so the whole last buy is marked here to agree with its
    // unconfirmed order.
    book.holdings[QStringLiteral("960006")].pending = 800000;
    return book;
}

// Books are handed out as pointers or references into the hash. A later insertion may move the
// entries, so use them within the request and don't store them.
class SimulatedBooks {
public:
    // The book of a development account or of a community investor; null for anyone else.
    SimulatedBook *bookOf(DevAccounts &accounts, const QString &userId) {
        // Accounts come first, so an id known to `accounts` gets the account's book even if it is
        // also among `Authors`.
        if (DevAccounts::Account *account = accounts.byUserId(userId))
            return &book(*account);
        const bool investor = std::any_of(Authors.cbegin(), Authors.cend(),
                                          [&userId](const CommunityAuthor &author) { return author.id == userId; });
        if (!investor)
            return nullptr;
        // Looking at an investor is enough to create the book; later requests find the same one,
        // with the same dates.
        auto found = m_books.find(userId);
        if (found == m_books.end())
            found = m_books.insert(userId, investorBook());
        return &*found;
    }

    SimulatedBook &book(const DevAccounts::Account &account) {
        const QString userId = account.user.value(QStringLiteral("userId")).toString();
        auto found = m_books.find(userId);
        if (found == m_books.end()) {
            // Seeding happens only when the book is made. An account that gets a trade password
            // afterwards keeps the book it already has.
            SimulatedBook seeded;
            // The fully set-up account starts with one confirmed holding.
            if (!account.tradePassword.isEmpty()) {
                // The holding comes on top of the full starting cash, so this account is worth
                // 10050000. The order's share after the buy is 50000 * 10000 / 10050000, cut to 49
                // and shown as 0.49.
                seeded.holdings.insert(QStringLiteral("960004"), Holding{50000, 0});
                seeded.orders.append(SimulatedOrder{QStringLiteral("960004"), QStringLiteral("1"), 50000,
                                                    QDateTime::currentSecsSinceEpoch() - 3 * 86400, true, 0,
                                                    rate(50000, seeded.cash + 50000)});
            }
            found = m_books.insert(userId, seeded);
        }
        return *found;
    }

private:
    QHash<QString, SimulatedBook> m_books;
};

DevServer::Reply refuse(const QString &message) {
    return DevServer::Reply::failure(QStringLiteral("201"), message);
}

// A buy reads its amount from "price" and a sale from "share". With a net value of 1 both are the
// same unit, so one figure serves cash, holding and order.
DevServer::Reply trade(SimulatedBook &book, const DevServer::Request &request, bool buying) {
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const qint64 cents = hundredths(request.params.value(buying ? QStringLiteral("price") : QStringLiteral("share")));
    // Tested before the holdings are touched, so a request without a fund or a positive amount
    // leaves the book as it was.
    if (fundCode.isEmpty() || cents <= 0)
        return refuse(QStringLiteral("数量有误"));
    // Creates an empty holding if the fund is new, and that entry stays even when the trade is
    // refused below. `summary` skips empty holdings, so it does not show.
    Holding &holding = book.holdings[fundCode];
    const qint64 oldRate = rate(holding.cents, value(book));
    if (buying) {
        // An amount under the minimum and one above the cash get the same message. Spending the
        // exact balance is allowed.
        if (cents < MinPrice || cents > book.cash)
            return refuse(QStringLiteral("模拟账户余额不足"));
        book.cash -= cents;
        holding.cents += cents;
        holding.pending += cents;
    } else {
        if (cents > holding.cents)
            return refuse(QStringLiteral("已超出持有份额"));
        holding.cents -= cents;
        // A sale uses up the confirmed part first, and `pending` shrinks only when less than that
        // is left. With 70000 held and 20000 of it pending, selling 60000 leaves 10000, all
        // pending.
        holding.pending = qMin(holding.pending, holding.cents);
        book.cash += cents;
    }
    // Recorded after the balances have changed, so the last figure is the new share. Appending
    // keeps the list oldest first, which the paging relies on.
    book.orders.append(SimulatedOrder{fundCode, buying ? QStringLiteral("1") : QStringLiteral("2"), cents,
                                      QDateTime::currentSecsSinceEpoch(), false, oldRate,
                                      rate(holding.cents, value(book))});
    return DevServer::Reply::success(QJsonObject(), QStringLiteral("操作成功"));
}

QJsonObject summary(const SimulatedBook &book) {
    qint64 held = 0;
    QJsonArray funds;
    for (auto it = book.holdings.cbegin(); it != book.holdings.cend(); ++it) {
        // A sold-out fund keeps its entry in the map, so it has to be left out here.
        if (it->cents <= 0)
            continue;
        held += it->cents;
        funds.append(QJsonObject{{QStringLiteral("fund_code"), it.key()},
                                 {QStringLiteral("fund_name"), fundName(it.key())},
                                 {QStringLiteral("amount"), decimal(it->cents)},
                                 {QStringLiteral("profit_rate"), QStringLiteral("0.00")},
                                 {QStringLiteral("confirm_price"), decimal(it->pending)},
                                 {QStringLiteral("fund_last_profit"), QStringLiteral("0.00")},
                                 {QStringLiteral("fund_money_type"), moneyType(it.key())}});
    }
    const qint64 assets = book.cash + held;
    // Prices do not move here, so the profit fields are constant, except `count_profit`: the
    // growth over the starting cash in hundredths of a percent. A value of 10050000 gives 50,
    // shown as 0.50.
    return {{QStringLiteral("assets"), decimal(assets)},
            {QStringLiteral("last_profit"), QStringLiteral("0.00")},
            {QStringLiteral("month_profit"), QStringLiteral("0.00")},
            {QStringLiteral("count_profit"), decimal((assets - StartingCash) * 100 * 100 / StartingCash)},
            {QStringLiteral("av_money"), decimal(book.cash)},
            {QStringLiteral("fund_list"), funds}};
}

QJsonObject orderPage(const SimulatedBook &book, const DevServer::Request &request) {
    // Bad page values are corrected rather than refused: a missing page becomes 1, a missing page
    // size 1, and a size of 500 becomes 50.
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int pageSize = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), MaxPageSize);
    QJsonArray list;
    // Widened before multiplying, so that a very large page number does not overflow int on a
    // 64-bit build; it ends up past the last order and gives an empty list.
    const qsizetype first = qsizetype(page - 1) * pageSize;
    for (qsizetype i = first; i < first + pageSize && i < book.orders.size(); ++i) {
        // Counts back from the end to show the newest first: with four orders and a size of 2,
        // page 1 shows indexes 3 and 2, page 2 shows 1 and 0.
        const SimulatedOrder &order = book.orders.at(book.orders.size() - 1 - i);
        list.append(
            QJsonObject{{QStringLiteral("fund_code"), order.fundCode},
                        {QStringLiteral("fund_name"), fundName(order.fundCode)},
                        {QStringLiteral("amount_type"), order.amountType},
                        {QStringLiteral("amount"), decimal(order.cents)},
                        {QStringLiteral("create_date"), QString::number(order.createDate)},
                        {QStringLiteral("confirm_status"), order.confirmed ? QStringLiteral("1") : QStringLiteral("0")},
                        {QStringLiteral("confirm_status_name"),
                         order.confirmed ? QStringLiteral("确认成功") : QStringLiteral("确认中")},
                        {QStringLiteral("fund_money_type"), moneyType(order.fundCode)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// Another user's position changes, newest first.
QJsonObject changePage(const SimulatedBook &book, const DevServer::Request &request) {
    // Same limits and same reversed order as in `orderPage`, so a given page covers the same
    // orders in both replies.
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int pageSize = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), MaxPageSize);
    QJsonArray list;
    const qsizetype first = qsizetype(page - 1) * pageSize;
    for (qsizetype i = first; i < first + pageSize && i < book.orders.size(); ++i) {
        const SimulatedOrder &order = book.orders.at(book.orders.size() - 1 - i);
        // Unconfirmed orders are listed too, without a mark. The shares are those stored at the
        // time of the trade, so later trades do not alter them.
        list.append(QJsonObject{{QStringLiteral("create_date"), QString::number(order.createDate)},
                                {QStringLiteral("fund_code"), order.fundCode},
                                {QStringLiteral("fund_name"), fundName(order.fundCode)},
                                {QStringLiteral("amount_type"), order.amountType},
                                {QStringLiteral("amount"), decimal(order.cents)},
                                {QStringLiteral("old_rate"), decimal(order.oldRate)},
                                {QStringLiteral("now_rate"), decimal(order.nowRate)},
                                {QStringLiteral("net"), QStringLiteral("1.0000")},
                                {QStringLiteral("fund_money_type"), moneyType(order.fundCode)}});
    }
    return {{QStringLiteral("data_list"), list}};
}

// One holding in detail; a fund no longer held answers with nothing held.
QJsonObject holdingDetail(const SimulatedBook &book, const QString &fundCode) {
    // value() returns an empty holding for an unknown code and adds nothing to the map.
    const Holding holding = book.holdings.value(fundCode);
    // Net money put in: buys minus sales over all orders of the fund. Seeding and trading change
    // the holding by the same amounts, so the profit worked out below comes to 0.00.
    qint64 bought = 0;
    for (const SimulatedOrder &order : book.orders) {
        if (order.fundCode == fundCode)
            bought += order.amountType == QLatin1String("1") ? order.cents : -order.cents;
    }
    // The integer division cuts to the start of the current UTC day, and one day is taken off:
    // 200000 becomes 172800 and then 86400.
    const qint64 yesterday = QDateTime::currentSecsSinceEpoch() / 86400 * 86400 - 86400;
    // `amount` includes unconfirmed buys, while `share` is only the confirmed part, `cents` less
    // `pending`.
    return {{QStringLiteral("fid"), QStringLiteral("S%1").arg(fundCode)},
            {QStringLiteral("name"), fundName(fundCode)},
            {QStringLiteral("code"), fundCode},
            {QStringLiteral("amount"), decimal(holding.cents)},
            {QStringLiteral("hold_price"), decimal(qMax<qint64>(0, bought))},
            {QStringLiteral("confirm_price"), decimal(holding.pending)},
            {QStringLiteral("fund_last_profit"), QStringLiteral("0.00")},
            {QStringLiteral("sum_profit"), decimal(holding.cents - qMax<qint64>(0, bought))},
            {QStringLiteral("share"), decimal(holding.cents - holding.pending)},
            {QStringLiteral("fund_net"), QStringLiteral("1.0000")},
            {QStringLiteral("funt_net_date"), QString::number(yesterday)},
            {QStringLiteral("last_profit_rate"), QStringLiteral("0.00")},
            {QStringLiteral("fundStatus"), QStringLiteral("0")},
            {QStringLiteral("fund_money_type"), moneyType(fundCode)}};
}

} // namespace

void installSimulatedRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    // Each handler keeps a copy of this pointer, so the books live as long as the routes and a
    // trade shows up in the next read on any of them.
    const auto books = std::make_shared<SimulatedBooks>();
    // Wraps an answer so that it runs only for an authorised request and gets that account's own
    // book, created if needed. The answer must return a Reply, like the sign-in refusal it shares
    // the expression with.
    const auto signedIn = [accounts, books](auto answer) {
        return [accounts, books, answer](const DevServer::Request &request) {
            DevAccounts::Account *account = accounts->authorised(request);
            return account ? answer(books->book(*account), request) : DevAccounts::notSignedIn();
        };
    };
    server.route(QStringLiteral("simulation/simulationMinPrice"),
                 signedIn([](SimulatedBook &book, const DevServer::Request &) {
                     return DevServer::Reply::success(QJsonObject{{QStringLiteral("balance"), decimal(book.cash)},
                                                                  {QStringLiteral("min_price"), decimal(MinPrice)}});
                 }));
    server.route(
        QStringLiteral("simulation/userBuyFund"),
        signedIn([](SimulatedBook &book, const DevServer::Request &request) { return trade(book, request, true); }));
    server.route(
        QStringLiteral("simulation/redemptionFund"),
        signedIn([](SimulatedBook &book, const DevServer::Request &request) { return trade(book, request, false); }));
    server.route(
        QStringLiteral("simulation/userFund"), signedIn([](SimulatedBook &book, const DevServer::Request &request) {
            return DevServer::Reply::success(holdingDetail(book, request.params.value(QStringLiteral("fundCode"))));
        }));
    // A signed-in user may read any user's simulated account and orders: the other-user pages name that user with
    // "userId" (the account) or "mzUserId" (the orders) and carry the asker's own auth string.
    server.route(QStringLiteral("simulation/index"), [accounts, books](const DevServer::Request &request) {
        if (!accounts->asker(request))
            return DevAccounts::notSignedIn();
        // The book comes from the id in the request, not from the asker. Null means neither an
        // account nor an investor has that id.
        SimulatedBook *book = books->bookOf(*accounts, request.params.value(QStringLiteral("userId")));
        return book ? DevServer::Reply::success(summary(*book)) : refuse(QStringLiteral("用户不存在"));
    });
    server.route(QStringLiteral("simulation/recordList"), [accounts, books](const DevServer::Request &request) {
        const QString other = request.params.value(QStringLiteral("mzUserId"));
        // Without "mzUserId" the request is for the caller's own orders and needs `authorised`;
        // with it, `asker` is enough and the named user's book is read.
        if (other.isEmpty()) {
            DevAccounts::Account *account = accounts->authorised(request);
            return account ? DevServer::Reply::success(orderPage(books->book(*account), request))
                           : DevAccounts::notSignedIn();
        }
        if (!accounts->asker(request))
            return DevAccounts::notSignedIn();
        SimulatedBook *book = books->bookOf(*accounts, other);
        return book ? DevServer::Reply::success(orderPage(*book, request)) : refuse(QStringLiteral("用户不存在"));
    });
    // Position changes are published to every user, signed in or not.
    server.route(QStringLiteral("simulation/recordListHer"), [accounts, books](const DevServer::Request &request) {
        // A missing or unknown "tuserId" finds no book and is refused as an unknown user.
        SimulatedBook *book = books->bookOf(*accounts, request.params.value(QStringLiteral("tuserId")));
        return book ? DevServer::Reply::success(changePage(*book, request)) : refuse(QStringLiteral("用户不存在"));
    });
}
