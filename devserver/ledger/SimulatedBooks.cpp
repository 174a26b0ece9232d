/*
 * Rebuilds simulated accounts from their stored orders rather than keeping running balances.
 * Loading a book replays its orders over the starting cash, and the holdings and total value are
 * then worked out from that book at the latest net values. An account met for the first time gets
 * its row and then its opening orders, which go through the same placing code as later trades.
 * Placing an order loads the book before and after the insert, so that the fund's weight on both
 * sides of the trade can be stored with it.
 */
#include "devserver/ledger/SimulatedBooks.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QHash>
#include <QMap>

#include <cmath>

using DevTrade::OrderKind;
using JsonField::field;
using JsonField::integer;

namespace {

constexpr qint64 Day = 86400;

// Hundredths of a percent, cut down to a whole number: 2500 of 10000 gives 2500, that is 25.00%.
// An account worth nothing gives 0 instead of dividing by zero.
qint64 rate(qint64 part, qint64 whole) {
    return whole > 0 ? part * 10000 / whole : 0;
}

} // namespace

// The value already includes the rise, so the gain is taken back out of it: at a rise of 10
// percent, a value of 11000 gives 11000 * 0.1 / 1.1 = 1000.
qint64 SimulatedHolding::monthGain() const {
    const double rate = fund.monthRise.toDouble() / 100;
    return std::llround(double(value()) * rate / (1 + rate));
}

// A fund sold out has no cost left and reads 0.00.
QString SimulatedHolding::profitRate() const {
    return QString::number(cost > 0 ? double(profit()) * 100 / double(cost) : 0.0, 'f', 2);
}

// Counts 86400 elapsed seconds, not a change of calendar date.
bool SimulatedBook::confirmed(const SimulatedOrder &order) const {
    return now - order.createDate >= Day;
}

std::optional<SimulatedBook> SimulatedBooks::bookOf(DevAccounts &accounts, const QString &userId) {
    if (DevAccounts::Account *account = accounts.byUserId(userId))
        return book(*account);
    // Checked before loading, because load would create an account row for any id it is given.
    if (m_world.text("SELECT id FROM users WHERE id = ?", {userId}).isNull())
        return std::nullopt;
    return load(userId, [this, &userId] { seedInvestor(userId); });
}

SimulatedBook SimulatedBooks::book(const DevAccounts::Account &account) {
    const QString userId = account.user.value(QStringLiteral("userId")).toString();
    const bool ready = DevAccounts::hasHistory(account);
    return load(userId, [this, &userId, ready] {
        // 500.00 shares bought three trading days ago.
        if (ready)
            place(userId, QStringLiteral("960004"), OrderKind::Buy,
                  Pricing::cutWorth(50000, net(QStringLiteral("960004"), 3)), m_world.now() - 3 * Day, 3);
    });
}

QList<SimulatedHolding> SimulatedBooks::holdings(const SimulatedBook &book) const {
    QMap<QString, SimulatedHolding> held;
    QStringList bought;
    QHash<QString, qint64> heldThrough;
    const QDate last = TradingCalendar::lastPricedDay(book.now);
    for (const SimulatedOrder &order : book.orders) {
        if (!bought.contains(order.fundCode))
            bought.append(order.fundCode);
        SimulatedHolding &holding = held[order.fundCode];
        holding.fundCode = order.fundCode;
        // With Friday as the last priced day, an order made on Friday counts here and one made on
        // Saturday does not.
        if (order.createDate < TradingCalendar::startOf(last.addDays(1)))
            heldThrough[order.fundCode] += order.kind == OrderKind::Buy ? order.shares : -order.shares;
        if (order.kind == OrderKind::Buy) {
            holding.shares += order.shares;
            holding.cost += order.cents;
            if (!book.confirmed(order))
                holding.pending += order.cents;
        } else {
            // The route sells only what is held, so a sale of more is a fault of whatever wrote it: said, and played
            // as written, as the real books do.
            if (order.shares > holding.shares)
                qCritical("simulated books: order %lld sells %s shares of %s, more than the %s held", order.seq,
                          qPrintable(DevMoney::decimal(order.shares)), qPrintable(order.fundCode),
                          qPrintable(DevMoney::decimal(holding.shares)));
            // A sale takes its proportional part of the cost: selling 100 of 300 shares that cost
            // 900 removes 300 and leaves 600. Selling everything takes the whole cost, so no
            // rounding remainder stays behind and there is no division by zero shares. This must
            // come before the shares are reduced.
            holding.cost -=
                order.shares >= holding.shares ? holding.cost : holding.cost * order.shares / holding.shares;
            holding.shares -= order.shares;
            // Money awaiting confirmation can't exceed the cost still held.
            holding.pending = qMin(holding.pending, holding.cost);
        }
    }
    QList<SimulatedHolding> list;
    // The map is sorted by code, so the separate list restores the order of first trades. Funds
    // sold out stay in the result with zero shares.
    for (const QString &code : std::as_const(bought)) {
        SimulatedHolding &holding = held[code];
        holding.fund = DevCatalogue::fund(m_world, holding.fundCode).value_or(DevCatalogue::Fund{});
        holding.net = net(holding.fundCode);
        holding.lastProfit = Pricing::moved(heldThrough.value(code), net(holding.fundCode, 1), holding.net);
        list.append(holding);
    }
    return list;
}

SimulatedHolding SimulatedBooks::holding(const SimulatedBook &book, const QString &fundCode) const {
    for (const SimulatedHolding &held : holdings(book)) {
        if (held.fundCode == fundCode)
            return held;
    }
    // A fund without orders still gets its catalogue entry and net value, with zero figures.
    return {fundCode, 0, 0, 0, DevCatalogue::fund(m_world, fundCode).value_or(DevCatalogue::Fund{}), net(fundCode), 0};
}

qint64 SimulatedBooks::value(const SimulatedBook &book) const {
    qint64 total = book.cash;
    for (const SimulatedHolding &held : holdings(book))
        total += held.value();
    return total;
}

// The account must have been opened through bookOf or book: the loads here pass an empty seed, so
// a new account would be created without its opening orders. Both weights use the latest net
// values, even when the order itself is priced some days back.
void SimulatedBooks::place(const QString &userId, const QString &fundCode, OrderKind kind, qint64 cents, qint64 created,
                           int daysAgo) {
    const SimulatedBook before = load(userId, [] {});
    const qint64 netValue = storedNet(fundCode, daysAgo);
    const bool buying = kind == OrderKind::Buy;
    const qint64 shares = buying ? Pricing::shares(cents, NetValue(netValue)) : cents;
    const qint64 oldRate = rate(holding(before, fundCode).value(), value(before));
    m_world.exec("INSERT INTO simulated_orders(user_id, fund_code, kind, cents, shares, net, "
                 "created, old_rate, now_rate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                 {userId, fundCode, int(kind), cents, shares, netValue, created, oldRate});
    const SimulatedBook after = load(userId, [] {});
    // Orders load by ascending seq, so the last one is the order just inserted.
    m_world.exec("UPDATE simulated_orders SET now_rate = ? WHERE seq = ?",
                 {rate(holding(after, fundCode).value(), value(after)), after.orders.last().seq});
}

qint64 SimulatedBooks::storedNet(const QString &fundCode, int daysAgo) const {
    const QJsonObject row =
        m_world.row("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 1 OFFSET ?", {fundCode, daysAgo});
    return row.isEmpty() ? 10000 : std::llround(row.value(QLatin1String("net")).toDouble() * 10000);
}

SimulatedBook SimulatedBooks::load(const QString &userId, const std::function<void()> &seed) {
    if (m_world.text("SELECT cash FROM simulated_accounts WHERE user_id = ?", {userId}).isNull()) {
        // The row must exist before seeding, since place calls load again and would otherwise try
        // to create the account a second time.
        m_world.exec("INSERT INTO simulated_accounts(user_id, cash) VALUES (?, ?)", {userId, StartingCash});
        seed();
    }
    SimulatedBook book;
    book.userId = userId;
    book.cash = StartingCash;
    book.now = m_world.now();
    for (const QJsonObject &row :
         m_world.rows("SELECT * FROM simulated_orders WHERE user_id = ? ORDER BY seq", {userId})) {
        book.orders.append({integer(row, "seq"), field(row, "fund_code"), OrderKind(integer(row, "kind")),
                            integer(row, "cents"), integer(row, "shares"), NetValue(integer(row, "net")),
                            integer(row, "created"), integer(row, "old_rate"), integer(row, "now_rate")});
        const SimulatedOrder &order = book.orders.last();
        // The stored cash column isn't updated by trades; the balance comes from this replay, with
        // a sale paid at the net value kept in its order.
        book.cash += order.kind == OrderKind::Buy ? -order.cents : Pricing::cutWorth(order.shares, order.net);
    }
    return book;
}

void SimulatedBooks::seedInvestor(const QString &userId) {
    constexpr qint64 Week = 7 * Day;
    const QList<QJsonObject> portfolio =
        m_world.rows("SELECT code, amount FROM portfolios WHERE user_id = ? ORDER BY seq", {userId});
    const qint64 now = m_world.now();
    for (qsizetype i = 0; i < portfolio.size(); ++i) {
        // With three funds the buys fall 2, 1 and 0 weeks ago, priced 10, 5 and 0 trading days
        // back, so ascending seq is also oldest first.
        const int weeksAgo = int(portfolio.size() - 1 - i);
        place(userId, portfolio.at(i).value(QLatin1String("code")).toString(), OrderKind::Buy,
              DevMoney::hundredths(portfolio.at(i).value(QLatin1String("amount")).toString()), now - weeksAgo * Week,
              5 * weeksAgo);
    }
}
