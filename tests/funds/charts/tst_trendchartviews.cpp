/*
 * Checks the chart that pulls its lines, titles and dates from a data source. A stub source named
 * Lines is filled, set on a TrendChartViews, and read() asks it for everything one drawing needs;
 * scene() then turns that answer into texts and lines to measure. The stub also keeps a log of the
 * date indexes asked for. Setting the source already makes the chart ask for its description, so
 * the log has to be cleared before the pass under test.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendChartViews.h"
#include "tests/support/TestSetup.h"

namespace {

const qreal OriginY = 255;

// Answers from fixed lines and records which dates were asked.
class Lines : public TrendChartViewsDataSource {
public:
    // The size of this list is the number of lines the chart is told about, so an empty entry
    // still counts as a line.
    QList<QStringList> values;
    QStringList titleValues;
    QStringList dates;
    QList<int> askedDates;

    int numberOfLineInTrendChartView(TrendChartViews *) override { return int(values.size()); }
    QColor colorForTrendChartViewAtIndex(TrendChartViews *, int index) override {
        return Utils::getHexColor(index == 0 ? "ef443d" : "53a3ed");
    }
    QString titleForTrendChartViewAtIndex(TrendChartViews *, int index) override {
        return index == 0 ? QStringLiteral("收益率") : QStringLiteral("沪深300");
    }
    int numberOfSubScriptForTrendChartView(TrendChartViews *) override { return int(dates.size()); }
    QString subScriptForTrendChartViewAtIndex(TrendChartViews *, int index) override {
        // Each request is logged in order, repeats included, before it is answered.
        askedDates.append(index);
        return dates.value(index);
    }
    QString titleValueForTrendChartViewAtIndex(TrendChartViews *, int index) override {
        // value() gives an empty string past the end, so a case may set fewer title values than
        // lines.
        return titleValues.value(index);
    }
    QStringList arrayForTrendChartViewAtIndex(TrendChartViews *, int index) override { return values.value(index); }
};

// Collects the scale labels, known by their left edge of -5, in the order they are drawn, which is
// from the top of the scale down.
QStringList labelsOf(const ChartScene &scene) {
    QStringList labels;
    for (const ChartText &text : scene.all<ChartText>()) {
        if (text.rect.left() == -5)
            labels.append(text.text);
    }
    return labels;
}

} // namespace

class tst_TrendChartViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void legendValuesCarryTheirSign_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("rise") << "12.5"
                              << "+12.50%"
                              << "ef1818";
        QTest::newRow("fall") << "-3"
                              << "-3.00%"
                              << "19ac2a";
        QTest::newRow("zero") << "0"
                              << "0.00%"
                              << "333333";
        // A value that already carries its sign and percent mark comes out the same, with neither
        // of them doubled.
        QTest::newRow("with percent sign") << "+88.46%"
                                           << "+88.46%"
                                           << "ef1818";
    }
    void legendValuesCarryTheirSign() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, color);
        // Declared before the chart, so the source is destroyed after the chart that was given its
        // address.
        Lines lines;
        lines.values = {{"1", "2"}};
        lines.titleValues = {value};
        TrendChartViews chart(QRect(0, 0, 375, 300));
        chart.setDataSource(&lines);
        const QList<ChartText> texts = TrendChartViews::scene(chart.read(), OriginY, 375).all<ChartText>();
        QCOMPARE(texts[0].text, QStringLiteral("收益率"));
        QCOMPARE(texts[1].text, text);
        QCOMPARE(texts[1].color, Utils::getHexColor(color));
        QCOMPARE(texts[1].rect.left(), texts[0].rect.right() + 2.5);
        QCOMPARE(texts[1].pixelSize, 11);
    }

    void fittingAndZeroLine_data() {
        QTest::addColumn<QList<QStringList>>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<qreal>("zeroY");
        // The span of 12 is widened to 13.5, which makes four cells of 3.375. The top label is
        // 10.125, shown as 10.13%, and one cell below zero puts the zero line at 255 - 45 = 210.
        QTest::newRow("10 and -2") << QList<QStringList>{{"10", "4"}, {"-2", "0"}}
                                   << QStringList{"10.13%", "6.75%", "3.38%", "0.00%", "-3.38%"} << OriginY - 45;
        // The values go from 0 to 25, yet the scale does not end at zero: three cells of 8.90
        // reach up to 26.70 and a fourth lies below.
        QTest::newRow("non-negative: a cell below zero")
            << QList<QStringList>{{"25", "3"}, {"1", "0"}}
            << QStringList{"26.70%", "17.80%", "8.90%", "0.00%", "-8.90%"} << OriginY - 45;
        // Here the cells are worth 5 and the top label is the highest value itself, with no room
        // added. Two cells lie below zero, so the zero line is at 255 - 90 = 165.
        QTest::newRow("two to one ends") << QList<QStringList>{{"10", "0"}, {"-5", "0"}}
                                         << QStringList{"10.00%", "5.00%", "0.00%", "-5.00%", "-10.00%"}
                                         << OriginY - 90;
    }
    void fittingAndZeroLine() {
        QFETCH(QList<QStringList>, values);
        QFETCH(QStringList, labels);
        QFETCH(qreal, zeroY);
        Lines lines;
        lines.values = values;
        lines.dates = {"01-04", "01-05"};
        TrendChartViews chart(QRect(0, 0, 375, 300));
        chart.setDataSource(&lines);
        // What one drawing pass asks, apart from what the chart asked to say what it shows.
        lines.askedDates.clear();
        const ChartScene scene = TrendChartViews::scene(chart.read(), OriginY, 375);
        QCOMPARE(labelsOf(scene), labels);
        // The second point of the second line is 0: it lies on the zero line.
        const ChartLine second = scene.all<ChartLine>().last();
        QVERIFY(qAbs(second.points.last().y() - zeroY) < 1e-3);
        // The last point lies at x = 355, the right end of the plot.
        QCOMPARE(second.points.last().x(), 50.0 + 375 - 70);
        // One pass asks for the first and the last date only, each once.
        QCOMPARE(lines.askedDates, QList<int>({0, 1}));
    }

    void whatIsDrawnForEachShapeOfData_data() {
        QTest::addColumn<bool>("withSource");
        QTest::addColumn<QList<QStringList>>("values");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QList<int>>("askedDates");
        QTest::addColumn<int>("lines");
        QTest::newRow("no data source") << false << QList<QStringList>{} << 0 << QList<int>{} << 0;
        QTest::newRow("no lines") << true << QList<QStringList>{} << 0 << QList<int>{} << 0;
        // An empty first line blanks the chart, although the second line has a value.
        QTest::newRow("line 0 empty") << true << QList<QStringList>{{}, {"1"}} << 0 << QList<int>{} << 0;
        QTest::newRow("all zero") << true << QList<QStringList>{{"0", "0"}, {"0", "0"}} << 0 << QList<int>{} << 0;
        // The index of the last date follows the number of points and not the three dates the
        // source holds, so a single point asks for date 0 twice.
        QTest::newRow("one value per line") << true << QList<QStringList>{{"3"}, {"-1"}} << 5 << QList<int>{0, 0} << 0;
        // The second line is still drawn with the two points it has, and the last date is the one
        // for the longer first line, index 2.
        QTest::newRow("short second line leaves a gap")
            << true << QList<QStringList>{{"1", "2", "3"}, {"1", "2"}} << 5 << QList<int>{0, 2} << 2;
    }
    void whatIsDrawnForEachShapeOfData() {
        QFETCH(bool, withSource);
        QFETCH(QList<QStringList>, values);
        QFETCH(int, labels);
        QFETCH(QList<int>, askedDates);
        QFETCH(int, lines);
        Lines source;
        source.values = values;
        source.dates = {"01-04", "01-05", "01-06"};
        TrendChartViews chart(QRect(0, 0, 375, 300));
        if (withSource)
            chart.setDataSource(&source);
        source.askedDates.clear();
        const ChartScene scene = TrendChartViews::scene(chart.read(), OriginY, 375);
        QCOMPARE(labelsOf(scene).size(), labels);
        QCOMPARE(source.askedDates, askedDates);
        QCOMPARE(scene.all<ChartLine>().size(), 6 + lines);
        // Fed its data source, the chart says what it draws.
        if (labels == 0)
            QCOMPARE(chart.accessibleDescription(), QString("暂无数据"));
        if (lines > 0)
            QVERIFY2(chart.accessibleDescription().contains("最新"), qPrintable(chart.accessibleDescription()));
    }

    void everyPassReadsTheDataSourceAnew() {
        Lines lines;
        lines.values = {{"1", "2"}, {"0", "1"}};
        TrendChartViews chart(QRect(0, 0, 375, 300));
        chart.setDataSource(&lines);
        const ChartScene first = TrendChartViews::scene(chart.read(), OriginY, 375);
        QCOMPARE(TrendChartViews::scene(chart.read(), OriginY, 375).items.size(), first.items.size());
        // The source is changed in place, without a call to reloadData(), so read() must not
        // answer from what it saw before.
        lines.values = {{"-4", "-2", "-1"}, {"0", "1", "2"}};
        const ChartScene second = TrendChartViews::scene(chart.read(), OriginY, 375);
        QCOMPARE(second.all<ChartLine>().last().points.size(), 3);
        // Reading and fitting the same values twice must give the same scale; a range carried over
        // from one pass to the next would show in the top label.
        QCOMPARE(labelsOf(second).first(), labelsOf(TrendChartViews::scene(chart.read(), OriginY, 375)).first());
        QVERIFY(labelsOf(second) != labelsOf(first));
    }

    void rendersAUserAgainstTheIndex() {
        Lines lines;
        for (int day = 0; day < 60; ++day)
            lines.dates.append(QDate(2016, 1, 4).addDays(day).toString(QStringLiteral("yyyy-MM-dd")));
        // Both lists must exist before the loop below can append to them by index.
        lines.values = {{}, {}};
        for (int day = 0; day < 60; ++day) {
            lines.values[0].append(QString::number(day * 0.3 + 2 * qSin(day / 5.0), 'f', 2));
            lines.values[1].append(QString::number(-3 * qSin(day / 12.0), 'f', 2));
        }
        // The legend shows the newest value of each line, so it agrees with the right end of the
        // curves.
        lines.titleValues = {lines.values[0].last(), lines.values[1].last()};
        TrendChartViews chart(QRect(0, 0, 375, 300));
        chart.setDataSource(&lines);
        chart.reloadData();
        QVERIFY(!ChartFixtures::render(chart, "TrendChartViews").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_TrendChartViews)
#include "tst_trendchartviews.moc"
