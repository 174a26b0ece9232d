#include "devserver/ledger/Replay.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/Pricing.h"

#include <algorithm>
#include <limits>

namespace DevTrade {

namespace {

// An event's place among those of its moment and kind: an order's by its index, a day's after every order's.
qsizetype rankOf(const Replay::Event &event) {
    return event.order < 0 ? std::numeric_limits<qsizetype>::max() : event.order;
}

// The heap's order: the earliest event on top.
bool later(const Replay::Event &a, const Replay::Event &b) {
    return b.before(a);
}

// The shares a sale takes from the lots held, the oldest first; those no lot holds (more than was held) come from a lot
// of no day.
QList<Lot> takeLots(QList<Lot> &lots, qint64 shares) {
    QList<Lot> taken;
    while (shares > 0 && !lots.isEmpty()) {
        Lot &oldest = lots.first();
        const qint64 part = qMin(shares, oldest.shares);
        taken.append({oldest.confirmed, part});
        shares -= part;
        oldest.shares -= part;
        if (oldest.shares <= 0)
            lots.removeFirst();
    }
    if (shares > 0)
        taken.append({QDate(), shares});
    return taken;
}

// Shares a money fund's income adds join the newest lot, as it sells without a fee.
void addShares(FundHolding &holding, qint64 shares, const QDate &day) {
    holding.shares += shares;
    if (holding.lots.isEmpty())
        holding.lots.append({day, shares});
    else
        holding.lots.last().shares += shares;
}

} // namespace

bool Replay::Event::before(const Event &other) const {
    if (time != other.time)
        return time < other.time;
    if (kind != other.kind)
        return kind < other.kind;
    return rankOf(*this) < rankOf(other);
}

bool Replay::add(const Order &order) {
    m_orders.append(order);
    m_finished = false;
    const qsizetype index = m_orders.size() - 1;
    if (!schedule({order.created, Event::Placed, index}))
        return false;
    if (order.failed)
        return true;
    // A withdrawal's money earns until its trade day is over.
    if (order.transfer())
        return order.kind != OrderKind::Withdraw || schedule({order.timeline().priced, Event::Priced, index});
    if (order.cancelledInTime())
        return schedule({order.cancelled, Event::Cancelled, index});
    if (order.cancelled > 0)
        qCritical("ledger: order %s was cancelled after its net value was known; it stands", qPrintable(order.ttyId));
    const TradingCalendar::Timeline steps = order.timeline();
    return schedule({steps.priced, Event::Priced, index}) && schedule({steps.settled, Event::Settles, index});
}

bool Replay::cancel(qsizetype index, qint64 cancelled, const QString &message) {
    Order &order = m_orders[index];
    const bool cancelledBefore = order.cancelled > 0;
    order.cancelled = cancelled;
    order.failMessage = message;
    m_finished = false;
    if (cancelledBefore)
        return false;
    if (order.failed || order.transfer())
        return true;
    if (!order.cancelledInTime()) {
        qCritical("ledger: order %s was cancelled after its net value was known; it stands", qPrintable(order.ttyId));
        return true;
    }
    // Its pricing and settling, still to come, are passed over as they come up.
    return schedule({cancelled, Event::Cancelled, index});
}

const AccountState &Replay::at(const FundPrices &prices, qint64 at) {
    if (m_finished && at == m_playedTo)
        return m_state;
    m_prices = &prices;
    Event event;
    while (next(at, event))
        play(event);
    m_playedTo = at;
    finish();
    m_prices = nullptr;
    m_finished = true;
    return m_state;
}

bool Replay::schedule(const Event &event) {
    if (!m_played.before(event))
        return false;
    m_coming.push_back(event);
    std::push_heap(m_coming.begin(), m_coming.end(), later);
    return true;
}

bool Replay::next(qint64 at, Event &event) {
    for (;;) {
        const Event day{m_dayEnds, m_dayEnded ? Event::Closes : Event::DayEnds, -1};
        const bool calendar = m_nextDay.isValid() && (m_coming.empty() || day.before(m_coming.front()));
        if (!calendar && m_coming.empty())
            return false;
        event = calendar ? day : m_coming.front();
        if (event.time > at)
            return false;
        if (calendar)
            return true;
        std::pop_heap(m_coming.begin(), m_coming.end(), later);
        m_coming.pop_back();
        // An order cancelled in time is never priced or settled.
        const bool passedOver =
            (event.kind == Event::Priced || event.kind == Event::Settles) && m_orders.at(event.order).cancelledInTime();
        if (!passedOver)
            return true;
    }
}

void Replay::play(const Event &event) {
    m_played = event;
    m_playing = event.order;
    switch (event.kind) {
    case Event::DayEnds:
        payIncome(m_nextDay);
        m_dayEnded = true;
        break;
    case Event::Priced:
        price(m_orders.at(event.order));
        break;
    case Event::Closes:
        close(m_nextDay);
        startDay(m_nextDay.addDays(1));
        break;
    case Event::Settles:
        settle(m_orders.at(event.order));
        break;
    case Event::Cancelled:
        cancel(m_orders.at(event.order));
        break;
    case Event::Placed:
        // Every calendar day from the first movement's on closes as it ends.
        if (!m_nextDay.isValid())
            startDay(TradingCalendar::dayOf(m_orders.at(event.order).created));
        place(m_orders.at(event.order));
        break;
    }
}

void Replay::startDay(const QDate &day) {
    m_nextDay = day;
    m_dayEnded = false;
    m_dayEnds = TradingCalendar::startOf(day.addDays(1));
}

// Money into (positive) or out of the cash account, by the order being played. What one order, or one
// follow-buy's orders, move at one moment is one movement.
void Replay::move(CashMovement::Kind kind, qint64 at, qint64 cents, const QDate &day) {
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

// Money leaves the cash account, or comes from the card; a negative sum goes back where it came from. What leaves
// the cash account earns its income until the buy's trade day is over.
void Replay::pay(const Order &order, qint64 at, qint64 cents) {
    if (order.paidFromCash()) {
        move(cents > 0 ? CashMovement::Payment : CashMovement::Refund, at, -cents);
        m_state.paying += cents;
    } else {
        m_state.invested += cents;
    }
}

ProgrammePart &Replay::part(const Order &order, const QString &code) {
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
qint64 Replay::sharesOf(const Order &order, const QString &code, qint64 cents, const QDate &tradeDay) const {
    return Pricing(*m_prices).buy(code, cents, m_prices->net(code, tradeDay), order.programmeId.isEmpty()).shares;
}

// What a sale of `lots` brings at its trade day's net value.
Pricing::Sold Replay::saleOf(const QString &code, const QList<Lot> &lots, const QDate &tradeDay) const {
    return Pricing(*m_prices).sale(code, lots, m_prices->net(code, tradeDay), tradeDay);
}

void Replay::place(const Order &order) {
    const qint64 cents = order.cents;
    if (order.kind == OrderKind::TopUp) {
        move(CashMovement::TopUp, order.created, cents);
        m_state.invested += cents;
        m_state.waitingTopUps.append({TradingCalendar::dayOf(order.timeline().settled), cents});
    } else if (order.kind == OrderKind::Withdraw) {
        move(CashMovement::Withdraw, order.created, -cents);
        m_state.invested -= cents;
        m_state.withdrawing += cents;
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
        // A sale takes its shares at once, the oldest first, and their part of the cost with them: what the shares
        // kept cost is rounded once, half up, and the shares sold take the rest. The routes sell only what is held,
        // so a sale of more is a fault of whatever wrote it: said, and played as written.
        FundHolding &holding = m_state.funds[order.fundCode];
        if (cents > holding.shares)
            qCritical("ledger: order %s sells %s shares of %s, more than the %s held", qPrintable(order.ttyId),
                      qPrintable(DevMoney::decimal(cents)), qPrintable(order.fundCode),
                      qPrintable(DevMoney::decimal(holding.shares)));
        const qint64 kept = holding.shares - cents;
        const qint64 keptCost = kept > 0 ? (holding.cost * kept + holding.shares / 2) / holding.shares : 0;
        const qint64 cost = holding.cost - keptCost;
        holding.shares -= cents;
        holding.cost = keptCost;
        holding.soldCost += cost;
        holding.selling += cents;
        m_state.selling.insert(order.seq, {order.fundCode, takeLots(holding.lots, cents), cost, 0, false, {}});
    }
}

// The trade day's net value is out as the day ends: a buy's money less its fee is its shares from then, a sale's
// shares their money less the sale fee of the days each lot was held; the partner confirms them at the next opening.
// Money that left the cash account for the order, or for the card, earned there until now.
void Replay::price(const Order &order) {
    if (order.kind == OrderKind::Withdraw) {
        m_state.withdrawing -= order.cents;
        return;
    }
    if (order.buying() && order.paidFromCash())
        m_state.paying -= order.cents;
    const QDate tradeDay = order.timeline().tradeDay;
    if (!order.programmeId.isEmpty()) {
        for (const OrderFund &fund : order.funds) {
            ProgrammePart &held = part(order, fund.fundCode);
            held.priced = true;
            if (order.buying())
                held.shares = sharesOf(order, fund.fundCode, fund.cents, tradeDay);
            else
                held.proceeds =
                    saleOf(fund.fundCode, {{TradingCalendar::dayOf(held.confirmed), held.shares}}, tradeDay).money();
        }
        return;
    }
    FundHolding &holding = m_state.funds[order.fundCode];
    if (order.buying()) {
        holding.buying -= order.cents;
        holding.priced += sharesOf(order, order.fundCode, order.cents, tradeDay);
        holding.pricedCost += order.cents;
    } else {
        FundSale &sale = m_state.selling[order.seq];
        const Pricing::Sold sold = saleOf(order.fundCode, sale.lots, tradeDay);
        sale.priced = true;
        sale.figures = {sold.fee, sold.money() + sale.income};
        holding.selling -= order.cents;
        holding.sellingIncome -= sale.income;
        holding.receiving += sale.figures.money;
        holding.proceeds += sale.figures.money;
    }
}

// Confirmed at the opening after the trade day: a buy's shares are held, a sale's money is paid into the cash
// account.
void Replay::settle(const Order &order) {
    const TradingCalendar::Timeline steps = order.timeline();
    const qint64 settled = steps.settled;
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
        const qint64 shares = sharesOf(order, order.fundCode, order.cents, steps.tradeDay);
        holding.priced -= shares;
        holding.pricedCost -= order.cents;
        holding.shares += shares;
        holding.cost += order.cents;
        holding.lots.append({TradingCalendar::dayOf(settled), shares});
        if (holding.firstConfirmed == 0)
            holding.firstConfirmed = settled;
    } else {
        const SaleFigures paid = m_state.selling.take(order.seq).figures;
        m_state.sold.insert(order.seq, paid);
        holding.receiving -= paid.money;
        holding.lastSold = TradingCalendar::dayOf(settled).addDays(-1);
        move(CashMovement::Proceeds, settled, paid.money);
    }
}

// Undoes what the order took: a buy's money goes back where it came from, a sale's shares come back to the front of
// the lots they were taken from, with the income they earned meanwhile.
void Replay::cancel(const Order &order) {
    if (order.fundOrder() && !order.buying()) {
        FundHolding &holding = m_state.funds[order.fundCode];
        const FundSale sale = m_state.selling.take(order.seq);
        holding.selling -= order.cents;
        holding.shares += order.cents;
        holding.lots = sale.lots + holding.lots;
        holding.cost += sale.cost;
        holding.soldCost -= sale.cost;
        holding.sellingIncome -= sale.income;
        const QDate day = TradingCalendar::dayOf(order.cancelled);
        addShares(holding, Pricing::shares(sale.income, m_prices->net(order.fundCode, day)), day);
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

// As a calendar day ends, what it earned: the cash account the cash fund's income of the day on the money that
// earns it, a money fund held as a fund or in a programme its own, paid in shares. Money earns through the trade day
// of the order that pays it out, and what it buys counts from the end of that day: cash paid or withdrawn earns
// until then, and shares bought earn from then, confirmed or not. Shares sold earn until their money is paid into the
// cash account, at the next opening, their income going with their money. A top-up earns from the day it is
// confirmed.
void Replay::payIncome(const QDate &day) {
    const qint64 cents = Pricing::income(earningOn(day), m_prices->income(FundPrices::CashFund, day));
    move(CashMovement::Income, TradingCalendar::startOf(day.addDays(1)), cents, day);
    m_state.earned += cents;
    m_state.waitingTopUps.removeIf([&day](const auto &waiting) { return waiting.first <= day.addDays(1); });
    for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it) {
        if (const qint64 shares = reinvested(it.key(), it->shares + it->priced, day))
            addShares(*it, shares, day);
    }
    for (FundSale &sale : m_state.selling) {
        qint64 shares = 0;
        for (const Lot &lot : std::as_const(sale.lots))
            shares += lot.shares;
        const qint64 income = incomeOf(sale.fundCode, sale.priced ? sale.figures.money : shares, day);
        if (income == 0)
            continue;
        FundHolding &holding = m_state.funds[sale.fundCode];
        sale.income += income;
        if (sale.priced) {
            sale.figures.money += income;
            holding.receiving += income;
            holding.proceeds += income;
        } else {
            holding.sellingIncome += income;
        }
    }
    for (ProgrammePart &part : m_state.parts) {
        if (part.state == ProgrammePart::Selling && part.priced)
            part.proceeds += incomeOf(part.fundCode, part.proceeds, day);
        else if (part.earnsIncome())
            part.shares += reinvested(part.fundCode, part.shares, day);
    }
}

// A day's income of a money fund on `cents` of money, or on as many hundredths of a share.
qint64 Replay::incomeOf(const QString &code, qint64 cents, const QDate &day) const {
    return cents <= 0 ? 0 : Pricing::income(cents, m_prices->income(code, day));
}

// The shares a day's income of a money fund buys for `shares` at its net value.
qint64 Replay::reinvested(const QString &code, qint64 shares, const QDate &day) const {
    const qint64 income = incomeOf(code, shares, day);
    return income == 0 ? 0 : Pricing::shares(income, m_prices->net(code, day));
}

// The books as `day` ends, at the net values published by then.
void Replay::close(const QDate &day) {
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
void Replay::revalue(qint64 moment) {
    for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it)
        it->net = m_prices->netAt(it.key(), moment);
    for (ProgrammePart &part : m_state.parts)
        part.net = m_prices->netAt(part.fundCode, moment);
}

// The money that earns the cash account's income on `day` as the account stands: its cash, with what left it for buys
// and withdrawals whose trade day is not over, but top-ups not confirmed by then. Money paid or withdrawn before a
// top-up earns comes out of what earned; beyond it, out of the top-up's.
qint64 Replay::earningOn(const QDate &day) const {
    qint64 waiting = 0;
    for (const auto &[earnsFrom, cents] : std::as_const(m_state.waitingTopUps))
        waiting += earnsFrom > day ? cents : 0;
    return qMax<qint64>(0, m_state.cash + m_state.paying + m_state.withdrawing - waiting);
}

void Replay::finish() {
    m_state.at = m_playedTo;
    m_state.earning = earningOn(TradingCalendar::dayOf(m_playedTo));
    revalue(m_playedTo);
    const QList<DayClose> &closes = m_state.closes;
    for (auto it = m_state.funds.begin(); it != m_state.funds.end(); ++it) {
        const qsizetype last = closes.size() - 1;
        it->lastProfit = last < 0 ? 0
                                  : closes.at(last).funds.value(it.key()) -
                                        (last == 0 ? 0 : closes.at(last - 1).funds.value(it.key()));
    }
}

} // namespace DevTrade
