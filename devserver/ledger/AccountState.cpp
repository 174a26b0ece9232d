#include "devserver/ledger/AccountState.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/FundPrices.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace DevTrade {

namespace {

using TradingCalendar::next;
using TradingCalendar::previous;

template <class Item, class Figure> qint64 sum(const Item &items, Figure figure) {
    return std::transform_reduce(items.cbegin(), items.cend(), qint64(0), std::plus<>(), figure);
}

// What a figure of the books moved by as the day `closes.at(close)` closed; nothing for a day not closed.
template <class Figure> qint64 change(const QList<DayClose> &closes, qsizetype close, Figure figure) {
    if (close < 0 || close >= closes.size())
        return 0;
    return figure(closes.at(close)) - (close == 0 ? 0 : figure(closes.at(close - 1)));
}

// What happens to the books at a moment, in the order it happens when moments meet: a day ends before anything
// else, confirmations and payouts come as the exchanges open, then income, and with them the day before closes; then
// what the user does.
struct Event {
    enum Kind { DayEnds, Settles, IncomePaid, Closes, Cancelled, Placed };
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
            const bool cancelled = order.cancelledInTime() && order.cancelled <= m_state.at;
            if (cancelled)
                events.append({order.cancelled, Event::Cancelled, i, {}});
            const qint64 settled = order.timeline().settled;
            if (settled <= m_state.at && !cancelled)
                events.append({settled, Event::Settles, i, {}});
        }
        if (firstDay.isValid()) {
            QDate day = TradingCalendar::isTradingDay(firstDay) ? firstDay : next(firstDay);
            for (; TradingCalendar::startOf(day.addDays(1)) <= m_state.at; day = next(day)) {
                events.append({TradingCalendar::startOf(day.addDays(1)), Event::DayEnds, -1, day});
                const qint64 paid = TradingCalendar::openingOf(next(day));
                if (paid <= m_state.at)
                    events.append({paid, Event::IncomePaid, -1, day});
            }
            // A first movement on a day that is no trading day counts from the trading day before's close.
            for (QDate day = TradingCalendar::isTradingDay(firstDay) ? firstDay : previous(firstDay);
                 TradingCalendar::openingOf(next(day)) <= m_state.at; day = next(day))
                events.append({TradingCalendar::openingOf(next(day)), Event::Closes, -1, day});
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
            endDay(event.day);
            break;
        case Event::IncomePaid:
            payIncome(event.day);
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

    void place(const Order &order) {
        const qint64 cents = order.cents;
        if (order.kind == OrderKind::TopUp) {
            move(CashMovement::TopUp, order.created, cents);
            m_state.invested += cents;
            m_topUps.append({order.timeline().tradeDay, cents});
        } else if (order.kind == OrderKind::Withdraw) {
            move(CashMovement::Withdraw, order.created, -cents);
            m_state.invested -= cents;
        } else if (order.failed) {
            return;
        } else if (!order.programmeId.isEmpty()) {
            for (const OrderFund &fund : order.funds) {
                ProgrammePart &bought = part(order, fund.fundCode);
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
            m_saleCosts.insert(order.seq, cost);
        }
    }

    // Confirmed at the net value of the trade day: a buy's money less its fee becomes shares, a sale's shares
    // become money less the sale fee, paid into the cash account. A programme's funds are bought without a fee.
    void settle(const Order &order) {
        const QDate day = order.timeline().tradeDay;
        const qint64 settled = order.timeline().settled;
        if (!order.programmeId.isEmpty()) {
            for (const OrderFund &fund : order.funds) {
                ProgrammePart &held = part(order, fund.fundCode);
                const qint64 net = m_prices.net(fund.fundCode, day);
                if (order.buying()) {
                    held.state = ProgrammePart::Held;
                    held.confirmed = settled;
                    held.shares = fund.cents * 10000 / net;
                } else {
                    const qint64 gross = held.shares * net / 10000;
                    held.state = ProgrammePart::Sold;
                    held.proceeds = gross - saleFee(gross);
                    move(CashMovement::Proceeds, settled, held.proceeds);
                }
            }
            return;
        }
        FundHolding &holding = m_state.funds[order.fundCode];
        const qint64 net = m_prices.net(order.fundCode, day);
        if (order.buying()) {
            holding.buying -= order.cents;
            holding.shares += (order.cents - m_prices.buyFeeOf(order.fundCode, order.cents)) * 10000 / net;
            holding.cost += order.cents;
            if (holding.firstConfirmed == 0)
                holding.firstConfirmed = settled;
        } else {
            const qint64 gross = order.cents * net / 10000;
            holding.selling -= order.cents;
            holding.proceeds += gross - saleFee(gross);
            move(CashMovement::Proceeds, settled, gross - saleFee(gross));
        }
    }

    // Undoes what the order took: a buy's money goes back where it came from, a sale's shares come back.
    void cancel(const Order &order) {
        if (order.fundOrder() && !order.buying()) {
            FundHolding &holding = m_state.funds[order.fundCode];
            holding.selling -= order.cents;
            holding.shares += order.cents;
            holding.cost += m_saleCosts.value(order.seq);
            holding.soldCost -= m_saleCosts.value(order.seq);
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

    // As a day ends, what the cash account earned that day, and the shares held that earn a money fund's income:
    // money topped up earns from the day after its trade day, shares from the day they are confirmed, and what leaves
    // earns no more.
    void endDay(const QDate &day) {
        m_earning.insert(day, earningOn(day));
        m_fundsEarning.clear();
        for (auto it = m_state.funds.cbegin(); it != m_state.funds.cend(); ++it)
            m_fundsEarning.insert(it.key(), it->shares);
        m_partsEarning.clear();
        for (const ProgrammePart &part : std::as_const(m_state.parts)) {
            if (part.state == ProgrammePart::Held)
                m_partsEarning.append({part.orderId, part.fundCode, part.shares});
        }
    }

    // A day's income, for the calendar days until the next trading day, at the cash fund's payment of the day; a money
    // fund held as a fund is paid the same, at its own payment, in shares.
    void payIncome(const QDate &day) {
        const qint64 cents =
            std::llround(double(m_earning.value(day)) * m_prices.payment(FundPrices::CashFund, day) / 10000.0);
        move(CashMovement::Income, TradingCalendar::openingOf(next(day)), cents, day);
        m_income += cents;
        for (auto it = m_fundsEarning.cbegin(); it != m_fundsEarning.cend(); ++it)
            m_state.funds[it.key()].shares += reinvested(it.key(), *it, day);
        for (const PartEarning &earning : std::as_const(m_partsEarning)) {
            for (ProgrammePart &part : m_state.parts) {
                if (part.orderId == earning.orderId && part.fundCode == earning.fundCode)
                    part.shares += reinvested(part.fundCode, earning.shares, day);
            }
        }
    }

    // The shares a day's income of a money fund buys for `shares` at its net value.
    qint64 reinvested(const QString &code, qint64 shares, const QDate &day) const {
        const double payment = m_prices.payment(code, day);
        if (payment == 0 || shares <= 0)
            return 0;
        return std::llround(double(shares) * payment / 10000.0) * 10000 / m_prices.net(code, day);
    }

    // The books as `day` closes, at the next trading day's opening.
    void close(const QDate &day) {
        revalue(TradingCalendar::openingOf(next(day)));
        m_state.closes.append(standing(day));
    }

    // The figures of `day` as the books stand, at the net values they hold.
    DayClose standing(const QDate &day) const {
        DayClose closed;
        closed.day = day;
        closed.total = m_state.total();
        closed.income = m_income;
        for (auto it = m_state.funds.cbegin(); it != m_state.funds.cend(); ++it)
            closed.funds.insert(it.key(), it->countProfit());
        for (const ProgrammePart &part : std::as_const(m_state.parts)) {
            if (part.state != ProgrammePart::Buying)
                closed.orders[part.orderId] += part.countProfit();
        }
        return closed;
    }

    // Every holding and part at the net values published at `moment`.
    void revalue(qint64 moment) {
        for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
            it->net = m_prices.netAt(it.key(), moment);
        for (ProgrammePart &part : m_state.parts)
            part.net = m_prices.netAt(part.fundCode, moment);
    }

    // The cash that earns on the trading day `day` as the account stands: all but top-ups not yet past their trade
    // day. Money withdrawn before a top-up earns comes out of what earned; beyond it, out of the top-up's.
    qint64 earningOn(const QDate &day) const {
        qint64 waiting = 0;
        for (const auto &[tradeDay, cents] : std::as_const(m_topUps))
            waiting += tradeDay >= day ? cents : 0;
        return qMax<qint64>(0, m_state.cash - waiting);
    }

    void finish() {
        // On a trading day what earns as it stands; on another day what the last trading day earned on, whose
        // payment covers it.
        const QDate today = TradingCalendar::dayOf(m_state.at);
        m_state.earning = TradingCalendar::isTradingDay(today) ? earningOn(today) : m_earning.value(previous(today));
        revalue(m_state.at);
        // The last priced day, until the next opening closes it, is what it has brought so far: its net values from
        // when they are published, its income and confirmations once paid.
        QList<DayClose> &closes = m_state.closes;
        const QDate priced = TradingCalendar::lastPricedDay(m_state.at);
        if (closes.isEmpty() || closes.last().day < priced)
            closes.append(standing(priced));
        for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
            it->lastProfit =
                change(closes, closes.size() - 1, [&it](const DayClose &close) { return close.funds.value(it.key()); });
    }

    const QList<Order> &m_orders;
    const FundPrices &m_prices;
    AccountState &m_state;
    // Top-ups placed, by trade day.
    QList<std::pair<QDate, qint64>> m_topUps;
    QHash<qint64, qint64> m_saleCosts;
    QHash<QDate, qint64> m_earning;
    // The cash account's income paid so far.
    qint64 m_income = 0;
    // The shares that earn the income of the day that ended last.
    struct PartEarning {
        QString orderId;
        QString fundCode;
        qint64 shares = 0;
    };
    QHash<QString, qint64> m_fundsEarning;
    QList<PartEarning> m_partsEarning;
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
    return sum(funds, [](const FundHolding &holding) { return holding.buying; });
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
    return fundBuying() + sum(funds, [](const FundHolding &holding) { return holding.sellingValue(); }) +
           programmeBuying() + sum(parts, [](const ProgrammePart &part) { return part.sellingValue(); });
}

qint64 AccountState::programmeBuying() const {
    return sum(parts, [](const ProgrammePart &part) { return part.state == ProgrammePart::Buying ? part.paid : 0; });
}

qint64 AccountState::lastIncome() const {
    return change(closes, closes.size() - 1, [](const DayClose &close) { return close.income; });
}

qint64 AccountState::income() const {
    return sum(movements,
               [](const CashMovement &movement) { return movement.kind == CashMovement::Income ? movement.cents : 0; });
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
