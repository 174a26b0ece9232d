/*
 * Checks a line chart in two layers. The static geometry() and scene() turn a Content value into
 * points and drawable items, so most layout rules are tested on plain data without a widget. The
 * widget tests then fill a chart through its setters, read the result back with content(), and
 * follow the animation that setChartData() starts. The render tests wait for that animation to end
 * before drawing.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/Plotwane.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

namespace {

// Prices stay text, as the model holds them; the other fields keep their defaults.
QList<RichChangeChartModel> points(const QStringList &prices) {
    QList<RichChangeChartModel> items;
    for (const QString &price : prices) {
        RichChangeChartModel item;
        item.profitPrice = price;
        items.append(item);
    }
    return items;
}

// The asset-change page's layout: 200 points high, axis on the left.
Plotwane::Content assetLayout(float min, float max, const QList<float> &values) {
    // These margins leave a plot 375 - 55 - 30 = 290 wide and 200 - 40 - 30 = 130 high, with the
    // baseline at 200 - 30 = 170. The expected coordinates in the tables below follow from these
    // numbers. Fields not set here keep their defaults.
    Plotwane::Content content;
    content.size = QSizeF(375, 200);
    content.leftMargin = 55;
    content.rightMargin = 30;
    content.topMargin = 40;
    content.bottomMargin = 30;
    content.min = min;
    content.max = max;
    content.values = values;
    return content;
}

} // namespace

class tst_Plotwane : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A value stands (value - min) * scale above the baseline, where scale is plot height over max
    // - min. With bounds -20 and 50, 15 lies 35 * 130 / 70 = 65 above 170, at y 105. Points share
    // the width evenly, so three of them stand 145 apart.
    void valuesMapBetweenTheMarginsAndTheBaseline_data() {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::addColumn<qreal>("scale");
        // Plot 290 x 130 from (55, 40); baseline at 170.
        QTest::newRow("negative minimum on the baseline")
            << -20.f << 50.f << QList<float>{-20, 50, 15} << QList<QPointF>{{55, 170}, {200, 40}, {345, 105}}
            << 130.0 / 70;
        QTest::newRow("minimum 0") << 0.f << 65.f << QList<float>{0, 65} << QList<QPointF>{{55, 170}, {345, 40}} << 2.0;
        // An asset chart's minimum is usually positive: it stands on the baseline like any other.
        QTest::newRow("positive minimum on the baseline")
            << 80000.f << 120000.f << QList<float>{80000, 120000, 100000}
            << QList<QPointF>{{55, 170}, {200, 40}, {345, 105}} << 130.0 / 40000;
        // Equal bounds would divide by zero, so the scale falls back to 1. The value 0 is 5 below
        // the minimum and lands 5 under the baseline, at 175.
        QTest::newRow("equal bounds: scale 1")
            << 5.f << 5.f << QList<float>{0, 5} << QList<QPointF>{{55, 175}, {345, 170}} << 1.0;
        // The minimum starts at the largest float and the maximum at the lowest, an inverted pair.
        // Scale 0 keeps the points on the baseline instead of sending them to extreme coordinates.
        QTest::newRow("bounds never set: on the baseline")
            << std::numeric_limits<float>::max() << -std::numeric_limits<float>::max() << QList<float>{3, 8}
            << QList<QPointF>{{55, 170}, {345, 170}} << 0.0;
        QTest::newRow("one point at the right end")
            << 0.f << 65.f << QList<float>{65} << QList<QPointF>{{345, 40}} << 2.0;
        // The NaN is dropped before the points are spread: the two left over span the full width,
        // with no gap where it stood.
        QTest::newRow("non-finite values left out")
            << 0.f << 65.f << QList<float>{0, float(qQNaN()), 65} << QList<QPointF>{{55, 170}, {345, 40}} << 2.0;
        QTest::newRow("no points") << 0.f << 65.f << QList<float>{} << QList<QPointF>{} << 2.0;
    }
    void valuesMapBetweenTheMarginsAndTheBaseline() {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(QList<float>, values);
        QFETCH(QList<QPointF>, expected);
        QFETCH(qreal, scale);
        const Plotwane::Geometry geometry = Plotwane::geometry(assetLayout(min, max, values));
        QCOMPARE(geometry.axisWidth, 290.0);
        QCOMPARE(geometry.axisHeight, 130.0);
        QCOMPARE(geometry.baseline, 170.0);
        QVERIFY(qAbs(geometry.scale - scale) < 1e-9);
        // The sizes must match before the loop indexes both lists; a failed QCOMPARE returns from
        // the test here.
        QCOMPARE(geometry.points.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2((geometry.points[i] - expected[i]).manhattanLength() < 1e-3, qPrintable(QString::number(i)));
    }

    void dotsMarkTheEnds_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QList<QRectF>>("dots");
        QTest::newRow("one point: the small dot alone") << QList<float>{65} << QList<QRectF>{{341, 36, 8, 8}};
        // Squares are centred on their points: the one of side 8 around (55, 170) starts at (51,
        // 166). The last point gets two, a 16 wide one and then an 8 wide one, and the order
        // matters because the later item is compared by index.
        QTest::newRow("two points: small first, large last")
            << QList<float>{0, 65} << QList<QRectF>{{51, 166, 8, 8}, {337, 32, 16, 16}, {341, 36, 8, 8}};
        QTest::newRow("none") << QList<float>{} << QList<QRectF>{};
    }
    void dotsMarkTheEnds() {
        QFETCH(QList<float>, values);
        QFETCH(QList<QRectF>, dots);
        const QList<ChartRect> rects = Plotwane::scene(assetLayout(0, 65, values)).all<ChartRect>();
        QCOMPARE(rects.size(), dots.size());
        for (int i = 0; i < dots.size(); ++i)
            QCOMPARE(rects[i].rect, dots[i]);
    }

    void captionsStandOnTheirGridLevels_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<int>("alignment");
        // Each caption is 14 high and its bottom edge touches its level: 26 + 14 = 40 is the
        // plot's top, 156 + 14 = 170 the baseline. Three captions make two gaps of 65. On the left
        // they end at 50, short of the axis at 55.
        QTest::newRow("left") << 0 << QStringList{"120", "60", "0"}
                              << QList<QRectF>{{0, 26, 50, 14}, {0, 91, 50, 14}, {0, 156, 50, 14}}
                              << int(Qt::AlignRight);
        QTest::newRow("right") << 1 << QStringList{"30%", "0%"} << QList<QRectF>{{355, 26, 25, 14}, {355, 156, 25, 14}}
                               << int(Qt::AlignLeft);
        // One caption leaves no gap to divide the height by, so it takes the top level.
        QTest::newRow("a lone caption at the top")
            << 0 << QStringList{"100"} << QList<QRectF>{{0, 26, 50, 14}} << int(Qt::AlignRight);
    }
    void captionsStandOnTheirGridLevels() {
        QFETCH(int, position);
        QFETCH(QStringList, titles);
        QFETCH(QList<QRectF>, rects);
        QFETCH(int, alignment);
        Plotwane::Content content = assetLayout(0, 120, {0, 60});
        content.yAxisPostion = position;
        content.yAxisTitles = titles;
        const QList<ChartText> texts = Plotwane::scene(content).all<ChartText>();
        QCOMPARE(texts.size(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(texts[i].text, titles[i]);
            QCOMPARE(texts[i].rect, rects[i]);
            QCOMPARE(int(texts[i].alignment), alignment);
        }
        // The y axis stands on the labelled side.
        const ChartLine axis = Plotwane::scene(content).all<ChartLine>().first();
        // Relies on the axis being the first line in the scene; 345 is the right end of the plot,
        // 55 + 290.
        QCOMPARE(axis.points.first().x(), position ? 345.0 : 55.0);
    }

    void aLaterMinimumReplacesAnEarlierOne() {
        Plotwane chart(QRect(0, 0, 375, 200));
        chart.setMax(50);
        chart.setMin(-20);
        chart.setMin(0);
        chart.setChartData(points({"0"}));
        // The value equals the minimum set last, so it must stand on the baseline, which is at 200
        // with the default margins.
        QCOMPARE(Plotwane::geometry(chart.content()).points.first().y(), 200.0);
    }

    void newDataReplaceTheLineAndRiseFromTheAxis() {
        Plotwane chart(QRect(0, 0, 375, 200));
        chart.setMax(100);
        chart.setMin(0);
        chart.setChartData(points({"10", "20", "30"}));
        QVERIFY(chart.isAnimating());
        // Read before the event loop runs again, so the animation has not yet moved on from its
        // start.
        QCOMPARE(chart.content().progress, 0.0);
        // At the start the line lies on the x axis.
        const ChartLine start = Plotwane::scene(chart.content()).all<ChartLine>().last();
        for (const QPointF &point : start.points)
            QCOMPARE(point.y(), 200.0);
        // Comes while the first animation may still be running. The values must be replaced at
        // once, not appended, and the finished line must have 2 points rather than 5.
        chart.setChartData(points({"50", "60"}));
        QCOMPARE(chart.content().values, QList<float>({50, 60}));
        WAIT_VERIFY(!chart.isAnimating());
        QCOMPARE(chart.content().progress, 1.0);
        QCOMPARE(Plotwane::scene(chart.content()).all<ChartLine>().last().points.size(), 2);
    }

    void rendersTheAssetAndExpectedReturnCharts() {
        Plotwane assets(QRect(0, 0, 375, 200));
        assets.setYAxisPostion(0);
        assets.setMax(120000);
        assets.setMin(80000);
        assets.setYAxisTitles({"120000", "100000", "80000"});
        assets.setLeftMargin(55);
        assets.setRightMargin(30);
        assets.setTopMargin(40);
        assets.setBottomMargin(30);
        assets.setAxisColor(Utils::getHexColor("dedede"));
        // Forty days of a rising wave, which stays between the bounds of 80000 and 120000 set
        // above.
        QStringList prices;
        for (int day = 0; day < 40; ++day)
            prices.append(QString::number(88000 + day * 650 + 3000 * qSin(day / 4.0), 'f', 2));
        assets.setChartData(points(prices));
        WAIT_VERIFY(!assets.isAnimating());
        QVERIFY(!ChartFixtures::render(assets, "Plotwane").isNull());

        QWidget row;
        row.resize(375, 250);
        row.setAutoFillBackground(true);
        QPalette dark = row.palette();
        dark.setColor(QPalette::Window, Utils::getHexColor("282d3e"));
        row.setPalette(dark);
        // Declared after its parent, so it is destroyed first and the row does not try to delete
        // an object on the stack. It leaves its background unfilled to let the row's dark colour
        // show through.
        Plotwane expected(QRect(0, 50, 375, 200), &row);
        expected.setAutoFillBackground(false);
        expected.setYAxisPostion(1);
        expected.setMax(30);
        expected.setMin(0);
        expected.setYAxisTitles({"30%", "21%", "0%"});
        expected.setLeftMargin(30);
        expected.setRightMargin(55);
        expected.setTopMargin(30);
        expected.setBottomMargin(30);
        expected.setChartData(points({"0", "21.55"}));
        WAIT_VERIFY(!expected.isAnimating());
        QVERIFY(!ChartFixtures::render(row, "Plotwane-expected").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_Plotwane)
#include "tst_plotwane.moc"
