#pragma once

#include "devserver/ledger/Order.h"
#include "devserver/world/Pricing.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class FundPrices;

namespace DevTrade {

using Lot = Pricing::Lot;

// One fund held outside the programmes, in hundredths of a share and cents. A money fund's daily income is paid to it
// in shares, by the cash account's rule. An order counts from the moment its trade day's net value is known: a buy
// is then worth its shares, a sale its money, though the partner confirms them only at the next opening.
struct FundHolding {
    // Confirmed and not sold.
    qint64 shares = 0;
    // What those shares cost.
    qint64 cost = 0;
    // The money of buys awaiting their trade day's net value.
    qint64 buying = 0;
    // The shares of buys whose net value is known, awaiting confirmation, and what they cost.
    qint64 priced = 0;
    qint64 pricedCost = 0;
    // The shares of sales awaiting their trade day's net value, and the income a money fund's earned meanwhile, which
    // their money brings.
    qint64 selling = 0;
    qint64 sellingIncome = 0;
    // The money of sales whose net value is known, less the fee, awaiting payment, with a money fund's income until
    // it is paid.
    qint64 receiving = 0;
    // What the shares sold or being sold cost, and the money their sales brought less the fee, paid or not.
    qint64 soldCost = 0;
    qint64 proceeds = 0;
    // The latest net value.
    NetValue net{};
    // What its profit so far moved by yesterday.
    qint64 lastProfit = 0;
    // When its first shares were confirmed; 0 before.
    qint64 firstConfirmed = 0;
    // The confirmed shares, by the day they were confirmed, oldest first; the shares a money fund's income adds join
    // the newest, as it sells without a fee.
    QList<Lot> lots;
    // The last day the money of a sale was the holding's own: the day before it was paid into the cash account.
    QDate lastSold;

    qint64 value() const { return Pricing::worth(shares, net); }
    // What the shares of buys priced, and those being sold, add to the holding's worth: each value is rounded once,
    // so a sale moves worth to money on its way and makes none.
    qint64 pricedValue() const { return Pricing::worth(shares + priced, net) - value(); }
    qint64 sellingValue() const {
        return Pricing::worth(shares + priced + selling, net) - Pricing::worth(shares + priced, net) + sellingIncome;
    }
    // Its worth and what its sales brought, less what it cost: a sale at an unchanged price leaves it as it was.
    qint64 countProfit() const {
        return Pricing::worth(shares + priced + selling, net) + sellingIncome + proceeds - cost - pricedCost - soldCost;
    }
    // Whether it is held or bought, or sold so lately that yesterday's profit may still be its own: its row adds up
    // to its category until the day after the last day of its sale's money.
    bool shownOn(const QDate &today) const {
        return shares > 0 || buying > 0 || priced > 0 || selling > 0 || receiving > 0 ||
               (lastSold.isValid() && lastSold >= today.addDays(-1));
    }
};

// What a sale came to once its net value was known: its fee, and the money it brings with a money fund's income.
struct SaleFigures {
    qint64 fee = 0;
    qint64 money = 0;
};

// A sale of a fund held outside the programmes until its money is paid: the lots its shares were taken from, what they
// cost, the income a money fund's shares earned until then, which its money brings, and once its net value is known
// its figures.
struct FundSale {
    QString fundCode;
    QList<Lot> lots;
    qint64 cost = 0;
    qint64 income = 0;
    bool priced = false;
    SaleFigures figures;
};

// One fund of a programme order, from its payment on. A money fund's daily income is paid to it in shares.
struct ProgrammePart {
    enum State { Buying, Held, Selling, Sold };

    QString orderId;
    QString fundCode;
    State state = Buying;
    // Whether the net value of the trade day of its payment (while Buying) or of its sale (while Selling or Sold) is
    // known: its shares, or its sale's money, are then known.
    bool priced = false;
    // The money paid.
    qint64 paid = 0;
    // When the shares were confirmed, and how many.
    qint64 confirmed = 0;
    qint64 shares = 0;
    // Its sale's money less the fee.
    qint64 proceeds = 0;
    // The latest net value.
    NetValue net{};

    // What the part is worth to its order: its shares at the latest net value once they are known, and the money
    // paid for them before, so a payment never leaves the order worth nothing.
    qint64 value() const { return state == Held || (state == Buying && priced) ? worth() : state == Buying ? paid : 0; }
    qint64 sellingValue() const { return state == Selling ? saleMoney() : 0; }
    // What its sale brings: what its shares are worth until the net value of the trade day is known, then their
    // money less the fee.
    qint64 saleMoney() const { return state == Sold || priced ? proceeds : worth(); }
    // Whether it earns a money fund's income as a day ends: from the end of the trade day of its payment until its
    // sale's money is paid, in shares or, once the sale is priced, in money.
    bool earnsIncome() const { return state == Held || state == Selling || (state == Buying && priced); }
    // Its worth, on its way or paid out, less what was paid: nothing while its shares are unknown.
    qint64 countProfit() const {
        return state == Buying && !priced ? 0 : value() + sellingValue() + (state == Sold ? proceeds : 0) - paid;
    }

private:
    qint64 worth() const { return Pricing::worth(shares, net); }
};

// One movement of the cash account, in (positive) or out (negative). A calendar day's income is paid as the day
// ends.
struct CashMovement {
    enum Kind { TopUp, Withdraw, Payment, Refund, Proceeds, Income };
    Kind kind = Payment;
    qint64 at = 0;
    qint64 cents = 0;
    // The order that moved it, the first of a follow-buy's; -1 for income.
    qsizetype order = -1;
    // The day an income was earned on.
    QDate day;
};

// The books as a calendar day ended: what happened by then, at the net values published by then (the day's own, on
// a trading day), with the day's income paid. A day over is final: nothing that happens later moves it, so a day's
// profit, what its close adds to the close before, is what 昨日收益 says the morning after.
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
    // Every movement of the cash account, oldest first, each day's income included: they add up to `cash`. A payment
    // of several funds at once, or of a follow-buy's orders, is one movement.
    QList<CashMovement> movements;
    // The cash account's income so far.
    qint64 earned = 0;
    // The money that earns the cash account's income today as the books stand: its cash but top-ups that do not earn
    // yet, and what left it for buys and withdrawals whose trade day is not over.
    qint64 earning = 0;
    // The cash paid for buys, and withdrawn, whose trade day is not over: it earns until then.
    qint64 paying = 0;
    qint64 withdrawing = 0;
    // Every calendar day over from the account's first movement on, oldest first: yesterday's last.
    QList<DayClose> closes;
    // Top-ups that do not earn yet, with the day each starts to.
    QList<std::pair<QDate, qint64>> waitingTopUps;
    // The fund sales whose money is not paid yet, which can be cancelled until their net value is known, and the
    // figures of those paid, by their order's seq.
    QHash<qint64, FundSale> selling;
    QHash<qint64, SaleFigures> sold;

    static AccountState of(const QList<Order> &orders, const FundPrices &prices, qint64 at);

    qint64 fundValue() const;
    qint64 fundLastProfit() const;
    qint64 fundCountProfit() const;
    // The money paid for fund buys awaiting their shares.
    qint64 fundBuying() const;
    // The programme orders' worth, their parts awaiting shares at the money paid or what the shares are worth.
    qint64 programmeValue() const;
    qint64 programmeLastProfit() const;
    qint64 programmeCountProfit() const;
    // Money on its way: buys awaiting their shares, and sales awaiting their money, at what they are worth.
    qint64 pending() const;
    // The worth of programmes' parts awaiting their shares: pending, and the programmes' worth too.
    qint64 programmeBuying() const;
    qint64 total() const { return cash + fundValue() + programmeValue() + pending() - programmeBuying(); }
    // The income yesterday brought, and all of it.
    qint64 lastIncome() const;
    qint64 income() const { return earned; }
    qint64 lastProfit() const { return fundLastProfit() + programmeLastProfit() + lastIncome(); }
    qint64 countProfit() const { return total() - invested; }
    // What a programme order's profit moved by on the day `closes.at(close)`, and yesterday.
    qint64 orderProfit(const QString &orderId, qsizetype close) const;
    qint64 orderLastProfit(const QString &orderId) const { return orderProfit(orderId, closes.size() - 1); }
    // The parts of a programme order paid so far, in the order they were paid.
    QList<ProgrammePart> partsOf(const QString &orderId) const;
};

} // namespace DevTrade
