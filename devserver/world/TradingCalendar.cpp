/*
 * Works out on which days orders count, are priced and are settled, from a fixed holiday list and
 * the time in China. A moment in epoch seconds is first turned into a Chinese date and hour,
 * tradeDay() maps that to a trading day, and timeline() steps on from there with next() and turns
 * the days back into epoch seconds. Every step over days asks isTradingDay(), so a change to the
 * list moves all promised dates alike. Nothing here reads the machine's clock: callers pass the
 * moment in.
 */
#include "devserver/world/TradingCalendar.h"

#include <algorithm>
#include <iterator>

namespace {

// The weekdays the exchanges close for public holidays, as the State Council announces them year by year, from
// FirstListed to LastListed; a year not listed closes its New Year's Day alone.
constexpr int FirstListed = 2024;
// Raise this together with adding the new year's days to the list. Raised alone, it would make
// every weekday of that year a trading day, New Year's Day included.
constexpr int LastListed = 2026;
// Dates written as yyyymmdd numbers, which must stay in ascending order because isTradingDay()
// looks them up with a binary search. Holidays that fall on a weekend need no entry.
constexpr int Holidays[] = {
    20240101, 20240209, 20240212, 20240213, 20240214, 20240215, 20240216, 20240404, 20240405, 20240501,
    20240502, 20240503, 20240610, 20240916, 20240917, 20241001, 20241002, 20241003, 20241004, 20241007,
    20250101, 20250128, 20250129, 20250130, 20250131, 20250203, 20250204, 20250404, 20250501, 20250502,
    20250505, 20250602, 20251001, 20251002, 20251003, 20251006, 20251007, 20251008, 20260101, 20260102,
    20260216, 20260217, 20260218, 20260219, 20260220, 20260223, 20260406, 20260501, 20260504, 20260505,
    20260619, 20260925, 20261001, 20261002, 20261005, 20261006, 20261007,
};

// The hour orders stop counting on the day, and the minute of the day the exchanges open.
constexpr int CutOffHour = 15;
constexpr int OpeningMinute = 9 * 60 + 30;

} // namespace

// The zone is built at the first call and kept for the life of the process, so the reference stays
// valid. The fixed offset gives the same times for present dates, as China keeps no daylight
// saving time.
const QTimeZone &TradingCalendar::zone() {
    static const QTimeZone china = QTimeZone::isTimeZoneIdAvailable(QByteArrayLiteral("Asia/Shanghai"))
                                       ? QTimeZone(QByteArrayLiteral("Asia/Shanghai"))
                                       : QTimeZone(8 * 3600);
    return china;
}

QDateTime TradingCalendar::timeOf(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, zone());
}

// Weekends are refused before the list is consulted, so a Saturday or Sunday stays closed even
// where it is a working day made up for a holiday.
bool TradingCalendar::isTradingDay(const QDate &day) {
    if (day.dayOfWeek() > 5)
        return false;
    if (day.year() < FirstListed || day.year() > LastListed)
        return day.month() != 1 || day.day() != 1;
    // 28 January 2025 gives 20250000 + 100 + 28 = 20250128, which is listed, so that Tuesday is
    // closed.
    const int key = day.year() * 10000 + day.month() * 100 + day.day();
    return !std::binary_search(std::begin(Holidays), std::end(Holidays), key);
}

// `day` itself is not counted, whether it trades or not. A count of 0 or less returns it
// unchanged, even when it is a holiday.
QDate TradingCalendar::next(const QDate &day, int count) {
    QDate found = day;
    for (int n = 0; n < count;) {
        found = found.addDays(1);
        if (isTradingDay(found))
            ++n;
    }
    return found;
}

QDate TradingCalendar::previous(const QDate &day) {
    QDate found = day.addDays(-1);
    while (!isTradingDay(found))
        found = found.addDays(-1);
    return found;
}

QDate TradingCalendar::dayOf(qint64 seconds) {
    return timeOf(seconds).date();
}

// The inverse of dayOf() at the day's first second: midnight in China, not in the machine's own
// zone.
qint64 TradingCalendar::startOf(const QDate &day) {
    return QDateTime(day, QTime(0, 0), zone()).toSecsSinceEpoch();
}

// Adds 570 minutes, or 34200 seconds, to midnight, which is 09:30. It does not check that `day` is
// a trading day; timeline() passes days that next() returned.
qint64 TradingCalendar::openingOf(const QDate &day) {
    return startOf(day) + OpeningMinute * 60;
}

QDate TradingCalendar::tradeDay(qint64 placed) {
    const QDateTime at = timeOf(placed);
    // The cut-off is exclusive: 14:59:59 still counts on the day, 15:00:00 does not. An order
    // placed on Monday 30 September 2024 at 15:00 passes over the holiday week and counts on
    // Tuesday 8 October.
    return isTradingDay(at.date()) && at.time().hour() < CutOffHour ? at.date() : next(at.date());
}

// Today is left out even after the exchanges close, since its value appears at midnight, matching
// `priced` in timeline(). During a Friday this gives Thursday, and from 00:00 on Saturday it gives
// Friday.
QDate TradingCalendar::lastPricedDay(qint64 now) {
    return previous(dayOf(now));
}

// A buy placed on Tuesday 30 September 2025 at 10:00 has that day as its trade day and is priced
// at 00:00 on 1 October. The holidays run to 8 October, so it settles on the 9th at 09:30 and its
// first profit shows on the 10th at 09:30.
TradingCalendar::Timeline TradingCalendar::timeline(Movement movement, qint64 placed) {
    Timeline steps;
    steps.tradeDay = tradeDay(placed);
    // The end of the trade day is the midnight after it by the calendar, so a Friday is priced as
    // Saturday begins, not on Monday.
    steps.priced = startOf(steps.tradeDay.addDays(1));
    const int settling = movement == Movement::Withdraw ? 2 : 1;
    steps.settled = openingOf(next(steps.tradeDay, settling));
    // A top-up is paid when its first earning day is over, hence the midnight after the next
    // trading day instead of an opening. For a trade day of 30 September 2025 that is 00:00 on 10
    // October. Sales and withdrawals repeat `settled`, so `followed` is filled for every movement.
    steps.followed = movement == Movement::Buy     ? openingOf(next(steps.tradeDay, 2))
                     : movement == Movement::TopUp ? startOf(next(steps.tradeDay).addDays(1))
                                                   : steps.settled;
    return steps;
}
