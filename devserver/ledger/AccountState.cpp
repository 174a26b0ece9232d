#include "devserver/ledger/AccountState.h"

#include "devserver/world/FundPrices.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace DevTrade {

namespace {

using DevMoney::worth;

template <class Item, class Figure> qint64 sum(const Item &items, Figure figure) {
    return std::transform_reduce(items.cbegin(), items.cend(), qint64(0), std::plus<>(), figure);
}

// What a figure of the books moved by on the day `closes.at(close)`; nothing for a day not closed.
template <class Figure> qint64 change(const QList<DayClose> &closes, qsizetype close, Figure figure) {
    if (close < 0 || close >= closes.size())
        return 0;
    return figure(closes.at(close)) - (close == 0 ? 0 : figure(closes.at(close - 1)));
}

// What happens to the books at a moment, in the order it happens when moments meet: as a day ends its income is
// paid, the orders of its trade day are priced at its net value and it closes, all before anything of the next day;
// confirmations and payouts come as the exchanges open; then what the user does.
struct Event {
    enum Kind { DayEnds, Priced, Closes, Settles, Cancelled, Placed };
    qint64 time = 0;
    Kind kind = Placed;
    qsizetype order = -1;
    QDate day;
};

// Plays the books' events in time order.
class Replay {
public:
    Replay(const QList<Order> &orders, const FundPrices &prices, AccountState &state)
        : m_orders(orders)
        , m_prices(prices)
        , m_state(state) {}

    void run() {
        QList<Event> events;
        QDate firstDay;
        for (qsizetype i = 0; i < m_orders.size(); ++i) {
            const Order &order = m_orders.at(i);
            if (order.created > m_state.at)
                continue;
            if (!firstDay.isValid() || TradingCalendar::dayOf(order.created) < firstDay)
                firstDay = TradingCalendar::dayOf(order.created);
            events.append({order.created, Event::Placed, i, {}});
            if (order.failed || order.transfer())
                continue;
            if (order.cancelled > 0 && order.cancelled <= m_state.at && !order.cancelledInTime())
                qCritical("ledger: order %s was cancelled after its net value was known; it stands",
                          qPrintable(order.ttyId));
            if (order.cancelledInTime() && order.cancelled <= m_state.at) {
                events.append({order.cancelled, Event::Cancelled, i, {}});
                continue;
            }
            const TradingCalendar::Timeline steps = order.timeline();
            if (steps.priced <= m_state.at)
                events.append({steps.priced, Event::Priced, i, {}});
            if (steps.settled <= m_state.at)
                events.append({steps.settled, Event::Settles, i, {}});
        }
        // Every calendar day from the first movement's on closes as it ends.
        for (QDate day = firstDay; day.isValid() && TradingCalendar::startOf(day.addDays(1)) <= m_state.at;
             day = day.addDays(1)) {
            const qint64 ends = TradingCalendar::startOf(day.addDays(1));
            events.append({ends, Event::DayEnds, -1, day});
            events.append({ends, Event::Closes, -1, day});
        }
        std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
            return a.time != b.time ? a.time < b.time : a.kind < b.kind;
        });
        for (const Event &event : std::as_const(events))
            play(event);
        finish();
    }

private:
    void play(const Event &event) {
        m_playing = event.order;
        switch (event.kind) {
        case Event::DayEnds:
            payIncome(event.day);
            break;
        case Event::Priced:
            price(m_orders.at(event.order));
            break;
        case Event::Closes:
            close(event.day);
            break;
        case Event::Settles:
            settle(m_orders.at(event.order));
            break;
        case Event::Cancelled:
            cancel(m_orders.at(event.order));
            break;
        case Event::Placed:
            place(m_orders.at(event.order));
            break;
        }
    }

    // Money into (positive) or out of the cash account, by the order being played. What one order, or one
    // follow-buy's orders, move at one moment is one movement.
    void move(CashMovement::Kind kind, qint64 at, qint64 cents, const QDate &day = QDate()) {
        m_state.cash += cents;
        QList<CashMovement> &movements = m_state.movements;
        if (!movements.isEmpty() && m_playing >= 0) {
            CashMovement &last = movements.last();
            const QString &follow = m_orders.at(m_playing).followId;
            if (last.kind == kind && last.at == at && last.order >= 0 &&
                (last.order == m_playing || (!follow.isEmpty() && m_orders.at(last.order).followId == follow))) {
                last.cents += cents;
                return;
            }
        }
        movements.append({kind, at, cents, m_playing, day});
    }

    // Money leaves the cash account, or comes from the card; a negative sum goes back where it came from.
    void pay(const Order &order, qint64 at, qint64 cents) {
        if (order.paidFromCash())
            move(cents > 0 ? CashMovement::Payment : CashMovement::Refund, at, -cents);
        else
            m_state.invested += cents;
    }

    ProgrammePart &part(const Order &order, const QString &code) {
        for (ProgrammePart &part : m_state.parts) {
            if (part.orderId == order.orderId && part.fundCode == code)
                return part;
        }
        ProgrammePart part;
        part.orderId = order.orderId;
        part.fundCode = code;
        m_state.parts.append(part);
        return m_state.parts.last();
    }

    // The shares a buy's money less its fee came to at its trade day's net value; a programme's funds are bought
    // without a fee.
    qint64 sharesOf(const Order &order, const QString &code, qint64 cents) const {
        const qint64 fee = order.programmeId.isEmpty() ? m_prices.buyFeeOf(code, cents) : 0;
        return (cents - fee) * 10000 / m_prices.net(code, order.timeline().tradeDay);
    }

    // What a sale of `shares` brings at its trade day's net value, less the fee.
    qint64 moneyOf(const Order &order, const QString &code, qint64 shares) const {
        const qint64 gross = worth(shares, m_prices.net(code, order.timeline().tradeDay));
        return gross - m_prices.saleFeeOf(code, gross);
    }

    void place(const Order &order) {
        const qint64 cents = order.cents;
        if (order.kind == OrderKind::TopUp) {
            move(CashMovement::TopUp, order.created, cents);
            m_state.invested += cents;
            m_state.waitingTopUps.append({TradingCalendar::dayOf(order.timeline().settled), cents});
        } else if (order.kind == OrderKind::Withdraw) {
            move(CashMovement::Withdraw, order.created, -cents);
            m_state.invested -= cents;
        } else if (order.failed) {
            return;
        } else if (!order.programmeId.isEmpty()) {
            for (const OrderFund &fund : order.funds) {
                ProgrammePart &bought = part(order, fund.fundCode);
                bought.priced = false;
                if (order.buying()) {
                    pay(order, order.created, fund.cents);
                    bought.state = ProgrammePart::Buying;
                    bought.paid = fund.cents;
                } else {
                    bought.state = ProgrammePart::Selling;
                }
            }
        } else if (order.buying()) {
            pay(order, order.created, cents);
            m_state.funds[order.fundCode].buying += cents;
        } else {
            // A sale takes its shares at once, and their part of the cost with them. The routes sell only what is
            // held, so a sale of more is a fault of whatever wrote it: said, and played as written.
            FundHolding &holding = m_state.funds[order.fundCode];
            if (cents > holding.shares)
                qCritical("ledger: order %s sells %s shares of %s, more than the %s held", qPrintable(order.ttyId),
                          qPrintable(DevMoney::decimal(cents)), qPrintable(order.fundCode),
                          qPrintable(DevMoney::decimal(holding.shares)));
            const qint64 cost = cents >= holding.shares ? holding.cost : holding.cost * cents / holding.shares;
            holding.shares -= cents;
            holding.cost -= cost;
            holding.soldCost += cost;
            holding.selling += cents;
            m_state.saleCosts.insert(order.seq, cost);
        }
    }

    // The trade day's net value is out as the day ends: a buy's money less its fee is its shares from then, a sale's
    // shares their money less the sale fee; the partner confirms them at the next opening.
    void price(const Order &order) {
        if (!order.programmeId.isEmpty()) {
            for (const OrderFund &fund : order.funds) {
                ProgrammePart &held = part(order, fund.fundCode);
                held.priced = true;
                if (order.buying())
                    held.shares = sharesOf(order, fund.fundCode, fund.cents);
                else
                    held.proceeds = moneyOf(order, fund.fundCode, held.shares);
            }
            return;
        }
        FundHolding &holding = m_state.funds[order.fundCode];
        if (order.buying()) {
            holding.buying -= order.cents;
            holding.priced += sharesOf(order, order.fundCode, order.cents);
            holding.pricedCost += order.cents;
        } else {
            const qint64 money = moneyOf(order, order.fundCode, order.cents);
            holding.selling -= order.cents;
            holding.receiving += money;
            holding.proceeds += money;
            m_state.saleCosts.remove(order.seq);
        }
    }

    // Confirmed at the opening after the trade day: a buy's shares are held, a sale's money is paid into the cash
    // account.
    void settle(const Order &order) {
        const qint64 settled = order.timeline().settled;
        if (!order.programmeId.isEmpty()) {
            for (const OrderFund &fund : order.funds) {
                ProgrammePart &held = part(order, fund.fundCode);
                if (order.buying()) {
                    held.state = ProgrammePart::Held;
                    held.priced = false;
                    held.confirmed = settled;
                } else {
                    held.state = ProgrammePart::Sold;
                    move(CashMovement::Proceeds, settled, held.proceeds);
                }
            }
            return;
        }
        FundHolding &holding = m_state.funds[order.fundCode];
        if (order.buying()) {
            const qint64 shares = sharesOf(order, order.fundCode, order.cents);
            holding.priced -= shares;
            holding.pricedCost -= order.cents;
            holding.shares += shares;
            holding.cost += order.cents;
            if (holding.firstConfirmed == 0)
                holding.firstConfirmed = settled;
        } else {
            const qint64 money = moneyOf(order, order.fundCode, order.cents);
            holding.receiving -= money;
            move(CashMovement::Proceeds, settled, money);
        }
    }

    // Undoes what the order took: a buy's money goes back where it came from, a sale's shares come back.
    void cancel(const Order &order) {
        if (order.fundOrder() && !order.buying()) {
            FundHolding &holding = m_state.funds[order.fundCode];
            const qint64 cost = m_state.saleCosts.take(order.seq);
            holding.selling -= order.cents;
            holding.shares += order.cents;
            holding.cost += cost;
            holding.soldCost -= cost;
            return;
        }
        if (order.fundOrder())
            m_state.funds[order.fundCode].buying -= order.cents;
        m_state.parts.removeIf([&order](const ProgrammePart &part) {
            return part.orderId == order.orderId &&
                   std::any_of(order.funds.cbegin(), order.funds.cend(),
                               [&part](const OrderFund &fund) { return fund.fundCode == part.fundCode; });
        });
        pay(order, order.cancelled, -order.cents);
    }

    // As a calendar day ends, what it earned: the cash account the cash fund's income of the day on its cash, a money
    // fund held as a fund or in a programme its own on its confirmed shares, paid in shares. What leaves before the
    // day ends earns nothing that day; a top-up earns from the day it is confirmed.
    void payIncome(const QDate &day) {
        const qint64 cents =
            std::llround(double(earningOn(day)) * m_prices.income(FundPrices::CashFund, day) / 10000.0);
        move(CashMovement::Income, TradingCalendar::startOf(day.addDays(1)), cents, day);
        m_state.earned += cents;
        m_state.waitingTopUps.removeIf([&day](const auto &waiting) { return waiting.first <= day.addDays(1); });
        for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
            it->shares += reinvested(it.key(), it->shares, day);
        for (ProgrammePart &part : m_state.parts) {
            if (part.state == ProgrammePart::Held)
                part.shares += reinvested(part.fundCode, part.shares, day);
        }
    }

    // The shares a day's income of a money fund buys for `shares` at its net value.
    qint64 reinvested(const QString &code, qint64 shares, const QDate &day) const {
        const double income = m_prices.income(code, day);
        if (income == 0 || shares <= 0)
            return 0;
        return std::llround(double(shares) * income / 10000.0) * 10000 / m_prices.net(code, day);
    }

    // The books as `day` ends, at the net values published by then.
    void close(const QDate &day) {
        revalue(TradingCalendar::startOf(day.addDays(1)));
        DayClose closed;
        closed.day = day;
        closed.total = m_state.total();
        closed.income = m_state.earned;
        for (auto it = m_state.funds.cbegin(); it != m_state.funds.cend(); ++it)
            closed.funds.insert(it.key(), it->countProfit());
        for (const ProgrammePart &part : std::as_const(m_state.parts)) {
            if (part.state != ProgrammePart::Buying || part.priced)
                closed.orders[part.orderId] += part.countProfit();
        }
        m_state.closes.append(closed);
    }

    // Every holding and part at the net values published at `moment`.
    void revalue(qint64 moment) {
        for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
            it->net = m_prices.netAt(it.key(), moment);
        for (ProgrammePart &part : m_state.parts)
            part.net = m_prices.netAt(part.fundCode, moment);
    }

    // The cash that earns on `day` as the account stands: all but top-ups not confirmed by then. Money withdrawn
    // before a top-up earns comes out of what earned; beyond it, out of the top-up's.
    qint64 earningOn(const QDate &day) const {
        qint64 waiting = 0;
        for (const auto &[earnsFrom, cents] : std::as_const(m_state.waitingTopUps))
            waiting += earnsFrom > day ? cents : 0;
        return qMax<qint64>(0, m_state.cash - waiting);
    }

    void finish() {
        m_state.earning = earningOn(TradingCalendar::dayOf(m_state.at));
        revalue(m_state.at);
        const QList<DayClose> &closes = m_state.closes;
        for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
            it->lastProfit =
                change(closes, closes.size() - 1, [&it](const DayClose &close) { return close.funds.value(it.key()); });
    }

    const QList<Order> &m_orders;
    const FundPrices &m_prices;
    AccountState &m_state;
    // The order of the event being played; -1 for the calendar's.
    qsizetype m_playing = -1;
};

} // namespace

AccountState AccountState::of(const QList<Order> &orders, const FundPrices &prices, qint64 at) {
    AccountState state;
    state.at = at;
    Replay(orders, prices, state).run();
    return state;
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
