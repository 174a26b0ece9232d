#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

// The mainland exchanges' calendar, in Shanghai time, and the one rule every promised date follows. Trading days are
// the weekdays that are not public holidays. An order counts on its trade day: the day it was placed when that is a
// trading day and it came before 15:00, else the next trading day. A day's net value is published when the day is
// over; confirmations and payouts happen at the opening of a trading day.
namespace TradingCalendar {

// The kinds of movement, each with its own steps.
enum class Movement {
    // A fund bought: shares confirmed the next trading day, its first profit to see the one after.
    Buy,
    // Shares sold: the money reaches the cash account the next trading day.
    Sale,
    // Money into the cash account: it earns from the next trading day, its first income is paid as that day ends.
    TopUp,
    // Money out of the cash account to the bank card: there in two trading days.
    Withdraw,
};

// When the steps of one movement happen, seconds since 1970.
struct Timeline {
    QDate tradeDay;
    // The trade day's net value is known.
    qint64 priced = 0;
    // Shares confirmed, money paid out, or a top-up earning.
    qint64 settled = 0;
    // A buy's first profit to see, a top-up's first income; a sale or a withdraw has nothing after being settled.
    qint64 followed = 0;
};

bool isTradingDay(const QDate &day);
// The `count`-th trading day after `day`.
QDate next(const QDate &day, int count = 1);
// The last trading day before `day`.
QDate previous(const QDate &day);

// China's zone, in which every day and time of the world is read; UTC+8 where the machine has no zone data.
const QTimeZone &zone();
// A moment in China's time.
QDateTime timeOf(qint64 seconds);

// The day in Shanghai of a moment, and the moments a day starts and a trading day opens.
QDate dayOf(qint64 seconds);
qint64 startOf(const QDate &day);
qint64 openingOf(const QDate &day);

// The trading day an order placed at `placed` counts on.
QDate tradeDay(qint64 placed);
// The last trading day whose net value is published at `now`.
QDate lastPricedDay(qint64 now);

Timeline timeline(Movement movement, qint64 placed);

} // namespace TradingCalendar
