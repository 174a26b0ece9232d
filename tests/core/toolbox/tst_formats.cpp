/*
 * Compares the number and time texts made by Utils with fixed tables. Numbers come in as text and
 * are either read and rounded or only grouped; times come in as seconds since 1970 and are read as
 * Beijing time. Results that depend on the present moment take it from Clock, so those slots put a
 * FixedClock in place before calling Utils and keep it until the comparison is done. The server's
 * time is different: it is handed to Utils::setSystime() and stays there until the next call.
 */
#include "core/toolbox/Utils.h"
#include "platform/Clock.h"
#include "tests/support/TestSetup.h"

// The device clock standing at one moment while it lives.
class FixedClock : public Clock {
public:
    // Takes milliseconds, while the time functions under test take seconds: the moment 1767198600
    // is given here as 1767198600000.
    explicit FixedClock(qint64 msecs)
        : m_msecs(msecs) {
        // The object registers itself, so building one is enough. It has to be a named local: a
        // temporary would be gone before the next statement.
        Clock::setShared(this);
    }
    // Resets to nullptr and not to an earlier clock, so two of these must not overlap: the first
    // to go would also end the other's effect.
    ~FixedClock() override { Clock::setShared(nullptr); }
    qint64 msecsSinceEpoch() const override { return m_msecs; }

private:
    qint64 m_msecs;
};

// Every expected time below is Beijing time, whatever the machine's zone: CTest runs this in Shanghai and again in
// New York (tst_formats_newyork).
class tst_Formats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void price_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("price4");
        QTest::newRow("grouped and rounded") << "1234567.891"
                                             << "1,234,567.89"
                                             << "1,234,567.8910";
        QTest::newRow("negative") << "-1234.5"
                                  << "-1,234.50"
                                  << "-1,234.5000";
        QTest::newRow("three digits") << "999"
                                      << "999.00"
                                      << "999.0000";
        QTest::newRow("exactly a thousand") << "1000"
                                            << "1,000.00"
                                            << "1,000.0000";
        // Rounding comes before grouping: two decimals carry 999999.999 up to 1000000.00, which
        // needs a second comma, while four decimals leave it below the million.
        QTest::newRow("rounds up across a group") << "999999.999"
                                                  << "1,000,000.00"
                                                  << "999,999.9990";
        QTest::newRow("four decimals") << "1.23456"
                                       << "1.23"
                                       << "1.2346";
        // The sign depends on the rounded value. With two decimals nothing is left of -0.001 and
        // the minus goes; with four there is still 0.0010 and it stays.
        QTest::newRow("negative that rounds to zero") << "-0.001"
                                                      << "0.00"
                                                      << "-0.0010";
        QTest::newRow("negative zero") << "-0"
                                       << "0.00"
                                       << "0.0000";
        QTest::newRow("tiny negative") << "-0.00001"
                                       << "0.00"
                                       << "0.0000";
        QTest::newRow("explicit plus") << "+12"
                                       << "12.00"
                                       << "12.0000";
        QTest::newRow("leading blanks") << "  42.5"
                                        << "42.50"
                                        << "42.5000";
        // Reading stops at the first character that cannot belong to the number and keeps what
        // came before, so the unit is dropped. The row with a thousands comma gives 1.00 by the
        // same rule.
        QTest::newRow("trailing text") << "12.5元"
                                       << "12.50"
                                       << "12.5000";
        QTest::newRow("exponent") << "1.5e3"
                                  << "1,500.00"
                                  << "1,500.0000";
        // 16777217 is 2^24 + 1, the first whole number a float cannot hold; in single precision
        // this would come out as 16,777,216.
        QTest::newRow("beyond single precision") << "16777217.01"
                                                 << "16,777,217.01"
                                                 << "16,777,217.0100";
        // Doubles of this size lie 16 apart, and the nearest one to the input ends in 680, hence
        // the changed last digits.
        QTest::newRow("huge") << "123456789012345678"
                              << "123,456,789,012,345,680.00"
                              << "123,456,789,012,345,680.0000";
        // Too large for a double. It is treated as no number and gives zero, not the largest
        // value.
        QTest::newRow("overflow") << "1e400"
                                  << "0.00"
                                  << "0.0000";
        QTest::newRow("no number") << "abc"
                                   << "0.00"
                                   << "0.0000";
        QTest::newRow("infinity is no number") << "inf"
                                               << "0.00"
                                               << "0.0000";
        QTest::newRow("empty") << ""
                               << "0.00"
                               << "0.0000";
        QTest::newRow("thousands commas are not read") << "1,234"
                                                       << "1.00"
                                                       << "1.0000";
    }

    void price() {
        QFETCH(QString, text);
        QFETCH(QString, price);
        QFETCH(QString, price4);
        QCOMPARE(Utils::toFormatPriceString(text), price);
        QCOMPARE(Utils::toFormatPrice4String(text), price4);
    }

    // Unlike the price functions, this one works on the text as written: decimals are neither
    // rounded nor padded, and an empty text stays empty.
    void grouping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("four digits") << "1234"
                                     << "1,234";
        QTest::newRow("two digits") << "12"
                                    << "12";
        QTest::newRow("three digits with decimals") << "123.45"
                                                    << "123.45";
        // The text is taken as pieces between points, of which the first two are used: "1234", "5"
        // and "6" give "1,234.5".
        QTest::newRow("extra pieces dropped") << "1234.5.6"
                                              << "1,234.5";
        QTest::newRow("seven digits") << "1234567.0"
                                      << "1,234,567.0";
        // The minus does not count as a digit. Counted, it would make four characters and put a
        // comma right after the sign.
        QTest::newRow("negative, three digits") << "-123"
                                                << "-123";
        QTest::newRow("negative, four digits") << "-1234.5"
                                               << "-1,234.5";
        QTest::newRow("empty") << ""
                               << "";
    }

    void grouping() {
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        QCOMPARE(Utils::toFormatNumberString(text), grouped);
    }

    void timePatterns_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // 2024-12-31 00:00 in Beijing lies in week 1 of 2025: only a calendar year gives 2024.
        QTest::newRow("new year's eve") << 1735574400.0 << "yyyy-MM-dd HH:mm"
                                        << "2024-12-31 00:00";
        QTest::newRow("new year's day") << 1735660800.0 << "yyyy-MM-dd"
                                        << "2025-01-01";
        QTest::newRow("month and day") << 1462068000.0 << "MM-dd"
                                       << "05-01";
        // The fraction is cut and not rounded, so 1.9 seconds past the minute still shows 01.
        QTest::newRow("seconds, fraction cut") << 1462068001.9 << "HH:mm:ss"
                                               << "10:00:01";
        // China kept daylight saving in the summers of 1986 to 1991: 03:00 UTC was 12:00 there, not 11:00.
        QTest::newRow("a summer of daylight saving") << 583729200.0 << "yyyy-MM-dd HH:mm"
                                                     << "1988-07-01 12:00";
        QTest::newRow("zero is 1970 in Beijing") << 0.0 << "yyyy-MM-dd HH:mm"
                                                 << "1970-01-01 08:00";
        // One second before the start of 1970 is valid input and gives the second before 08:00 in
        // Beijing.
        QTest::newRow("before 1970") << -1.0 << "yyyy-MM-dd HH:mm:ss"
                                     << "1970-01-01 07:59:59";
        // Times past what fits in 64-bit milliseconds, or no number at all, are held to the first and last days.
        QTest::newRow("not a number") << qQNaN() << "yyyy-MM-dd HH:mm"
                                      << "1970-01-01 08:00";
        QTest::newRow("infinity") << qInf() << "yyyy-MM-dd"
                                  << "9999-12-30";
        QTest::newRow("minus infinity") << -qInf() << "yyyy-MM-dd"
                                        << "0001-01-02";
        // In milliseconds this is 9.3e18, just over the 64-bit limit of about 9.22e18, so the
        // range has to be checked before the value is turned into an integer.
        QTest::newRow("past 64-bit milliseconds") << 9.3e15 << "yyyy-MM-dd"
                                                  << "9999-12-30";
        QTest::newRow("far before 1970") << -1e300 << "yyyy-MM-dd"
                                         << "0001-01-02";
    }

    void timePatterns() {
        QFETCH(double, time);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(Utils::formatTimeInterval(time, pattern), text);
        // The third argument swaps the date for "至今" when the time is exactly zero. NaN does not
        // equal zero, so its row expects the 1970 date here although it is held to the same
        // moment.
        QCOMPARE(Utils::formatTimeInterval(time, pattern, true), time == 0 ? QString("至今") : text);
    }

    // A time of the app's year leaves its year out, one of any other year shows it, by Beijing's calendar: the clock
    // is 2026-01-01 00:30 there, still 2025 in UTC.
    void timeOfYear_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("this year") << 1767198600.0 << "01-01 00:30";
        // One hour before the clock's moment, yet it shows its year: the calendar year decides,
        // not the distance in time.
        QTest::newRow("an hour before, last year in Beijing") << 1767195000.0 << "2025-12-31 23:30";
        QTest::newRow("a year before") << 1765494600.0 << "2025-12-12 07:10";
        QTest::newRow("next year") << 1798734600.0 << "2027-01-01 00:30";
    }

    void timeOfYear() {
        QFETCH(double, time);
        QFETCH(QString, text);
        // The same moment as the table's first row, in milliseconds.
        const FixedClock clock(1767198600000);
        QCOMPARE(Utils::formatTimeOfYear(time), text);
    }

    void weekday_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("weekday");
        // Starts with Sunday because the table's first day is one, so the number of days added is
        // also the index of the name.
        const QString names[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
        // Sunday 2016-05-01 10:00 Beijing, then a day at a time.
        for (int day = 0; day < 7; ++day)
            QTest::addRow("%d", day) << 1462068000.0 + day * 86400 << names[day];
        // This row and the next are 31 minutes apart and fall on either side of midnight in
        // Beijing, while both are still Sunday in UTC.
        QTest::newRow("Sunday 23:59 in Beijing, Sunday 15:59 UTC") << 1462118340.0 << "周日";
        QTest::newRow("Monday 00:30 in Beijing, still Sunday in UTC") << 1462120200.0 << "周一";
    }

    void weekday() {
        QFETCH(double, time);
        QFETCH(QString, weekday);
        QCOMPARE(Utils::formatTimeWeek(time), weekday);
    }

    // The app's clock reads as Beijing's: 2025-12-12 04:00 there is still the 11th in New York and in UTC.
    void deviceClock() {
        const FixedClock clock(1765483200000);
        QCOMPARE(Utils::currentTime(), QString("2025-12-12 04:00:00"));
        // The years are added to Beijing's date. Counted from the date in UTC, the result would be
        // the 11th.
        QCOMPARE(Utils::afterHowYear(3), QString("2028-12-12"));
        QCOMPARE(Utils::afterHowYear(0), QString("2025-12-12"));
    }

    void serverDate_data() {
        QTest::addColumn<QVariant>("systime");
        QTest::addColumn<QString>("date");
        // The device's today in Beijing; in UTC it is still the 11th.
        const QString today = "20251212";
        // This row and the ones for an empty text, zero and NaN count as no server time, and the
        // device's clock decides instead.
        QTest::newRow("before any reply") << QVariant() << today;
        QTest::newRow("reply without a clock") << QVariant(QString("")) << today;
        QTest::newRow("zero") << QVariant(0) << today;
        QTest::newRow("number") << QVariant(1735574400) << "20241231";
        QTest::newRow("text") << QVariant("1735660800") << "20250101";
        // A tenth of a second before the new year in Beijing. Rounding to whole seconds would give
        // 20250101, so the fraction has to be cut.
        QTest::newRow("text with a fraction") << QVariant("1735660799.9") << "20241231";
        QTest::newRow("double") << QVariant(1462068000.5) << "20160501";
        QTest::newRow("not a number") << QVariant(qQNaN()) << today;
        // A huge time still counts as a server time: it is held to the last day, as in
        // formatTimeInterval, and does not fall back to the device's date.
        QTest::newRow("huge number") << QVariant(1e300) << "99991230";
        QTest::newRow("huge text") << QVariant("9.3e15") << "99991230";
    }

    void serverDate() {
        QFETCH(QVariant, systime);
        QFETCH(QString, date);
        const FixedClock clock(1765483200000);
        // The value outlives the row, so each row sets its own before reading the date, the
        // invalid variant of the first row included.
        Utils::setSystime(systime);
        QCOMPARE(Utils::systedate(), date);
    }
};

ORBELUNE_TEST_MAIN(tst_Formats)
#include "tst_formats.moc"
