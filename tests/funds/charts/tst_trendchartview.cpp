/*
 * Checks the scene TrendChartView builds for a programme's profit against an index. Cases fill a
 * Content by hand or feed a chart through its setters and take its content(), then pass that to
 * the static scene() and look at the squares, texts and lines inside, so no widget has to be
 * shown. Expected places follow from OriginY and a width of 375. Only the last case renders the
 * widget itself.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendChartView.h"
#include "tests/support/TestSetup.h"

namespace {

// The charts below are 289 points high and the origin lies 45 above their bottom edge, at 244. A
// legend square at OriginY - 180 - 40 thus has its top at 24.
const qreal OriginY = 289 - 45;

// Scale labels are told from other texts by a left edge of exactly -5, so moving them in the scene
// means changing this number too.
int labelCount(const ChartScene &scene) {
    int count = 0;
    for (const ChartText &text : scene.all<ChartText>())
        count += text.rect.left() == -5 ? 1 : 0;
    return count;
}

// Gives 13 items, four to a month: weeks 0 to 3 fall on days 01, 08, 15 and 22, week 4 starts the
// next month, and week 12 is 2016-04-01. The index stays below zero throughout, while the
// programme climbs from -1.00 to 5.60 and so crosses the zero line.
QList<ProfitInfo> quarter() {
    QList<ProfitInfo> items;
    for (int week = 0; week < 13; ++week) {
        ProfitInfo item;
        item.dateTime = QStringLiteral("2016-%1-%2")
                            .arg(1 + week / 4, 2, 10, QLatin1Char('0'))
                            .arg(1 + (week % 4) * 7, 2, 10, QLatin1Char('0'));
        item.hsProfit = QString::number(-6 + 4 * qSin(week / 3.0), 'f', 2);
        item.pgProfit = QString::number(week * 0.55 - 1, 'f', 2);
        items.append(item);
    }
    return items;
}

} // namespace

class tst_TrendChartView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void legendStartsLeftOfTheMiddleAndColoursValuesBySign_data() {
        QTest::addColumn<QString>("hs");
        QTest::addColumn<QString>("pg");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("colors");
        // A fall is green and a rise red, as is usual on Chinese markets. Values are rounded to
        // two decimals, so 7.815 reads 7.82%.
        QTest::newRow("index down, programme up")
            << "-3.2"
            << "7.815" << QStringList{"-3.20%", "7.82%"} << QStringList{"19ac2a", "ef1818"};
        QTest::newRow("not numbers read as zero")
            << "--"
            << "" << QStringList{"0.00%", "0.00%"} << QStringList{"333333", "333333"};
    }
    void legendStartsLeftOfTheMiddleAndColoursValuesBySign() {
        QFETCH(QString, hs);
        QFETCH(QString, pg);
        QFETCH(QStringList, values);
        QFETCH(QStringList, colors);
        TrendChartView::Content content;
        content.hsProfit = hs;
        content.pgProfit = pg;
        const ChartScene scene = TrendChartView::scene(content, OriginY, 375);
        const QList<ChartRect> squares = scene.all<ChartRect>();
        QCOMPARE(squares.size(), 2);
        QCOMPARE(squares[0].rect, QRectF(375 / 2.0 - 105, OriginY - 180 - 40, 11, 11));
        QCOMPARE(squares[0].color, Utils::getHexColor("53a3ed"));
        QCOMPARE(squares[1].color, Utils::getHexColor("ef443d"));
        const QList<ChartText> texts = scene.all<ChartText>();
        QCOMPARE(texts[0].text, QStringLiteral("沪深300:"));
        QCOMPARE(texts[0].rect.left(), squares[0].rect.left() + 13.5);
        QCOMPARE(texts[2].text, QStringLiteral("本方案:"));
        // The second square has no fixed place: it starts 20 points after the first value ends, so
        // it shifts with the width of that text.
        QCOMPARE(squares[1].rect.left(), texts[1].rect.right() + 20);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(texts[2 * i + 1].text, values[i]);
            QCOMPARE(texts[2 * i + 1].color, Utils::getHexColor(colors[i]));
        }
    }

    void seriesDecideDatesLabelsAndLines_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << 0 << false << 0 << 0;
        // One item is enough for the scale and the dates, but a line needs two points.
        QTest::newRow("single item") << 1 << true << 5 << 0;
        QTest::newRow("quarter") << 13 << true << 5 << 2;
    }
    void seriesDecideDatesLabelsAndLines() {
        QFETCH(int, items);
        QFETCH(bool, dates);
        QFETCH(int, labels);
        QFETCH(int, lines);
        TrendChartView chart(QRect(0, 0, 375, 289));
        chart.setDataArray(quarter().mid(0, items));
        const ChartScene scene = TrendChartView::scene(chart.content(), OriginY, 375);
        QCOMPARE(scene.texts().contains("2016-01-01"), dates);
        QCOMPARE(labelCount(scene), labels);
        // Six lines belong to the frame and are there without data; each drawn series adds one, so
        // the quarter gives 8.
        QCOMPARE(scene.all<ChartLine>().size(), 6 + lines);
        if (lines) {
            // The programme is drawn over the index.
            QCOMPARE(scene.all<ChartLine>().last().color, Utils::getHexColor("ef443d"));
        }
    }

    void allZeroDrawsNoLabelsOrLines() {
        TrendChartView::Content content;
        // The points exist, yet with no value other than zero the chart is treated as if it had
        // none.
        content.array1 = {0, 0, 0};
        content.array2 = {0, 0, 0};
        const ChartScene scene = TrendChartView::scene(content, OriginY, 375);
        QCOMPARE(labelCount(scene), 0);
        QCOMPARE(scene.all<ChartLine>().size(), 6);
    }

    void aFreshReplyReplacesTheCachedOne() {
        TrendChartView chart(QRect(0, 0, 375, 289));
        chart.setDataArray(quarter());
        chart.setHsProfit("1");
        QList<ProfitInfo> fresh = quarter().mid(0, 4);
        chart.setDataArray(fresh);
        chart.setHsProfit("-2");
        // Adding to the cached 13 values instead of replacing them would leave 17 here.
        QCOMPARE(chart.content().array1.size(), 4);
        QCOMPARE(chart.content().time3, fresh.last().dateTime);
        QVERIFY(TrendChartView::scene(chart.content(), OriginY, 375).texts().contains("-2.00%"));
    }

    void rendersAProgrammeAgainstTheIndex() {
        TrendChartView chart(QRect(0, 0, 375, 289));
        chart.setDataArray(quarter());
        chart.setHsProfit(quarter().last().hsProfit);
        chart.setPgProfit(quarter().last().pgProfit);
        QVERIFY(!ChartFixtures::render(chart, "TrendChartView").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_TrendChartView)
#include "tst_trendchartview.moc"
