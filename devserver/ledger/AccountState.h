#pragma once

#include "devserver/ledger/Order.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class FundPrices;

namespace DevTrade {

// One fund held outside the programmes, in hundredths of a share and cents. A money fund's daily income is paid to it
// in shares, by the cash account's rule.
struct FundHolding {
    // Confirmed and not sold.
    qint64 shares = 0;
    // What those shares cost.
    qint64 cost = 0;
    // The money of buys awaiting their shares.
    qint64 buying = 0;
    // The shares of sales awaiting their money.
    qint64 selling = 0;
    // What the shares sold or being sold cost, and the money their sales brought less the fee.
    qint64 soldCost = 0;
    qint64 proceeds = 0;
    // The latest net value, in ten-thousandths.
    qint64 net = 10000;
    // What its profit so far moved by over the last priced day.
    qint64 lastProfit = 0;
    // When its first shares were confirmed; 0 before.
    qint64 firstConfirmed = 0;

    qint64 value() const { return shares * net / 10000; }
    // What the shares being sold add to the holding's worth: a sale moves worth to money on its way and makes none.
    qint64 sellingValue() const { return (shares + selling) * net / 10000 - value(); }
    // Its worth and what its sales brought, less what it cost: a sale at an unchanged price leaves it as it was.
    qint64 countProfit() const { return value() + sellingValue() + proceeds - cost - soldCost; }
};

// One fund of a programme order, from its payment on. A money fund's daily income is paid to it in shares.
struct ProgrammePart {
    enum State { Buying, Held, Selling, Sold };

    QString orderId;
    QString fundCode;
    State state = Buying;
    // The money paid.
    qint64 paid = 0;
    // When the shares were confirmed, and how many.
    qint64 confirmed = 0;
    qint64 shares = 0;
    // Its sale's money less the fee, once paid.
    qint64 proceeds = 0;
    // The latest net value.
    qint64 net = 10000;

    // What the part is worth to its order: its shares at the latest net value once held, and the money paid for them
    // while they are awaited, so a payment never leaves the order worth nothing.
    qint64 value() const { return state == Held ? worth() : state == Buying ? paid : 0; }
    qint64 sellingValue() const { return state == Selling ? worth() : 0; }
    // Its worth, on its way or paid out, less what was paid: nothing while its shares are awaited.
    qint64 countProfit() const { return state == Buying ? 0 : value() + sellingValue() + proceeds - paid; }

private:
    qint64 worth() const { return shares * net / 10000; }
};

// One movement of the cash account, in (positive) or out (negative). A day's income is paid as the next trading day
// opens; the money a movement brings earns from the end of the first trading day it is in the account.
struct CashMovement {
    enum Kind { TopUp, Withdraw, Payment, Refund, Proceeds, Income };
    Kind kind = Payment;
    qint64 at = 0;
    qint64 cents = 0;
    // The order that moved it, the first of a follow-buy's; -1 for income.
    qsizetype order = -1;
    // The trading day an income was earned on.
    QDate day;
};

// The books as a trading day closes: at the next trading day's opening, once the day's net values are published and
// the shares, sales and income of the day confirmed and paid; the last priced day, until then, as the books stand. A
// day's profit is what its close adds to the close before, so every profit is the change of the worth the books show
// since the day's opening, to the cent.
struct DayClose {
    QDate day;
    // The account's worth and the cash account's income so far.
    qint64 total = 0;
    qint64 income = 0;
    // The profit so far of each fund held outside the programmes, and of each programme order with shares.
    QHash<QString, qint64> funds;
    QHash<QString, qint64> orders;
};

// What one account's books come to at a moment: its cash, holdings, programme parts, pending money and income, each
// read off the rows placed, settled or cancelled by then and the funds' net values published by then.
struct AccountState {
    qint64 at = 0;
    qint64 cash = 0;
    // Money brought in from the bank card and not taken back to it.
    qint64 invested = 0;
    QMap<QString, FundHolding> funds;
    QList<ProgrammePart> parts;
    // Every movement of the cash account, oldest first, each trading day's income included: they add up to `cash`.
    // A payment of several funds at once, or of a follow-buy's orders, is one movement.
    QList<CashMovement> movements;
    // The cash whose income today's payment brings, by the rule the daily income follows: top-ups earn from the day
    // after their trade day.
    qint64 earning = 0;
    // The trading days closed from the account's first movement on, oldest first, the last priced day last.
    QList<DayClose> closes;

    static AccountState of(const QList<Order> &orders, const FundPrices &prices, qint64 at);

    qint64 fundValue() const;
    qint64 fundLastProfit() const;
    qint64 fundCountProfit() const;
    // The money of fund buys awaiting their shares.
    qint64 fundBuying() const;
    // The programme orders' worth, their parts awaiting shares at the money paid.
    qint64 programmeValue() const;
    qint64 programmeLastProfit() const;
    qint64 programmeCountProfit() const;
    // Money on its way: buys awaiting their shares, and sales awaiting their money at their value.
    qint64 pending() const;
    // The money paid for programmes' parts awaiting their shares: pending, and the programmes' worth too.
    qint64 programmeBuying() const;
    qint64 total() const { return cash + fundValue() + programmeValue() + pending() - programmeBuying(); }
    // The income the last priced day has brought, and all of it.
    qint64 lastIncome() const;
    qint64 income() const;
    qint64 lastProfit() const { return fundLastProfit() + programmeLastProfit() + lastIncome(); }
    qint64 countProfit() const { return total() - invested; }
    // What a programme order's profit moved by as the day `closes.at(close)` closed, and over the last priced day.
    qint64 orderProfit(const QString &orderId, qsizetype close) const;
    qint64 orderLastProfit(const QString &orderId) const { return orderProfit(orderId, closes.size() - 1); }
    // The parts of a programme order paid so far, in the order they were paid.
    QList<ProgrammePart> partsOf(const QString &orderId) const;
};

} // namespace DevTrade
