/*
 * Checks the arithmetic behind a percentage axis of four cells. range() finds the extremes,
 * canFit() tells whether they can be fitted, fit() chooses a step that puts zero on a grid line,
 * labels() writes the five levels and polylines() places the values. All of it is static and works
 * on plain numbers, so no widget is needed. The last tests cover the number parser in ChartStyle.
 */
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendAxis.h"
#include "tests/support/TestSetup.h"

#include <limits>

class tst_TrendAxis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rangeAlwaysHoldsZeroAndSkipsNonFiniteValues_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<float>("minValue");
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Zero belongs to the range even when no value is near it: 3 and 25 give 0 to 25, and -5
        // and -1 give -5 to 0.
        QTest::newRow("empty") << QList<float>{} << 0.f << 0.f;
        QTest::newRow("positive only") << QList<float>{3, 25} << 25.f << 0.f;
        QTest::newRow("negative only") << QList<float>{-5, -1} << 0.f << -5.f;
        QTest::newRow("both sides") << QList<float>{10, -2} << 10.f << -2.f;
        QTest::newRow("infinities and NaN ignored") << QList<float>{inf, 4, nan, -inf, -1} << 4.f << -1.f;
    }
    void rangeAlwaysHoldsZeroAndSkipsNonFiniteValues() {
        QFETCH(QList<float>, values);
        QFETCH(float, maxValue);
        QFETCH(float, minValue);
        const TrendAxis::Range range = TrendAxis::range({values});
        QCOMPARE(range.maxValue, maxValue);
        QCOMPARE(range.minValue, minValue);
    }

    void fittingPutsZeroOnALineAndTheLowestValueInTheBottomCell_data() {
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<float>("minValue");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("zeroIndex");
        QTest::addColumn<QStringList>("labels");
        // The step starts at a quarter of the span and grows by an eighth per widening. A span of
        // 12 gives 3, and three cells above zero reach 9, short of 10; one widening gives 3.375
        // and a top of 10.125.
        QTest::newRow("one widening") << 10.f << -2.f << 3.375f << 3
                                      << QStringList{"10.13%", "6.75%", "3.38%", "0.00%", "-3.38%"};
        // Three cells must reach 25. Steps of 6.25, 7.03 and 7.91 reach 18.75, 21.1 and 23.7; the
        // third widening gives 8.90 and a top of 26.70.
        QTest::newRow("non-negative widens three times")
            << 25.f << 0.f << 8.898926f << 3 << QStringList{"26.70%", "17.80%", "8.90%", "0.00%", "-8.90%"};
        // A step of 1.25 would put -5 exactly on the bottom line, and the lowest value has to lie
        // above it, so the span is widened once to 5.625.
        QTest::newRow("negative only: zero on top")
            << 0.f << -5.f << 1.40625f << 0 << QStringList{"0.00%", "-1.41%", "-2.81%", "-4.22%", "-5.63%"};
        // A two-to-one split never settles by widening and narrowing; the closed form takes over.
        QTest::newRow("two to one, above")
            << 10.f << -5.f << 5.f << 2 << QStringList{"10.00%", "5.00%", "0.00%", "-5.00%", "-10.00%"};
        QTest::newRow("two to one, below")
            << 1.f << -2.f << 1.f << 1 << QStringList{"1.00%", "0.00%", "-1.00%", "-2.00%", "-3.00%"};
        // Labels as small as the step, never the same one twice.
        QTest::newRow("tiny values") << 0.004f << 0.f << 0.0014238283f << 3
                                     << QStringList{"0.0043%", "0.0028%", "0.0014%", "0.0000%", "-0.0014%"};
        // The empty list means that the exact labels are not compared for this row; the general
        // checks below still run.
        QTest::newRow("huge values") << 3e37f << -1e37f << 1.125e37f << 3 << QStringList{};
    }
    void fittingPutsZeroOnALineAndTheLowestValueInTheBottomCell() {
        QFETCH(float, maxValue);
        QFETCH(float, minValue);
        QFETCH(QStringList, labels);
        QFETCH(float, step);
        QFETCH(int, zeroIndex);
        // The range is filled by position, maximum first.
        const TrendAxis::Fit fit = TrendAxis::fit({maxValue, minValue});
        QVERIFY(fit.passes <= TrendAxis::MaxPasses);
        QVERIFY(qFuzzyCompare(fit.step, step));
        QCOMPARE(fit.zeroIndex, zeroIndex);
        QVERIFY(qFuzzyCompare(fit.range, fit.step * TrendAxis::Cells));
        // The grid spans the data: top at or above the largest value, the lowest value inside the bottom cell.
        QVERIFY(fit.top >= maxValue);
        QVERIFY(minValue > fit.top - 4 * fit.step);
        // In the two-to-one rows the lowest value lies right on the upper edge of the bottom cell,
        // for example -5 with a top of 10 and a step of 5. The small margin absorbs float rounding
        // there.
        QVERIFY(minValue <= fit.top - 3 * fit.step + fit.step * 1e-5f);
        const QStringList shown = TrendAxis::labels(fit);
        QVERIFY(shown.at(zeroIndex).startsWith(QStringLiteral("0.00")));
        // The label on the zero line must have no minus sign and must read back as exactly 0.
        QCOMPARE(ChartStyle::floatValue(shown.at(zeroIndex)), 0.f);
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        if (!labels.isEmpty())
            QCOMPARE(TrendAxis::labels(fit), labels);
    }

    void nothingToFitWithoutASpan_data() {
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<float>("minValue");
        QTest::newRow("all zero") << 0.f << 0.f;
        // Both bounds are finite floats, but their difference, 6e38, is above the largest float
        // and becomes infinite.
        QTest::newRow("span overflows") << 3e38f << -3e38f;
    }
    void nothingToFitWithoutASpan() {
        QFETCH(float, maxValue);
        QFETCH(float, minValue);
        const TrendAxis::Range range{maxValue, minValue};
        QVERIFY(!TrendAxis::canFit(range));
        QCOMPARE(TrendAxis::fit(range).step, 0.f);
    }

    void aSmallStepWritesAsManyDecimalsAsItNeeds() {
        // With just the step and range set, the labels run from zero downwards. Two decimals would
        // turn 0.001 into 0.00, so three are needed.
        TrendAxis::Fit fit;
        fit.step = 0.001f;
        fit.range = 0.004f;
        QCOMPARE(TrendAxis::labels(fit), QStringList({"0.000%", "-0.001%", "-0.002%", "-0.003%", "-0.004%"}));
    }

    void polylinesStepEvenlyAndBreakAtNonFiniteValues() {
        TrendAxis::Fit fit;
        fit.range = 10;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The width of 100 is shared by 5 - 1 = 4 gaps of 25. Zero lies at y 200, and 180 pixels
        // over a range of 10 make 18 per unit, so 5 stands at 110 and -5 at 290. The NaN ends the
        // first line but keeps its place: the next value is at 125, not 100.
        const QList<QPolygonF> lines =
            TrendAxis::polylines({0, 5, nan, -5, 10}, 50, TrendAxis::xStep(100, 5), 200, 180, fit);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QPolygonF({QPointF(50, 200), QPointF(75, 110)}));
        QCOMPARE(lines[1], QPolygonF({QPointF(125, 290), QPointF(150, 20)}));
        // One point: no division by zero, it stands at the left edge.
        QCOMPARE(TrendAxis::polylines({5}, 50, TrendAxis::xStep(100, 1), 200, 180, fit).first(),
                 QPolygonF({QPointF(50, 110)}));
        QVERIFY(TrendAxis::polylines({}, 50, TrendAxis::xStep(100, 0), 200, 180, fit).isEmpty());
    }

    void numbersAreReadFromTheStartOfTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("plain") << "12.5" << 12.5f;
        QTest::newRow("signed with percent") << "+88.46%" << 88.46f;
        QTest::newRow("negative") << " -3" << -3.f;
        QTest::newRow("exponent") << "1.5e2" << 150.f;
        QTest::newRow("word") << "abc" << 0.f;
        QTest::newRow("empty") << "" << 0.f;
        // C's strtod() would accept this word and return NaN; here it counts as text and gives 0.
        QTest::newRow("nan is a word") << "nan" << 0.f;
        QTest::newRow("lone dot") << "." << 0.f;
    }
    void numbersAreReadFromTheStartOfTheText() {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(ChartStyle::floatValue(text), value);
    }

    // An overflow is not turned into 0. It stays non-finite, a kind of value that range() skips
    // and polylines() breaks at.
    void overflowingNumbersAreNotFinite() { QVERIFY(!qIsFinite(ChartStyle::floatValue("1e999"))); }
};

ORBELUNE_TEST_MAIN(tst_TrendAxis)
#include "tst_trendaxis.moc"
