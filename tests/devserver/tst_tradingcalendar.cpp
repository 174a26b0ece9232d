/*
 * Pins the trading calendar to fixed dates, so that the world's net values, orders and payouts can
 * rely on it. Each check is a table of rows and a test that reads one row at a time: is a day
 * open, which day does an order count on, and when do the steps of a movement fall. Moments are
 * written as Shanghai clock readings; they are turned into seconds for the calendar, and its
 * answers are turned back into text for the comparison. The rows share no state and may run in any
 * order.
 */
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"

#include <QDateTime>
#include <QTimeZone>

// Movement is a column of the timelines table, and QTest carries column values through Qt's
// meta-type system. The macro has to stand at file scope, ahead of the first use.
Q_DECLARE_METATYPE(TradingCalendar::Movement)

// The development world's trading calendar: weekends and the mainland's holidays are closed, an order counts on the
// day it was placed only before 15:00 of a trading day, and every step of a movement falls on a trading day.
class tst_TradingCalendar : public QObject {
    Q_OBJECT

    using Movement = TradingCalendar::Movement;

    // The text is first read as the machine's local time; setting the zone then keeps the clock
    // reading and changes the moment it stands for. So "2026-12-14 15:00" is 07:00 UTC wherever
    // the test runs.
    static qint64 at(const QString &shanghai) {
        QDateTime time = QDateTime::fromString(shanghai, QStringLiteral("yyyy-MM-dd HH:mm"));
        time.setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
        return time.toSecsSinceEpoch();
    }
    static QDateTime shanghai(qint64 seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
    }
    // Seconds are dropped, so two moments within the same minute compare equal.
    static QString when(qint64 seconds) { return shanghai(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

private Q_SLOTS:
    void tradingDays_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("trading");
        QTest::newRow("monday") << QDate(2026, 12, 14) << true;
        QTest::newRow("saturday") << QDate(2026, 12, 12) << false;
        QTest::newRow("national day") << QDate(2026, 10, 6) << false;
        QTest::newRow("after national day") << QDate(2026, 10, 8) << true;
        QTest::newRow("spring festival") << QDate(2026, 2, 18) << false;
        // A year not announced closes its New Year's Day and its weekends, whichever year it is.
        QTest::newRow("new year 2027") << QDate(2027, 1, 1) << false;
        // 1 January 2029 is a Monday, as it is in 2120: the weekend rule cannot close either, so
        // these rows fail unless New Year's Day itself is closed.
        QTest::newRow("new year 2029") << QDate(2029, 1, 1) << false;
        QTest::newRow("after new year 2029") << QDate(2029, 1, 2) << true;
        QTest::newRow("a saturday of 2029") << QDate(2029, 6, 2) << false;
        QTest::newRow("new year 2120") << QDate(2120, 1, 1) << false;
        QTest::newRow("mid-autumn 2025") << QDate(2025, 10, 6) << false;
    }
    void tradingDays() {
        QFETCH(QDate, day);
        QFETCH(bool, trading);
        QCOMPARE(TradingCalendar::isTradingDay(day), trading);
    }

    void tradeDayAndLastPricedDay_data() {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QDate>("tradeDay");
        QTest::addColumn<QDate>("lastPriced");
        // Monday's own net value is not known while Monday lasts, so the last priced day is still
        // Friday. One minute later, at 15:00, the order moves to Tuesday but the priced day does
        // not; that changes at midnight.
        QTest::newRow("before three") << "2026-12-14 14:59" << QDate(2026, 12, 14) << QDate(2026, 12, 11);
        QTest::newRow("at three") << "2026-12-14 15:00" << QDate(2026, 12, 15) << QDate(2026, 12, 11);
        QTest::newRow("just after midnight") << "2026-12-15 00:01" << QDate(2026, 12, 15) << QDate(2026, 12, 14);
        QTest::newRow("weekend") << "2026-12-12 10:00" << QDate(2026, 12, 14) << QDate(2026, 12, 11);
        QTest::newRow("holiday") << "2026-10-01 10:00" << QDate(2026, 10, 8) << QDate(2026, 9, 30);
        // Thursday 16:00 is past the cut, Friday is the holiday and the weekend follows, which
        // leaves Monday 4 January.
        QTest::newRow("eve of new year") << "2026-12-31 16:00" << QDate(2027, 1, 4) << QDate(2026, 12, 30);
        QTest::newRow("eve of new year 2029") << "2028-12-29 16:00" << QDate(2029, 1, 2) << QDate(2028, 12, 28);
        QTest::newRow("new year 2029") << "2029-01-01 10:00" << QDate(2029, 1, 2) << QDate(2028, 12, 29);
    }
    void tradeDayAndLastPricedDay() {
        QFETCH(QString, placed);
        QFETCH(QDate, tradeDay);
        QFETCH(QDate, lastPriced);
        QCOMPARE(TradingCalendar::tradeDay(at(placed)), tradeDay);
        QCOMPARE(TradingCalendar::lastPricedDay(at(placed)), lastPriced);
    }

    // Confirmations and payouts happen as a trading day opens; a top-up earns from its confirmation, and its first
    // income is paid as that day ends, a Saturday's start when it is a Friday.
    void timelines_data() {
        QTest::addColumn<Movement>("movement");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("priced");
        QTest::addColumn<QString>("settled");
        QTest::addColumn<QString>("followed");
        // Pricing comes at the midnight that ends the trade day, even when that midnight opens a
        // holiday; the two later steps wait for trading days.
        QTest::newRow("buy before national day") << Movement::Buy << "2026-09-30 10:00"
                                                 << "2026-10-01 00:00"
                                                 << "2026-10-08 09:30"
                                                 << "2026-10-09 09:30";
        QTest::newRow("sale after three on friday") << Movement::Sale << "2026-12-11 16:00"
                                                    << "2026-12-15 00:00"
                                                    << "2026-12-15 09:30"
                                                    << "2026-12-15 09:30";
        QTest::newRow("top-up on the eve of new year") << Movement::TopUp << "2026-12-31 10:00"
                                                       << "2027-01-01 00:00"
                                                       << "2027-01-04 09:30"
                                                       << "2027-01-05 00:00";
        QTest::newRow("top-up on a thursday") << Movement::TopUp << "2026-12-17 10:00"
                                              << "2026-12-18 00:00"
                                              << "2026-12-18 09:30"
                                              << "2026-12-19 00:00";
        // A withdrawal settles on the second trading day after the one it counts on: 4 January is
        // the first, 5 January the second.
        QTest::newRow("withdraw on the eve of new year") << Movement::Withdraw << "2026-12-31 10:00"
                                                         << "2027-01-01 00:00"
                                                         << "2027-01-05 09:30"
                                                         << "2027-01-05 09:30";
    }
    void timelines() {
        QFETCH(Movement, movement);
        QFETCH(QString, placed);
        QFETCH(QString, priced);
        QFETCH(QString, settled);
        QFETCH(QString, followed);
        const TradingCalendar::Timeline steps = TradingCalendar::timeline(movement, at(placed));
        QCOMPARE(when(steps.priced), priced);
        QCOMPARE(when(steps.settled), settled);
        QCOMPARE(when(steps.followed), followed);
        QVERIFY(TradingCalendar::isTradingDay(shanghai(steps.settled).date()));
        // A top-up is left out because its first income may fall on a Saturday, as in the row
        // placed on Thursday 17 December, paid on the 19th.
        if (movement != Movement::TopUp)
            QVERIFY(TradingCalendar::isTradingDay(shanghai(steps.followed).date()));
    }
};

ORBELUNE_TEST_MAIN(tst_TradingCalendar)
#include "tst_tradingcalendar.moc"
