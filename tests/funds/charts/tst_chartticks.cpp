/*
 * Checks the arithmetic behind chart axes: rounding a rough step, choosing how many decimals its
 * labels need, and laying a grid of equal cells around a lowest and a highest value. The first two
 * are tested alone with fixed answers. The grid test then uses both of them on the grid's result,
 * to prove that the step is round and that the labels differ. A last test covers spans for which
 * the answer is a grid with zero cells.
 */
#include "funds/charts/ChartTicks.h"
#include "tests/support/TestSetup.h"

#include <cmath>
#include <limits>

class tst_ChartTicks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The result is the next of 1, 2, 2.5, 5 or 10 times a power of ten. 0.0034 is 3.4
    // thousandths, past 2.5, so it becomes 0.005; 23.8 is 2.38 tens and becomes 25. double(0.01f)
    // is about 0.0099999998 and has to come out as 0.01. Zero and not-a-number both give 0.
    void roundStepsAreOneTwoTwoAndAHalfOrFive_data() {
        QTest::addColumn<double>("rough");
        QTest::addColumn<double>("step");
        QTest::newRow("already round") << 0.01 << 0.01;
        QTest::newRow("a float's hair above 0.01") << double(0.01f) << 0.01;
        QTest::newRow("up to 2") << 0.0034 << 0.005;
        QTest::newRow("up to 2.5") << 0.21 << 0.25;
        QTest::newRow("up to 5") << 3.2 << 5.0;
        QTest::newRow("up to the next power") << 5.1 << 10.0;
        QTest::newRow("large") << 23.8 << 25.0;
        QTest::newRow("nothing") << 0.0 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void roundStepsAreOneTwoTwoAndAHalfOrFive() {
        QFETCH(double, rough);
        QFETCH(double, step);
        QCOMPARE(ChartTicks::roundStep(rough), step);
    }

    // A round step gets as many decimals as it takes to write it, 0.0025 needing four, and never
    // fewer than atLeast. An uneven step gets one digit past its leading one: 0.0014238283 leads
    // in the third decimal and so gets four.
    void decimalsFollowTheStep_data() {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("decimals");
        QTest::newRow("whole step keeps the least") << 50.0 << 2 << 2;
        QTest::newRow("hundredths") << 0.01 << 2 << 2;
        QTest::newRow("thousandths") << 0.005 << 2 << 3;
        QTest::newRow("two and a half thousandths, exactly") << 0.0025 << 2 << 4;
        QTest::newRow("a float step of 0.01") << double(0.01f) << 2 << 2;
        QTest::newRow("an uneven step: one digit to spare") << 0.0014238283 << 2 << 4;
        QTest::newRow("an uneven large step") << 3.375 << 2 << 2;
    }
    void decimalsFollowTheStep() {
        QFETCH(double, step);
        QFETCH(int, atLeast);
        QFETCH(int, decimals);
        QCOMPARE(ChartTicks::decimals(step, atLeast), decimals);
    }

    // Whatever the span, the grid's lines are a round step apart, hold every value strictly inside and read as
    // labels that differ from one another.
    void aGridHoldsItsValuesOnDistinctLabels_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QStringList>("labels");
        // The held money fund's seven-day yield, which once labelled two lines "1.71".
        QTest::newRow("money fund's yield")
            << 1.7011 << 1.7189 << QStringList{"1.725", "1.720", "1.715", "1.710", "1.705", "1.700", "1.695"};
        QTest::newRow("a yield that barely moves") << 2.4561 << 2.4563 << QStringList{};
        QTest::newRow("a week of cash yields")
            << 2.31 << 2.58 << QStringList{"2.60", "2.55", "2.50", "2.45", "2.40", "2.35", "2.30"};
        QTest::newRow("flat") << 2.0 << 2.0
                              << QStringList{"2.015", "2.010", "2.005", "2.000", "1.995", "1.990", "1.985"};
        QTest::newRow("flat at zero") << 0.0 << 0.0 << QStringList{};
        QTest::newRow("losses and gains") << -1234.5 << 860.25 << QStringList{};
        QTest::newRow("hundreds") << 0.0 << 123.0 << QStringList{};
        // Bounds must lie strictly outside the values, so lines at 1.70 and 1.72 cannot be the
        // outer ones. With the room check below, 0.005 is the only round step that fits six cells
        // here.
        QTest::newRow("values on round lines") << 1.70 << 1.72 << QStringList{};
        QTest::newRow("all negative") << -0.0093 << -0.0012 << QStringList{};
    }
    void aGridHoldsItsValuesOnDistinctLabels() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QStringList, labels);
        // The values are narrowed to float before the call, and the bounds are compared with the
        // same floats further down, not with the doubles of the row.
        const ChartTicks::Grid grid = ChartTicks::grid(float(low), float(high), 6, 0.01);
        QCOMPARE(grid.cells, 6);
        // Rounding a round step changes nothing, so an uneven one such as 0.0047 would show up
        // here as 0.005.
        QCOMPARE(ChartTicks::roundStep(grid.step), grid.step);
        QVERIFY2(
            grid.bottom() < float(low) && float(high) < grid.top,
            qPrintable(QStringLiteral("%1 to %2 on %3 to %4").arg(low).arg(high).arg(grid.bottom()).arg(grid.top)));
        // Not more room than a round step needs: the values fill more than a third of the plot.
        QVERIFY(high == low || (high - low) > (grid.top - grid.bottom()) / 3);
        // Six cells have seven lines, labelled from the top down. For the money fund, 1.725 to
        // 1.695 in steps of 0.005 needs three decimals; with two, seven lines would share at most
        // five labels and the set would be smaller than the list.
        const int decimals = ChartTicks::decimals(grid.step, 2);
        QStringList shown;
        for (int k = 0; k <= grid.cells; ++k)
            shown << QString::number(grid.top - k * grid.step, 'f', decimals);
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        // Each label is its line's value exactly.
        for (int k = 0; k <= grid.cells; ++k)
            QVERIFY(std::abs(shown.at(k).toDouble() - (grid.top - k * grid.step)) < grid.step * 1e-6);
        // Rows without expected labels are held to the general rules above only.
        if (!labels.isEmpty())
            QCOMPARE(shown, labels);
    }

    void noGridWithoutAFiniteSpan_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
        QTest::newRow("infinite") << 0.0 << std::numeric_limits<double>::infinity();
        QTest::newRow("upside down") << 2.0 << 1.0;
    }
    // Zero cells is how the grid says there is none. Equal bounds are not such a case: the flat
    // rows above get six cells.
    void noGridWithoutAFiniteSpan() {
        QFETCH(double, low);
        QFETCH(double, high);
        QCOMPARE(ChartTicks::grid(low, high, 6, 0.01).cells, 0);
    }
};

ORBELUNE_TEST_MAIN(tst_ChartTicks)
#include "tst_chartticks.moc"
