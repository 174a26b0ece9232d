#pragma once

#include "devserver/ledger/AccountState.h"
#include "devserver/ledger/Order.h"
#include "devserver/world/Pricing.h"

#include <QDate>
#include <QList>

#include <limits>
#include <vector>

class FundPrices;

namespace DevTrade {

// One account's orders played into its books event by event, in the order things happen, and kept there: an order
// placed later, a cancel and the clock moving on are played onto what was played before, so reading the books again
// costs what happened since, not the account's history. Played all at once it is AccountState::of.
class Replay {
public:
    // Takes the account's next order, each after the last by its number. False when something of it would come
    // before what was played already: only playing everything again then gives the books.
    bool add(const Order &order);
    // The order `index` was cancelled at `cancelled`, with `message`; false as add says.
    bool cancel(qsizetype index, qint64 cancelled, const QString &message);
    // Plays everything up to `at`, which is no earlier than the last moment played, and the books as they stand then.
    const AccountState &at(const FundPrices &prices, qint64 at);

    const QList<Order> &orders() const { return m_orders; }
    // The moment played to; 0 before anything is.
    qint64 playedTo() const { return m_playedTo; }

    // What happens to the books at a moment, in the order it happens when moments meet: as a day ends its income is
    // paid, the orders of its trade day are priced at its net value and it closes, all before anything of the next
    // day; confirmations and payouts come as the exchanges open; then what the user does. Orders' events of one
    // moment and kind come in the orders' order, a day's after them.
    struct Event {
        enum Kind { DayEnds, Priced, Closes, Settles, Cancelled, Placed };
        qint64 time = 0;
        Kind kind = Placed;
        // The order's index; -1 for the calendar's.
        qsizetype order = -1;

        bool before(const Event &other) const;
    };

private:
    bool schedule(const Event &event);
    // The next event up to `at`, taken from those to come; false when there is none.
    bool next(qint64 at, Event &event);
    void play(const Event &event);
    void move(CashMovement::Kind kind, qint64 at, qint64 cents, const QDate &day = QDate());
    void pay(const Order &order, qint64 at, qint64 cents);
    ProgrammePart &part(const Order &order, const QString &code);
    qint64 sharesOf(const Order &order, const QString &code, qint64 cents, const QDate &tradeDay) const;
    Pricing::Sold saleOf(const QString &code, const QList<Lot> &lots, const QDate &tradeDay) const;
    void place(const Order &order);
    void price(const Order &order);
    void settle(const Order &order);
    void cancel(const Order &order);
    void payIncome(const QDate &day);
    qint64 incomeOf(const QString &code, qint64 cents, const QDate &day) const;
    qint64 reinvested(const QString &code, qint64 shares, const QDate &day) const;
    void close(const QDate &day);
    void revalue(qint64 moment);
    qint64 earningOn(const QDate &day) const;
    void startDay(const QDate &day);
    // The figures read at the moment played to.
    void finish();

    QList<Order> m_orders;
    // The books as played so far, and the last event played.
    AccountState m_state;
    Event m_played{std::numeric_limits<qint64>::min(), Event::DayEnds, -1};
    qint64 m_playedTo = 0;
    // The orders' events to come, a heap with the earliest on top; a day's come from the calendar.
    std::vector<Event> m_coming;
    // The next calendar day to end, from the day of the first order placed on, when it ends, and whether its income
    // has been paid.
    QDate m_nextDay;
    qint64 m_dayEnds = 0;
    bool m_dayEnded = false;
    // Whether the books' figures stand as read at the moment played to, nothing having come since.
    bool m_finished = false;
    // The prices of the reading being played, and the order whose event is being played; -1 for the calendar's.
    const FundPrices *m_prices = nullptr;
    qsizetype m_playing = -1;
};

} // namespace DevTrade
