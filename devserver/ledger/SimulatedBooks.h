#pragma once

#include "devserver/ledger/Order.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/Pricing.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DevWorld;

// One simulated buy or sale, at the fund's net value of the day it was made.
struct SimulatedOrder {
    qint64 seq = 0;
    QString fundCode;
    // A buy or a sale.
    DevTrade::OrderKind kind = DevTrade::OrderKind::Buy;
    // The money of a buy, the hundredths of a share of a sale.
    qint64 cents = 0;
    // Hundredths of a share, at the net value of the day.
    qint64 shares = 0;
    NetValue net{};
    qint64 createDate = 0;
    // The fund's share of the account's value before and after, in hundredths of a percent.
    qint64 oldRate = 0;
    qint64 nowRate = 0;
};

// One fund of a simulated account: its shares, what they cost and the money of buys not yet confirmed.
struct SimulatedHolding {
    QString fundCode;
    qint64 shares = 0;
    qint64 cost = 0;
    qint64 pending = 0;
    // Empty for a fund the world does not hold.
    DevCatalogue::Fund fund;
    NetValue net{};
    // What the last priced day's move made on the shares held through it.
    qint64 lastProfit = 0;

    qint64 value() const { return Pricing::worth(shares, net); }
    qint64 profit() const { return value() - cost; }
    // The value the fund's rise over the last month added.
    qint64 monthGain() const;
    QString profitRate() const;
};

// One simulated account as the server's clock stands: its virtual cash and its orders, oldest first.
struct SimulatedBook {
    QString userId;
    qint64 cash = 0;
    qint64 now = 0;
    QList<SimulatedOrder> orders;

    // A buy is confirmed the day after.
    bool confirmed(const SimulatedOrder &order) const;
};

// Every simulated account in the development world: virtual cash and the orders that make its holdings, valued at
// the funds' own net values.
class SimulatedBooks {
public:
    static constexpr qint64 StartingCash = 10000000;

    explicit SimulatedBooks(DevWorld &world)
        : m_world(world) {}

    // The book of a development account or of an investor of the world; null for anyone else.
    std::optional<SimulatedBook> bookOf(DevAccounts &accounts, const QString &userId);
    // The fully set-up account starts with one confirmed holding.
    SimulatedBook book(const DevAccounts::Account &account);

    // The account's funds in the order it first bought them. A trade is made at the net value latest when it is
    // made, so the last priced day's move counts on the shares traded before that day's net value was published.
    QList<SimulatedHolding> holdings(const SimulatedBook &book) const;
    SimulatedHolding holding(const SimulatedBook &book, const QString &fundCode) const;
    qint64 value(const SimulatedBook &book) const;

    // A buy of `cents` money or a sale of `cents` hundredths of a share at the fund's net value of `daysAgo`
    // trading days before its latest; the cash, which the orders make, moves at once.
    void place(const QString &userId, const QString &fundCode, DevTrade::OrderKind kind, qint64 cents, qint64 created,
               int daysAgo = 0);
    // The net value of a fund, `daysAgo` trading days before its latest.
    NetValue net(const QString &fundCode, int daysAgo = 0) const { return NetValue(storedNet(fundCode, daysAgo)); }

    DevWorld &world() const { return m_world; }

private:
    // That net value in ten-thousandths, as an order's row keeps it.
    qint64 storedNet(const QString &fundCode, int daysAgo) const;
    SimulatedBook load(const QString &userId, const std::function<void()> &seed);
    // An investor's account holds the portfolio their page shows, bought a week apart; the last buy, today's,
    // still awaits confirmation.
    void seedInvestor(const QString &userId);

    DevWorld &m_world;
};
