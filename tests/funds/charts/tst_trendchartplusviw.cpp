/*
 * Checks the chart of a fund's estimated change during a trading day. The static valueRange() and
 * scene() are tested with a Content value and a fixed origin, and the tests pick items out of the
 * mixed scene by their position. The widget tests pass in minute records, read back the stored
 * values or the accessible description, and render one day. Indices stand for trading minutes, so
 * the midday break takes no room on the axis.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "tests/support/TestSetup.h"

namespace {

// The bottom of the plot. The plot is 180 high, so its middle line, where zero stands, is at 165.
const qreal OriginY = 255;

// The scene mixes axis labels with times and legend texts. The axis labels are recognised by their
// left edge at exactly -5, so moving that column would leave this list empty. Their order is that
// of the scene, from the top level down.
QList<ChartText> labelsOf(const ChartScene &scene) {
    QList<ChartText> labels;
    for (const ChartText &text : scene.all<ChartText>()) {
        if (text.rect.left() == -5)
            labels.append(text);
    }
    return labels;
}

} // namespace

class tst_TrendChartPlusViw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before any chart is made, as the app does: a chart read before it is known reads as a plain widget.
    void initTestCase() { Accessibility::install(); }

    void axisIsSymmetricAroundZero_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("range");
        QTest::addColumn<QStringList>("labels");
        // The range is twice the largest absolute value plus 0.1 on each side: 1.2 gives 2 * 1.3 =
        // 2.6, and a low of -1.5 gives 3.2. Without points the 0.1 alone remains, so the range is
        // 0.2 and never zero as a divisor.
        QTest::newRow("no points") << QList<float>{} << 0.2f
                                   << QStringList{"0.10%", "0.05%", "0.00%", "-0.05%", "-0.10%"};
        QTest::newRow("-0.8 to 1.2") << QList<float>{-0.8f, 0.3f, 1.2f} << 2.6f
                                     << QStringList{"1.30%", "0.65%", "0.00%", "-0.65%", "-1.30%"};
        QTest::newRow("falling day") << QList<float>{-0.2f, -1.5f} << 3.2f
                                     << QStringList{"1.60%", "0.80%", "0.00%", "-0.80%", "-1.60%"};
        // Infinity and NaN are skipped, which leaves 0.4 and a range of 2 * 0.5.
        QTest::newRow("not finite ignored") << QList<float>{float(qInf()), 0.4f, float(qQNaN())} << 1.0f
                                            << QStringList{"0.50%", "0.25%", "0.00%", "-0.25%", "-0.50%"};
    }
    void axisIsSymmetricAroundZero() {
        QFETCH(QList<float>, values);
        QFETCH(float, range);
        QFETCH(QStringList, labels);
        // The range is checked by itself first, then through the labels that the scene derives
        // from the same values.
        QVERIFY(qFuzzyCompare(TrendChartPlusViw::valueRange(values), range));
        TrendChartPlusViw::Content content;
        content.array1 = values;
        QStringList shown;
        for (const ChartText &label : labelsOf(TrendChartPlusViw::scene(content, OriginY, 375)))
            shown.append(label.text);
        QCOMPARE(shown, labels);
    }

    void minutesSpreadOverFourHoursAroundTheMiddleLine() {
        TrendChartPlusViw::Content content;
        content.array1 = {-0.8f, 0.3f, 1.2f};
        const ChartScene scene = TrendChartPlusViw::scene(content, OriginY, 375);
        // The value line comes last in the scene, after the axes and grid.
        const ChartLine line = scene.all<ChartLine>().last();
        QVERIFY(line.dashed);
        QCOMPARE(line.color, Utils::getHexColor("ef443d"));
        const qreal middle = OriginY - 90;
        // 240 trading minutes share a width of 295, starting at x 50. A value's height is its part
        // of the range times 180: 1.2 / 2.6 * 180 = 83.0769 above the middle, while -0.8 falls
        // below it.
        const qreal minute = 295.0 / 240;
        QCOMPARE(line.points.size(), 3);
        QVERIFY(qAbs(line.points[2].x() - (50 + 2 * minute)) < 1e-9);
        QVERIFY(qAbs(line.points[2].y() - (middle - 83.0769)) < 1e-3);
        QVERIFY(qAbs(line.points[0].y() - (middle + 0.8 / 2.6 * 180)) < 1e-3);
    }

    void timeAxisAndGrids() {
        // Empty content matters for the count below: the value line is dashed too and would be a
        // fourth.
        const ChartScene scene = TrendChartPlusViw::scene({}, OriginY, 375);
        const QStringList texts = scene.texts();
        // The end of the morning and the start of the afternoon share one mark, since no minutes
        // lie between them on this axis.
        for (const char *time : {"09:30", "10:30", "11:30/13:00", "14:00", "15:00"})
            QVERIFY2(texts.contains(time), time);
        int dashed = 0;
        for (const ChartLine &line : scene.all<ChartLine>())
            dashed += line.dashed ? 1 : 0;
        QCOMPARE(dashed, 3); // the vertical hour lines; no points, no line
        // Six solid lines and the three dashed ones.
        QCOMPARE(scene.all<ChartLine>().size(), 2 + 4 + 3);
    }

    void legendShowsTheEstimateColouredBySign_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("colors");
        QTest::newRow("rising") << "2016-03-31 14:02"
                                << "1.0234"
                                << "0.85"
                                << QStringList{"日期:", "2016-03-31 14:02", "估算净值:", "1.0234", "估算涨幅:", "0.85%"}
                                << QStringList{"333333", "333333", "333333", "ef1818", "333333", "ef1818"};
        // The rate takes its colour from its sign, but the value beside it stays red even on a
        // falling day. The rate is written with two decimals and gets no plus sign when it rises.
        QTest::newRow("falling rate") << "09:45"
                                      << "0.9921"
                                      << "-1.2"
                                      << QStringList{"日期:", "09:45", "估算净值:", "0.9921", "估算涨幅:", "-1.20%"}
                                      << QStringList{"333333", "333333", "333333", "ef1818", "333333", "19ac2a"};
        // An empty date adds no text, which makes five items instead of six, while the value and
        // rate show a placeholder in the neutral colour.
        QTest::newRow("no estimate yet") << ""
                                         << ""
                                         << "" << QStringList{"日期:", "估算净值:", "--", "估算涨幅:", "--"}
                                         << QStringList{"333333", "333333", "333333", "333333", "333333"};
    }
    void legendShowsTheEstimateColouredBySign() {
        QFETCH(QString, date);
        QFETCH(QString, value);
        QFETCH(QString, rate);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, colors);
        TrendChartPlusViw::Content content;
        content.date = date;
        content.currentValue = value;
        content.currentRate = rate;
        QList<ChartText> legend;
        for (const ChartText &text : TrendChartPlusViw::scene(content, OriginY, 375).all<ChartText>()) {
            // The legend is the row 31 above the plot's top, at y 44. Its items are told from the
            // other texts by that exact top edge.
            if (text.rect.top() == OriginY - 180 - 31)
                legend.append(text);
        }
        QCOMPARE(legend.size(), texts.size());
        for (int i = 0; i < legend.size(); ++i) {
            QCOMPARE(legend[i].text, texts[i]);
            QCOMPARE(legend[i].color, Utils::getHexColor(colors[i]));
        }
        // Centred on the screen; no squares, their lead-in kept.
        QVERIFY(qAbs((legend.first().rect.left() - 12.5) - (375 - legend.last().rect.right())) < 0.01);
    }

    // A screen reader hears the estimate the legend gives, then the line from 09:30 to its last minute, the midday
    // break left out; an estimate not yet come is left unsaid rather than read as 0.
    void estimateIsDescribedInWords_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QString>("heard");
        // Three points are minutes 0 to 2, hence 09:32. The change is last less first, 0.85 + 0.20
        // = 1.05. In the line's summary rises carry a plus sign, while the rate before it has
        // none.
        QTest::newRow("morning") << "0.85" << QList<float>{-0.2f, 0.9f, 0.85f}
                                 << "日期 2016-03-31 14:02，估算净值 1.0234，估算涨幅 0.85%；估算涨幅 09:30至09:32，"
                                    "起始-0.20%，最新+0.85%，变化+1.05%，最高+0.90%，最低-0.20%";
        // 151 points end at minute 150. The first 120 minutes reach 11:30 and the other 30 count
        // on from 13:00, which gives 13:30. The low is set in the morning, at minute 40, so the
        // lowest value is neither the first nor the last.
        QList<float> day(151, 0.1f);
        day[40] = -0.6f;
        day[150] = -0.3f;
        QTest::newRow("afternoon") << "-0.3" << day
                                   << "日期 2016-03-31 14:02，估算净值 1.0234，估算涨幅 -0.30%；估算涨幅 "
                                      "09:30至13:30，起始+0.10%，最新-0.30%，变化-0.40%，最高+0.10%，最低-0.60%";
        QTest::newRow("not yet come") << "" << QList<float>{} << "估算涨幅，暂无数据";
    }
    void estimateIsDescribedInWords() {
        QFETCH(QString, rate);
        QFETCH(QList<float>, values);
        QFETCH(QString, heard);
        TrendChartPlusViw chart(QRect(0, 0, 375, 300));
        QList<DetailEvalueInfo> items;
        for (const float value : values) {
            DetailEvalueInfo item;
            item.rate = QString::number(value);
            items.append(item);
        }
        chart.setDataArray(items);
        // An empty rate stands for an estimate that has not come: none of the three setters is
        // called and the chart keeps its initial state.
        if (!rate.isEmpty()) {
            chart.setDate("2016-03-31 14:02");
            chart.setCurrentValue("1.0234");
            chart.setCurrentRate(rate);
        }
        const ChartFixtures::Heard read = ChartFixtures::heard(chart);
        QCOMPARE(read.role, QAccessible::Chart);
        QCOMPARE(read.name, QStringLiteral("实时估值"));
        QCOMPARE(read.description, heard);
    }

    void latestDataReplacesTheLine() {
        TrendChartPlusViw chart(QRect(0, 0, 375, 300));
        QList<DetailEvalueInfo> items(10);
        chart.setDataArray(items);
        // If the second call added to the first there would be 13 values. The records have no rate
        // set, yet each still counts as a point.
        chart.setDataArray(items.mid(0, 3));
        QCOMPARE(chart.content().array1.size(), 3);
    }

    void rendersAnIntradayEstimate() {
        TrendChartPlusViw chart(QRect(0, 0, 375, 300));
        QList<DetailEvalueInfo> items;
        for (int minute = 0; minute <= 150; ++minute) {
            DetailEvalueInfo item;
            // A wave on a slow rise, with values on both sides of zero.
            item.rate = QString::number(0.6 * qSin(minute / 25.0) + minute * 0.004 - 0.2, 'f', 3);
            items.append(item);
        }
        chart.setDataArray(items);
        chart.setCurrentValue("1.0312");
        // Taken from the last record, so the legend agrees with the end of the line; 13:30 is
        // likewise the time of minute 150.
        chart.setCurrentRate(items.last().rate);
        chart.setDate("2016-03-31 13:30");
        QVERIFY(!ChartFixtures::render(chart, "TrendChartPlusViw").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_TrendChartPlusViw)
#include "tst_trendchartplusviw.moc"
