/*
 * Tests the filled trend charts by computing their drawing as data and inspecting it. A OneLine
 * source answers a chart's questions, read() collects the answers into a content object, and
 * FilledTrendChart::scene() turns that into texts, lines and shapes whose positions and colours
 * are compared. Margins and the value bubble are also tested by direct calls, without a widget.
 * The two kinds, Plus and Profit, share this path but differ in label decimals, dashed lines and
 * how they treat missing data. A few tests also render the widgets or read their spoken
 * description.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendChartProfitViews.h"
#include "funds/charts/TrendChartViewsPlus.h"
#include "platform/Fonts.h"
#include "tests/support/TestSetup.h"

namespace {

// The baseline is 45 above the bottom of a chart 340 high, at y = 295, and the plot reaches 270 up
// from it to y = 25. Six grid cells are therefore 45 high each.
const qreal OriginY = 340 - 45;
const qreal PlotTop = OriginY - 270;

// One blue line with empty legend texts, as the cash-account and held-fund screens answer.
template <class Chart> class OneLine : public TrendChartDataSource<Chart> {
public:
    // Both lists are public so that a test can change them after the source is set. They may
    // differ in length: several tests give two captions, for the first and last day, whatever the
    // number of values.
    QStringList values;
    QStringList captions;

    int numberOfLineInTrendChartView(Chart *) override { return 1; }
    QColor colorForTrendChartViewAtIndex(Chart *, int) override { return Utils::getHexColor("53a3ed"); }
    QString titleForTrendChartViewAtIndex(Chart *, int) override { return {}; }
    int numberOfSubScriptForTrendChartView(Chart *) override { return int(captions.size()); }
    QString subScriptForTrendChartViewAtIndex(Chart *, int index) override { return captions.value(index); }
    QString titleValueForTrendChartViewAtIndex(Chart *, int) override { return {}; }
    QStringList arrayForTrendChartViewAtIndex(Chart *, int) override { return values; }
};

// Axis labels are recognised by a left edge at exactly 20, which tells them from captions, the
// first of which starts at 15. They keep the scene's order, from the top line down.
QStringList axisLabels(const ChartScene &scene) {
    QStringList labels;
    for (const ChartText &text : scene.all<ChartText>()) {
        if (text.rect.left() == 20)
            labels.append(text.text);
    }
    return labels;
}

int dashedLines(const ChartScene &scene) {
    int count = 0;
    for (const ChartLine &line : scene.all<ChartLine>())
        count += line.dashed ? 1 : 0;
    return count;
}

} // namespace

class tst_FilledTrendCharts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The values must lie strictly between margins six steps apart. For 2 to 7, a step of 1 covers
    // only 6, so whole-number lines from 1 to 7 or from 2 to 8 would touch a value; a step of 2
    // gives -2 to 10. For 0 to 123 the step is 25, from -25 to 125.
    void marginsLieOnARoundStep_data() {
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<float>("minValue");
        QTest::addColumn<int>("decimals");
        const int plus = int(FilledTrendChart::Kind::Plus);
        const int profit = int(FilledTrendChart::Kind::Profit);
        QTest::newRow("held money fund's yield") << 1.7189f << 1.7011f << profit << 1.725f << 1.695f << 3;
        // The step here is 0.05, yet three decimals are expected: Plus shows at least three, while
        // Profit makes do with two, as in the "span 5" row.
        QTest::newRow("cash yields") << 2.58f << 2.31f << plus << 2.60f << 2.30f << 3;
        QTest::newRow("span 5") << 7.f << 2.f << profit << 10.f << -2.f << 2;
        QTest::newRow("span 123") << 123.f << 0.f << profit << 125.f << -25.f << 2;
        QTest::newRow("flat") << 3.f << 3.f << profit << 3.015f << 2.985f << 3;
    }
    void marginsLieOnARoundStep() {
        QFETCH(float, maximum);
        QFETCH(float, minimum);
        QFETCH(int, kind);
        QFETCH(float, maxValue);
        QFETCH(float, minValue);
        QFETCH(int, decimals);
        const FilledTrendChart::Margins margins =
            FilledTrendChart::margins(maximum, minimum, FilledTrendChart::Kind(kind));
        QVERIFY(qFuzzyCompare(margins.maxValue, maxValue));
        QVERIFY(qFuzzyCompare(margins.minValue, minValue));
        // Six cells lie between the margins, so for the held money fund the step is 0.03 / 6 =
        // 0.005.
        QVERIFY(qFuzzyCompare(margins.step, (maxValue - minValue) / 6));
        QCOMPARE(margins.decimals, decimals);
    }

    void sevenYieldsLabelTheAxisWithThreeDecimals() {
        OneLine<TrendChartViewsPlus> source;
        source.values = {"2.31", "2.40", "2.58", "2.52", "2.47", "2.44", "2.50"};
        source.captions = {"03-25", "03-26", "03-27", "03-28", "03-29", "03-30", "03-31"};
        TrendChartViewsPlus chart(QRect(0, 0, 375, 340));
        chart.setDataSource(&source);
        // The scene is computed from what read() returns, so positions can be checked without
        // painting.
        const ChartScene scene = FilledTrendChart::scene(FilledTrendChart::Kind::Plus, chart.read(), OriginY, 375);
        QCOMPARE(axisLabels(scene), QStringList({"2.600", "2.550", "2.500", "2.450", "2.400", "2.350", "2.300"}));
        QCOMPARE(dashedLines(scene), 5);
        // Every caption: the first left, the last right, the others centred under their points.
        const QList<ChartText> texts = scene.all<ChartText>();
        for (const ChartText &text : texts) {
            if (text.text == "03-25")
                QCOMPARE(text.rect, QRectF(15, OriginY + 10, 57.5, 15));
            // Seven points share 375 - 2 * 15 = 345, so they stand 57.5 apart. Point 3 is at x =
            // 187.5, and its caption starts half a width to the left, at 158.75.
            if (text.text == "03-28")
                QCOMPARE(text.rect, QRectF(15 + 3 * 57.5 - 57.5 / 2, OriginY + 10, 57.5, 15));
            if (text.text == "03-31")
                QCOMPARE(int(text.alignment), int(Qt::AlignRight));
        }
        // The largest value touches nothing: it lies below the top line.
        ChartLine line;
        // The value line is found by the colour OneLine answers. If there were none, line would
        // stay empty and the size check below would fail.
        for (const ChartLine &candidate : scene.all<ChartLine>()) {
            if (candidate.color == Utils::getHexColor("53a3ed"))
                line = candidate;
        }
        QCOMPARE(line.points.size(), 7);
        // 2.58 lies 0.02 below the top margin of 2.60, and the margins are 0.30 apart: 0.02 / 0.30
        // * 270 = 18, so the point is at y = 43.
        QVERIFY(qAbs(line.points[2].y() - (PlotTop + 0.02 / 0.30 * 270)) < 1e-3);
        QCOMPARE(line.points[6].x(), 15.0 + 345);
    }

    // No data source is set here, and read() still has to give content that can be drawn. The Plus
    // kind then shows the grid of a flat line at zero, without an area or a bubble.
    void withoutDataTheAxisReadsAroundZero() {
        TrendChartViewsPlus chart(QRect(0, 0, 375, 340));
        const ChartScene scene = FilledTrendChart::scene(FilledTrendChart::Kind::Plus, chart.read(), OriginY, 375);
        QCOMPARE(axisLabels(scene), QStringList({"0.015", "0.010", "0.005", "0.000", "-0.005", "-0.010", "-0.015"}));
        QCOMPARE(dashedLines(scene), 5);
        QVERIFY(scene.all<ChartShape>().isEmpty());
    }

    void aHeldFundNeedsTwoValues_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("areas");
        QTest::newRow("none") << QStringList{} << 0 << 0;
        QTest::newRow("one") << QStringList{"1.5"} << 0 << 0;
        QTest::newRow("two") << QStringList{"1.5", "-0.4"} << 7 << 2; // the area and the bubble
        QTest::newRow("flat") << QStringList{"2", "2", "2"} << 7 << 2;
    }
    // Below two values the Profit kind leaves out the axis and the captions as well, unlike the
    // Plus kind, which keeps its axis without data. It draws no dashed lines in either case.
    void aHeldFundNeedsTwoValues() {
        QFETCH(QStringList, values);
        QFETCH(int, labels);
        QFETCH(int, areas);
        OneLine<TrendChartProfitViews> source;
        source.values = values;
        source.captions = {"2016-01-04", "2016-03-31"};
        TrendChartProfitViews chart(QRect(0, 0, 375, 340));
        chart.setDataSource(&source);
        const ChartScene scene = FilledTrendChart::scene(FilledTrendChart::Kind::Profit, chart.read(), OriginY, 375);
        QCOMPARE(axisLabels(scene).size(), labels);
        QCOMPARE(scene.all<ChartShape>().size(), areas);
        QCOMPARE(dashedLines(scene), 0);
        QCOMPARE(scene.texts().contains("2016-03-31"), labels > 0);
        // Only the flat row has three values. Its margins are 1.985 and 2.015, so 2 lies 0.015 /
        // 0.03 * 270 = 135 below the top, at y = 160. The check relies on the value line being the
        // last line in the scene.
        if (values.size() == 3) {
            // Equal values lie in the middle of the plot.
            const ChartLine line = scene.all<ChartLine>().last();
            QVERIFY(qAbs(line.points.first().y() - (PlotTop + 135)) < 1e-3);
            QCOMPARE(axisLabels(scene).first(), QStringLiteral("2.015"));
        }
    }

    // Fed its data source, a held fund's chart says the line it draws, and nothing of one it does not draw.
    void aHeldFundsChartSaysWhatItDraws_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << QStringList{} << "暂无数据";
        QTest::newRow("one value, no line") << QStringList{"1.5"} << "暂无数据";
        // The change is last minus first, 30.44 - 1.5 = 28.94, and carries a plus sign. Lowest and
        // highest come from the whole list, and the numbers are written with two decimals.
        QTest::newRow("a line") << QStringList{"1.5", "-0.4", "30.44"}
                                << "2016-01-04至2016-03-31，起始1.50，最新30.44，变化+28.94，最高30.44，最低-0.40";
    }
    void aHeldFundsChartSaysWhatItDraws() {
        QFETCH(QStringList, values);
        QFETCH(QString, said);
        OneLine<TrendChartProfitViews> source;
        source.values = values;
        source.captions = {"2016-01-04", "2016-03-31"};
        TrendChartProfitViews chart(QRect(0, 0, 375, 340));
        chart.setDataSource(&source);
        // The description is read right after the source is set, without a drawing pass in
        // between.
        QCOMPARE(chart.accessibleDescription(), said);
    }

    void bubbleStandsAboveUnlessNearTheTop_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("above");
        // With the plot's top at 100, a point at 127 leaves exactly the bubble's height of 27
        // above it, which is still enough; at 126.5 the bubble flips below. The Plus kind keeps
        // the value's four decimals, the Profit kind rounds to two.
        QTest::newRow("27 below the top: above")
            << int(FilledTrendChart::Kind::Plus) << QPointF(360, 127) << 2.4561f << "2.4561" << true;
        QTest::newRow("closer: below") << int(FilledTrendChart::Kind::Plus) << QPointF(360, 126.5) << 2.4561f
                                       << "2.4561" << false;
        QTest::newRow("held fund, two decimals")
            << int(FilledTrendChart::Kind::Profit) << QPointF(360, 250) << -1234.567f << "-1234.57" << true;
    }
    void bubbleStandsAboveUnlessNearTheTop() {
        QFETCH(int, kind);
        QFETCH(QPointF, last);
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(bool, above);
        const FilledTrendChart::Bubble bubble =
            FilledTrendChart::bubble(last, value, 100, FilledTrendChart::Kind(kind));
        QCOMPARE(bubble.text, text);
        QCOMPARE(bubble.above, above);
        // The expected width is measured with the same font instead of being written down, since
        // text widths depend on the installed fonts. Padding adds 10, and 50 is the minimum.
        const qreal width = std::max(Utils::widthForText(text, 27, Fonts::system(10)) + 10, 50.0);
        QCOMPARE(bubble.frame.right(), last.x());
        QCOMPARE(bubble.frame.width(), width);
        QCOMPARE(bubble.frame.height(), 27.0);
        // The gap to the point is 6 on either side: above, 27 + 6 = 33 up from it to the frame's
        // top; below, 6 down.
        QCOMPARE(bubble.frame.top(), above ? last.y() - 33 : last.y() + 6);
        // The label takes 20 of the frame's 27 in height. The remaining 7 lie on the side facing
        // the point, so the label moves down by 7 when the bubble is below.
        QCOMPARE(bubble.label, QRectF(0, above ? 0 : 7, width, 20));
    }

    void aShortValueStillGetsAFiftyPointBubble() {
        QCOMPARE(FilledTrendChart::bubble(QPointF(100, 200), 1, 0, FilledTrendChart::Kind::Profit).frame.width(), 50.0);
    }

    void heldFundBubbleIsColouredByItsSign() {
        OneLine<TrendChartProfitViews> source;
        TrendChartProfitViews chart(QRect(0, 0, 375, 340));
        // The source is still empty when it is set and gets its values afterwards, so read() has
        // to fetch them. The bubble is taken to be the last shape in the scene.
        chart.setDataSource(&source);
        source.values = {"0", "3.2"};
        QCOMPARE(FilledTrendChart::scene(FilledTrendChart::Kind::Profit, chart.read(), OriginY, 375)
                     .all<ChartShape>()
                     .last()
                     .fill,
                 Utils::getHexColor("ef443b"));
        // The next pass reads the data source anew.
        source.values = {"0", "-3.2"};
        QCOMPARE(FilledTrendChart::scene(FilledTrendChart::Kind::Profit, chart.read(), OriginY, 375)
                     .all<ChartShape>()
                     .last()
                     .fill,
                 Utils::getHexColor("3fae30"));
    }

    // The held money fund's seven-day yield moves in thousandths: its grid labels say so, each line its own.
    void aMoneyFundsYieldNeverRepeatsALabel() {
        OneLine<TrendChartProfitViews> source;
        source.values = {"1.7011", "1.7093", "1.7102", "1.7189", "1.7150"};
        TrendChartProfitViews chart(QRect(0, 0, 375, 340));
        chart.setDataSource(&source);
        const QStringList labels =
            axisLabels(FilledTrendChart::scene(FilledTrendChart::Kind::Profit, chart.read(), OriginY, 375));
        QCOMPARE(labels, QStringList({"1.725", "1.720", "1.715", "1.710", "1.705", "1.700", "1.695"}));
        QVERIFY(!ChartFixtures::render(chart, "TrendChartProfitViews-money").isNull());
    }

    void legendCanBeHidden() {
        OneLine<TrendChartViewsPlus> source;
        // Seven equal values keep the chart simple; what matters here is the hasTitle flag, which
        // is switched on a copy of the content so that both scenes come from the same data.
        source.values = QStringList(7, "1");
        TrendChartViewsPlus chart(QRect(0, 0, 375, 340));
        chart.setDataSource(&source);
        FilledTrendChart::Content content = chart.read();
        const qreal legendTop = PlotTop - 41;
        // Legend texts are recognised by their top edge alone, 41 above the plot. One is counted
        // while the legend is on, although OneLine answers empty titles.
        const auto legendTexts = [&](const ChartScene &scene) {
            int count = 0;
            for (const ChartText &text : scene.all<ChartText>())
                count += text.rect.top() == legendTop ? 1 : 0;
            return count;
        };
        QCOMPARE(legendTexts(FilledTrendChart::scene(FilledTrendChart::Kind::Plus, content, OriginY, 375)), 1);
        content.hasTitle = false;
        QCOMPARE(legendTexts(FilledTrendChart::scene(FilledTrendChart::Kind::Plus, content, OriginY, 375)), 0);
    }

    void rendersTheCashAccountAndHeldFundCharts() {
        OneLine<TrendChartViewsPlus> yields;
        yields.values = {"2.31", "2.40", "2.58", "2.52", "2.47", "2.44", "2.50"};
        yields.captions = {"03-25", "03-26", "03-27", "03-28", "03-29", "03-30", "03-31"};
        TrendChartViewsPlus plus(QRect(0, 0, 375, 340));
        plus.setDataSource(&yields);
        QVERIFY(!ChartFixtures::render(plus, "TrendChartViewsPlus").isNull());

        OneLine<TrendChartProfitViews> profits;
        // A wave on a rising slope: it climbs to about 190 on day 17, falls back to about 64 on
        // day 39 and ends near 298, so the line has both a peak and a dip.
        for (int day = 0; day < 60; ++day)
            profits.values.append(QString::number(120 * qSin(day / 9.0) + day * 4.5, 'f', 2));
        profits.captions = {"2016-01-04", "2016-03-31"};
        TrendChartProfitViews profit(QRect(0, 0, 375, 340));
        profit.setDataSource(&profits);
        QVERIFY(!ChartFixtures::render(profit, "TrendChartProfitViews").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_FilledTrendCharts)
#include "tst_filledtrendcharts.moc"
