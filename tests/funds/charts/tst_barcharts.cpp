/*
 * Checks the stock, bond and other split, the geometry of the two bar charts, and what their
 * widgets keep, speak and paint. Numbers and layout are tested through static functions that
 * return plain values or a scene of lines and texts, so they need no painting. The widget tests
 * load data first and then read the content, the accessible description or a rendered image. Where
 * an animation could still be running, they wait for it before going on.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/BarChartHorizontal.h"
#include "funds/charts/BarChartView.h"
#include "funds/charts/ChartStyle.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

namespace {

// Builds one report per pair, stock share first and bond share second, both as text. Dates step by
// quarter from the index: 0 gives 2015-03-30 and 1 gives 2015-06-30. Pass at most four pairs,
// since a fifth would get month 15.
QList<FundAssetInfo> reports(const QList<QPair<QString, QString>> &shares) {
    QList<FundAssetInfo> items;
    for (int i = 0; i < shares.size(); ++i) {
        FundAssetInfo item;
        item.SIPCTNV = shares[i].first;
        item.BCTNV = shares[i].second;
        item.ENDDATE = QStringLiteral("2015-%1-30").arg(3 * (i + 1), 2, 10, QLatin1Char('0'));
        items.append(item);
    }
    return items;
}

} // namespace

class tst_BarCharts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before any chart is made, as the app does: a chart read before it is known reads as a plain widget.
    void initTestCase() { Accessibility::install(); }

    // Stocks take their share first, bonds get what is left up to 100, and other is the remainder.
    // With 70 and 40, stocks leave 30, so bonds are cut to 30 and other is 0. With 120, stocks are
    // cut to 100 and nothing is left.
    void sharesStackToAHundredAndOtherIsNeverNegative_data() {
        QTest::addColumn<float>("stocks");
        QTest::addColumn<float>("bonds");
        QTest::addColumn<float>("other");
        QTest::addColumn<float>("otherAndBonds");
        QTest::addColumn<QList<float>>("shares"); // stocks, bonds, other
        QTest::newRow("60 and 30") << 60.f << 30.f << 10.f << 40.f << QList<float>{60, 30, 10};
        QTest::newRow("shares absent") << 0.f << 0.f << 100.f << 100.f << QList<float>{0, 0, 100};
        QTest::newRow("leveraged bonds: no negative other") << 70.f << 40.f << 0.f << 30.f << QList<float>{70, 30, 0};
        QTest::newRow("stocks above 100") << 120.f << 0.f << 0.f << 0.f << QList<float>{100, 0, 0};
        QTest::newRow("not finite reads 0") << float(qInf()) << 20.f << 80.f << 100.f << QList<float>{0, 20, 80};
    }
    void sharesStackToAHundredAndOtherIsNeverNegative() {
        QFETCH(float, stocks);
        QFETCH(float, bonds);
        QFETCH(float, other);
        QFETCH(float, otherAndBonds);
        QFETCH(QList<float>, shares);
        const AssetSplit split = AssetSplit::fromShares(stocks, bonds);
        QCOMPARE(split.other, other);
        QCOMPARE(split.otherAndBonds, otherAndBonds);
        QCOMPARE(split.whole, 100.f);
        QCOMPARE(QList<float>({split.stockShare(), split.bondShare(), split.otherShare()}), shares);
        QVERIFY(split.otherShare() >= 0);
    }

    // Four bars at width 375 are expected 75 apart, each 37.5 wide, so the gap between neighbours
    // equals a bar's width.
    void barsSpreadOverTheAxis() {
        BarChartView::Content content;
        for (int i = 0; i < 4; ++i) {
            content.bars.append(AssetSplit::fromShares(60, 30));
            content.dates.append(QStringLiteral("Q%1").arg(i + 1));
        }
        content.viewHeight = 320;
        const ChartScene scene = BarChartView::scene(content, 375);
        QList<qreal> centres;
        for (const ChartLine &line : scene.all<ChartLine>()) {
            // Width tells the bars from the thin axis lines. The stacked parts of one bar share an
            // x, so each centre is kept once.
            if (line.width > 1) {
                QCOMPARE(line.width, 37.5);
                if (!centres.contains(line.points.first().x()))
                    centres.append(line.points.first().x());
            }
        }
        QCOMPARE(centres, QList<qreal>({92.5, 167.5, 242.5, 317.5}));
        const QStringList texts = scene.texts();
        // Each share is labelled on each bar, so four equal bars give every percentage four times.
        QCOMPARE(texts.count("60.00%"), 4);
        QCOMPARE(texts.count("30.00%"), 4);
        QCOMPARE(texts.count("10.00%"), 4);
        for (const char *caption : {"股票型基金", "债券型基金", "其他", "50%", "100%", "Q1", "Q4"})
            QVERIFY2(texts.contains(caption), caption);
    }

    void theLatestReportsReplaceTheFirst() {
        BarChartView chart(QRect(0, 0, 375, 320));
        chart.setDataArray(reports({{"60", "30"}, {"55", "35"}}));
        chart.setDataArray(reports({{"80", "10"}}));
        QCOMPARE(chart.content().bars.size(), 1);
        QCOMPARE(chart.content().bars.first().stockShare(), 80.f);
        // An empty list has to clear the earlier bar too, or old shares would stay on screen.
        chart.setDataArray({});
        QVERIFY(chart.content().bars.isEmpty());
        // Without data: legend, axes and marks only.
        QCOMPARE(BarChartView::scene(chart.content(), 375).all<ChartLine>().size(), 2);
    }

    // The length is the fraction of the screen width less 166: 0.5 * (320 - 166) = 77 and 0.35 *
    // (375 - 166) = 73.15. Text that is empty or too large for a double gives no bar.
    void horizontalBarLength_data() {
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<qreal>("length");
        QTest::newRow("half on 320") << "0.5" << 320.0 << 77.0;
        QTest::newRow("35% on 375") << "0.35" << 375.0 << 73.15;
        QTest::newRow("empty") << "" << 375.0 << 0.0;
        QTest::newRow("overflowing") << "1e999" << 375.0 << 0.0;
    }
    void horizontalBarLength() {
        QFETCH(QString, fraction);
        QFETCH(qreal, screenWidth);
        QFETCH(qreal, length);
        QVERIFY(qAbs(BarChartHorizontal::barLength(fraction, screenWidth) - length) < 1e-4);
    }

    void aSecondLoadRedrawsTheBar() {
        BarChartHorizontal bar(QRect(0, 0, 200, 8));
        bar.loadDataWihtColor(Utils::getHexColor("53a3ed"), "0.2");
        bar.loadDataWihtColor(Utils::getHexColor("53a3ed"), "0.6");
        // The text is the latest one at once, before the animation has ended.
        QCOMPARE(bar.percentStr(), QStringLiteral("0.6"));
        WAIT_VERIFY(!bar.isAnimating());
        const QList<ChartLine> lines =
            BarChartHorizontal::scene(Utils::getHexColor("53a3ed"), BarChartHorizontal::barLength("0.6", 375), 8, 1)
                .all<ChartLine>();
        QCOMPARE(lines.size(), 1);
        // The bar is one thick line: at height 8 it runs along y = 4 with width 8, which fills the
        // height. Its end is at 0.6 * 209 = 125.4.
        QCOMPARE(lines.first().points.first(), QPointF(0, 4));
        QVERIFY(qAbs(lines.first().points.last().x() - 0.6 * 209) < 1e-4);
        QCOMPARE(lines.first().width, 8.0);
    }

    // A screen reader hears each bar's label with its value; a chart with nothing loaded says so.
    void barsAreDescribedInWords() {
        BarChartView chart(QRect(0, 0, 375, 360));
        QCOMPARE(ChartFixtures::heard(chart).description, QStringLiteral("暂无数据"));
        chart.setDataArray(reports({{"60", "30"}, {"70", "40"}}));
        const ChartFixtures::Heard read = ChartFixtures::heard(chart);
        QCOMPARE(read.role, QAccessible::Chart);
        QCOMPARE(read.name, QStringLiteral("资产配置"));
        // The second report was loaded as 70 and 40, but the words give the capped shares, as the
        // drawing does. They are read without waiting, so the description must not depend on the
        // animation.
        QCOMPARE(read.description, QStringLiteral("2015-03-30：股票型基金 60.00%，债券型基金 30.00%，其他 10.00%；"
                                                  "2015-06-30：股票型基金 70.00%，债券型基金 30.00%，其他 0.00%"));

        BarChartHorizontal bar(QRect(0, 0, 200, 8));
        QCOMPARE(ChartFixtures::heard(bar).description, QStringLiteral("暂无数据"));
        bar.loadDataWihtColor(Utils::getHexColor("53a3ed"), "0.3512");
        QCOMPARE(ChartFixtures::heard(bar).description, QStringLiteral("35.12%"));
    }

    void rendersBothBars() {
        BarChartView chart(QRect(0, 0, 375, 360));
        chart.setDataArray(reports({{"62.31", "21.5"}, {"58.02", "30.11"}, {"71.4", "12.9"}, {"66", "25"}}));
        WAIT_VERIFY(!chart.isAnimating());
        QVERIFY(!ChartFixtures::render(chart, "BarChartView").isNull());

        // The row must be declared before the bar: locals are destroyed in reverse, so the bar
        // leaves its parent first. Otherwise the row would delete a child that lives on the stack.
        QWidget row;
        row.resize(375, 30);
        BarChartHorizontal bar(QRect(94, 11, 209, 8), &row);
        bar.loadDataWihtColor(Utils::getHexColor("53a3ed"), "0.35");
        // Rendering earlier would catch the bar partway through its animation.
        WAIT_VERIFY(!bar.isAnimating());
        QVERIFY(!ChartFixtures::render(row, "BarChartHorizontal").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_BarCharts)
#include "tst_barcharts.moc"
