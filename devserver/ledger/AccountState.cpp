/*
 * Derives an account's totals and profits from its books at one moment. of() feeds the orders to a
 * Replay, which yields the state; the other methods only add up its funds, parts and day closes,
 * so they change nothing and can be called in any order. Profits of a day are differences between
 * neighbouring closes, while the others are sums over current holdings.
 */
#include "devserver/ledger/AccountState.h"

#include "devserver/ledger/Replay.h"

#include <numeric>

namespace DevTrade {

namespace {

template <class Item, class Figure> qint64 sum(const Item &items, Figure figure) {
    return std::transform_reduce(items.cbegin(), items.cend(), qint64(0), std::plus<>(), figure);
}

// What a figure of the books moved by on the day `closes.at(close)`; nothing for a day not closed.
template <class Figure> qint64 change(const QList<DayClose> &closes, qsizetype close, Figure figure) {
    if (close < 0 || close >= closes.size())
        return 0;
    // The first close has no day before it, so its whole figure is the change. With closes of 100
    // and 130, day 0 gives 100 and day 1 gives 30; with no closes, the callers' size() - 1 is -1
    // and gives 0.
    return figure(closes.at(close)) - (close == 0 ? 0 : figure(closes.at(close - 1)));
}

} // namespace

AccountState AccountState::of(const QList<Order> &orders, const FundPrices &prices, qint64 at) {
    Replay replay;
    for (const Order &order : orders)
        replay.add(order);
    return replay.at(prices, at);
}

qint64 AccountState::fundValue() const {
    return sum(funds, [](const FundHolding &holding) { return holding.value(); });
}

qint64 AccountState::fundLastProfit() const {
    return sum(funds, [](const FundHolding &holding) { return holding.lastProfit; });
}

qint64 AccountState::fundCountProfit() const {
    return sum(funds, [](const FundHolding &holding) { return holding.countProfit(); });
}

qint64 AccountState::fundBuying() const {
    // Priced buys count here at what they cost, but in pending() at what their shares are worth
    // now: 10000 cents that became worth 10100 add 10000 here and 10100 there.
    return sum(funds, [](const FundHolding &holding) { return holding.buying + holding.pricedCost; });
}

qint64 AccountState::programmeValue() const {
    return sum(parts, [](const ProgrammePart &part) { return part.value(); });
}

qint64 AccountState::programmeLastProfit() const {
    return change(closes, closes.size() - 1, [](const DayClose &close) {
        return std::accumulate(close.orders.cbegin(), close.orders.cend(), qint64(0));
    });
}

qint64 AccountState::programmeCountProfit() const {
    return sum(parts, [](const ProgrammePart &part) { return part.countProfit(); });
}

qint64 AccountState::pending() const {
    // programmeBuying() is part of this sum and of programmeValue(), so total() subtracts it once;
    // a change to one of the three must keep that balance.
    return sum(funds,
               [](const FundHolding &holding) {
                   return holding.buying + holding.pricedValue() + holding.sellingValue() + holding.receiving;
               }) +
           programmeBuying() + sum(parts, [](const ProgrammePart &part) { return part.sellingValue(); });
}

qint64 AccountState::programmeBuying() const {
    return sum(parts, [](const ProgrammePart &part) { return part.state == ProgrammePart::Buying ? part.value() : 0; });
}

qint64 AccountState::lastIncome() const {
    return change(closes, closes.size() - 1, [](const DayClose &close) { return close.income; });
}

qint64 AccountState::orderProfit(const QString &orderId, qsizetype close) const {
    // An order missing from a close reads as 0, so on the first day it appears its whole profit is
    // that day's change.
    return change(closes, close, [&orderId](const DayClose &day) { return day.orders.value(orderId); });
}

QList<ProgrammePart> AccountState::partsOf(const QString &orderId) const {
    QList<ProgrammePart> found;
    for (const ProgrammePart &part : parts) {
        if (part.orderId == orderId)
            found.append(part);
    }
    return found;
}

} // namespace DevTrade
