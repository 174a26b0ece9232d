/*
 * Checks the chart that compares a fund with up to two other series, or shows a money fund's
 * yield. Most cases fill a Content, turn it into a ChartScene with the static scene() and measure
 * the texts, squares and lines in it. The later ones drive the widget through its setters, to see
 * that its cached content, its spoken description and its painted pixels follow each change.
 * Legend texts are recognised by their top edge and scale labels by their left edge, so the cases
 * depend on that layout.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/TrendChartView1.h"
#include "platform/Accessibility.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

const qreal OriginY = 255; // a 300-point chart

// Adds up the misses in x and y. An absolute tolerance is needed because the points come from
// float input and a division.
bool near(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 1e-3;
}

// A bare brace list cannot be streamed into a test row, and the column type must match
// QList<float> exactly, so rows build their lists here.
QList<float> floats(std::initializer_list<float> values) {
    return QList<float>(values);
}

// Returns the first match or -1, which callers must rule out before using the index.
qsizetype findText(const QList<ChartText> &texts, const QString &text) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].text == text)
            return i;
    }
    return -1;
}

} // namespace

class tst_TrendChartView1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void legendValuesAreColouredBySign_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("rise") << "12.5"
                              << "12.50%"
                              << "ef1818";
        QTest::newRow("fall") << "-3"
                              << "-3.00%"
                              << "19ac2a";
        QTest::newRow("zero") << "0"
                              << "0.00%"
                              << "333333";
        QTest::newRow("not a number") << "--"
                                      << "0.00%"
                                      << "333333";
    }
    void legendValuesAreColouredBySign() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, color);
        TrendChartView1::Content content;
        content.title1 = "本基金";
        content.ljProfit = value;
        const ChartScene scene = TrendChartView1::scene(content, OriginY, 375);
        const QList<ChartText> texts = scene.all<ChartText>();
        const qsizetype caption = findText(texts, "本基金");
        // Without this check a missing caption would give -1 + 1 = 0, and the first text of the
        // scene would pass for the value.
        QVERIFY(caption >= 0);
        // The value follows its caption by 2.5 points.
        const ChartText &shown = texts.at(caption + 1);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.color, Utils::getHexColor(color));
        QCOMPARE(shown.rect.left(), texts[caption].rect.right() + 2.5);
    }

    void legendIsCentredOnTheScreen_data() {
        QTest::addColumn<int>("numOfLine");
        QTest::addColumn<bool>("money");
        QTest::addColumn<int>("squares");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("three lines") << 3 << false << 3 << QStringList{"本基金", "沪深300", "同类均值"};
        QTest::newRow("two lines drop the third") << 2 << false << 2 << QStringList{"本基金", "沪深300"};
        // A money fund counts as one line but still has all three captions; the next row shows
        // that one line without the flag has no legend at all.
        QTest::newRow("money fund: no squares") << 1 << true << 0 << QStringList{"本基金", "沪深300", "同类均值"};
        QTest::newRow("one line: no legend") << 1 << false << 0 << QStringList{};
    }
    void legendIsCentredOnTheScreen() {
        QFETCH(int, numOfLine);
        QFETCH(bool, money);
        QFETCH(int, squares);
        QFETCH(QStringList, captions);
        TrendChartView1::Content content;
        content.numOfLine = numOfLine;
        content.isMoneyType = money;
        content.title1 = "本基金";
        content.title2 = "沪深300";
        content.title3 = "同类均值";
        content.ljProfit = "1.5";
        content.hsProfit = "-2.25";
        content.pgProfit = "0.3";
        const ChartScene scene = TrendChartView1::scene(content, OriginY, 375);
        const QList<ChartRect> rects = scene.all<ChartRect>();
        QCOMPARE(rects.size(), squares);
        QStringList shownCaptions;
        QList<ChartText> legend;
        for (const ChartText &text : scene.all<ChartText>()) {
            // The legend is the only row of texts picked here, by its top edge of 255 - 211 = 44,
            // one point above the squares.
            if (text.rect.top() == OriginY - 180 - 31)
                legend.append(text);
        }
        // Captions and values take turns in the scene, so the captions are at the even places and
        // caption i has its value at 2 * i + 1.
        for (int i = 0; i < legend.size(); i += 2)
            shownCaptions.append(legend[i].text);
        QCOMPARE(shownCaptions, captions);
        // A row that expects no legend ends here, since first() and last() need a list with
        // entries.
        if (legend.isEmpty())
            return;
        // Centred: the space left of the first square equals the space right of the last value.
        const qreal left = legend.first().rect.left() - 12.5;
        QVERIFY(qAbs(left - (375 - legend.last().rect.right())) < 0.01);
        for (int i = 0; i < rects.size(); ++i) {
            QCOMPARE(rects[i].rect.size(), QSizeF(10, 10));
            QCOMPARE(rects[i].rect.top(), OriginY - 180 - 30);
            QCOMPARE(rects[i].rect.left(), legend[2 * i].rect.left() - 12.5);
            // Each further entry starts 14 points after the value before it; for i = 1 that value
            // is legend[1].
            if (i > 0)
                QCOMPARE(rects[i].rect.left(), legend[2 * i - 1].rect.right() + 14);
        }
    }

    void periodWithoutDataDrawsNoLegendValues_data() {
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("title1");
        QTest::addColumn<int>("squares");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("no captions") << false << "" << 0 << QStringList{};
        // The count of squares follows the captions that are set, not numOfLine: three lines with
        // one caption give one square. The caption then stands alone, without a 0.00% beside it.
        QTest::newRow("captions only") << false << "本基金" << 1 << QStringList{"本基金"};
        QTest::newRow("money fund") << true << "日期" << 0 << QStringList{"日期"};
    }
    void periodWithoutDataDrawsNoLegendValues() {
        QFETCH(bool, money);
        QFETCH(QString, title1);
        QFETCH(int, squares);
        QFETCH(QStringList, legend);
        TrendChartView1::Content content;
        content.numOfLine = 3;
        content.isMoneyType = money;
        content.title1 = title1;
        const ChartScene scene = TrendChartView1::scene(content, OriginY, 375);
        QCOMPARE(scene.all<ChartRect>().size(), squares);
        QStringList shown;
        for (const ChartText &text : scene.all<ChartText>()) {
            if (text.rect.top() == OriginY - 180 - 31)
                shown.append(text.text);
        }
        QCOMPARE(shown, legend);
    }

    void moneyFundLegendShowsTheRawDateAndFourDecimals() {
        TrendChartView1::Content content;
        content.numOfLine = 1;
        content.isMoneyType = true;
        // For a money fund the three fields are shown differently: ljProfit as the text it is,
        // hsProfit with four decimals and a percent sign, and pgProfit with four decimals and no
        // sign, so 0.65 becomes 0.6500.
        content.ljProfit = "2016-03-30";
        content.hsProfit = "2.4567";
        content.pgProfit = "0.65";
        const QStringList texts = TrendChartView1::scene(content, OriginY, 375).texts();
        QVERIFY(texts.contains("2016-03-30"));
        QVERIFY(texts.contains("2.4567%"));
        QVERIFY(texts.contains("0.6500"));
    }

    // What is drawn beyond the frame, for the shapes of data the page can hand over.
    void seriesDecideLabelsDatesAndLines_data() {
        QTest::addColumn<int>("numOfLine");
        QTest::addColumn<QList<float>>("array1");
        QTest::addColumn<QList<float>>("array2");
        QTest::addColumn<QList<float>>("array3");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty, three lines") << 3 << floats({}) << floats({}) << floats({}) << 0 << 0;
        QTest::newRow("empty, one line") << 1 << floats({}) << floats({}) << floats({}) << 0 << 0;
        // One point per series gives the scale its five labels, but no line can be drawn through
        // it.
        QTest::newRow("single point") << 3 << floats({2}) << floats({1}) << floats({-1}) << 5 << 0;
        QTest::newRow("all zero") << 3 << floats({0, 0}) << floats({0, 0}) << floats({0, 0}) << 0 << 0;
        // An empty third series blanks the whole chart, scale included, as long as three lines are
        // asked for. In the two-line row below, an empty array3 does no harm.
        QTest::newRow("unequal lengths") << 3 << floats({1, 2}) << floats({1, 2}) << floats({}) << 0 << 0;
        QTest::newRow("three lines") << 3 << floats({1, 2}) << floats({-1, 0}) << floats({3, 1}) << 5 << 3;
        QTest::newRow("two lines") << 2 << floats({1, 2}) << floats({-1, 0}) << floats({}) << 5 << 2;
        QTest::newRow("one line") << 1 << floats({2.4f, 2.5f, 2.45f}) << floats({}) << floats({}) << 5 << 1;
        QTest::newRow("other count draws none") << 4 << floats({1, 2}) << floats({1, 2}) << floats({1, 2}) << 0 << 0;
    }
    void seriesDecideLabelsDatesAndLines() {
        QFETCH(int, numOfLine);
        QFETCH(int, labels);
        QFETCH(int, lines);
        TrendChartView1::Content content;
        content.numOfLine = numOfLine;
        QFETCH(QList<float>, array1);
        QFETCH(QList<float>, array2);
        QFETCH(QList<float>, array3);
        content.array1 = array1;
        content.array2 = array2;
        content.array3 = array3;
        const ChartScene scene = TrendChartView1::scene(content, OriginY, 375);
        int labelCount = 0;
        // Scale labels are the texts that start at exactly -5.
        for (const ChartText &text : scene.all<ChartText>())
            labelCount += text.rect.left() == -5 ? 1 : 0;
        QCOMPARE(labelCount, labels);
        // Two axes and four grid lines, then one polyline per series.
        QCOMPARE(scene.all<ChartLine>().size(), 6 + lines);
    }

    // Works one mapping through. The range of 13.5 covers 180 points, so each of the four cells is
    // 45 points high and worth 3.375, with three cells above zero and one below. Zero lies at 210,
    // the value 10 at 210 - 133.33 = 76.67 and -2 at 210 + 26.67 = 236.67.
    void linesMapValuesAroundTheZeroLine() {
        TrendChartView1::Content content;
        content.numOfLine = 2;
        content.array1 = floats({10, -2});
        content.array2 = floats({0, 0});
        const ChartScene scene = TrendChartView1::scene(content, OriginY, 375);
        const QList<ChartLine> lines = scene.all<ChartLine>();
        // Range 13.5 after one widening; the zero line is the fourth grid line from the top.
        const qreal zeroY = OriginY - 45;
        // Indexes 0 to 5 are the axes and grid lines, so the first series is lines[6] and the
        // second lines[7].
        QVERIFY(near(lines[6].points.first(), QPointF(50, zeroY - 10 / 13.5 * 180)));
        // The last point always lands at the right end, x = 345, however many points the series
        // has; here there are only two.
        QVERIFY(near(lines[6].points.last(), QPointF(50 + 295, zeroY + 2 / 13.5 * 180)));
        QCOMPARE(lines[7].points.first().y(), zeroY);
        QCOMPARE(lines[6].color, Utils::getHexColor("ef443d"));
        QCOMPARE(lines[7].color, Utils::getHexColor("53a3ed"));
    }

    void aSecondDataSetReplacesTheFirst() {
        TrendChartView1 chart(QRect(0, 0, 375, 300));
        chart.setDataArray(ChartFixtures::oneMonth());
        QCOMPARE(chart.content().array1.size(), 22);
        QList<Funt_profitInfo> fresh = ChartFixtures::oneMonth().mid(0, 5);
        // The changed date shows that time3 is taken from the last item of the new data and is not
        // left over from the month before.
        fresh.last().date = "2016-04-08";
        chart.setDataArray(fresh);
        QCOMPARE(chart.content().array1.size(), 5);
        QCOMPARE(chart.content().array3.size(), 5);
        QCOMPARE(chart.content().time3, QStringLiteral("2016-04-08"));
        // An empty list must clear the dates as well as the values, or the old period would stay
        // under an empty chart.
        chart.setDataArray(QList<Funt_profitInfo>());
        QVERIFY(chart.content().array1.isEmpty());
        QVERIFY(chart.content().time1.isEmpty());
    }

    // A screen reader hears each line in words: its period, first and last value, change, highest and lowest;
    // what is no number is left out, and a chart without data says so.
    void linesAreDescribedInWords_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QString>("heard");
        // A value above zero is given a plus sign, and zero has none. The change is the last value
        // minus the first, 0.14 - 0.00, and not a ratio.
        QTest::newRow("rise")
            << floats({0, -2.23f, 0.39f, 0.14f})
            << "本基金 2026-11-13至2026-12-14，起始0.00%，最新+0.14%，变化+0.14%，最高+0.39%，最低-2.23%";
        // The NaN counts neither as first, last, highest nor lowest. The change is taken across
        // the gap: -0.50 - 1.50 = -2.00.
        QTest::newRow("fall, a gap")
            << floats({1.5f, float(qQNaN()), -0.5f})
            << "本基金 2026-11-13至2026-12-14，起始+1.50%，最新-0.50%，变化-2.00%，最高+1.50%，"
               "最低-0.50%";
        // The sentence for no data replaces everything, even the title and the dates that the
        // content does hold.
        QTest::newRow("nothing") << floats({}) << "暂无数据";
    }

    void linesAreDescribedInWords() {
        QFETCH(QList<float>, values);
        QFETCH(QString, heard);
        TrendChartView1::Content content;
        content.title1 = QStringLiteral("本基金");
        content.array1 = values;
        content.time1 = QStringLiteral("2026-11-13");
        content.time3 = QStringLiteral("2026-12-14");
        QCOMPARE(TrendChartView1::summary(content), heard);
        // The chart hears every change of what it shows.
        Accessibility::install();
        TrendChartView1 chart(QRect(0, 0, 375, 300));
        chart.setDataArray(ChartFixtures::oneMonth());
        QCOMPARE(QAccessible::queryAccessibleInterface(&chart)->role(), QAccessible::Chart);
        // Nothing is painted or shown between setting the data and this check, so the setter
        // itself has to bring the description up to date.
        QCOMPARE(chart.accessibleDescription(), TrendChartView1::summary(chart.content()));
    }

    // What the chart draws is worked out once per change, not per paint: a paint after a change shows the change.
    void aPaintAfterAChangeShowsIt() {
        const QList<Funt_profitInfo> shorter = ChartFixtures::oneMonth().mid(0, 5);
        TrendChartView1 expected(QRect(0, 0, 375, 300));
        expected.setTitle1("本基金");
        expected.setDataArray(shorter);

        // This chart reaches the same state as the expected one by another way: it starts with the
        // full month and gets the shorter data and the title only after it has been painted, so
        // each setter has an earlier picture to replace.
        TrendChartView1 chart(QRect(0, 0, 375, 300));
        chart.setDataArray(ChartFixtures::oneMonth());
        const QImage before = chart.grab().toImage();
        // A second paint with nothing changed in between must give the same picture.
        QCOMPARE(chart.grab().toImage(), before);
        chart.setDataArray(shorter);
        QVERIFY(chart.grab().toImage() != before);
        chart.setTitle1("本基金");
        QCOMPARE(chart.grab().toImage(), expected.grab().toImage());
        expected.resize(375, 280);
        chart.resize(375, 280);
        QCOMPARE(chart.grab().toImage(), expected.grab().toImage());
    }

    // The frame is drawn once and put down at every paint, at the density of the device painted: what shows is what
    // drawing the whole chart there shows, but for the blending of the texts' edges.
    void theFrameIsDrawnAtTheDevicesDensity() {
        TrendChartView1 chart(QRect(0, 0, 375, 300));
        chart.setTitle1("本基金");
        chart.setLjProfit("8.62");
        chart.setDataArray(ChartFixtures::oneMonth());
        // Going back to 1 after 2 shows that a frame kept for one density is not put down at
        // another.
        for (const int ratio : {1, 2, 1}) {
            QImage shown(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            // At ratio 2 the image is 750 by 600 pixels but still measures 375 by 300 points, so
            // both ways of drawing use the same coordinates.
            shown.setDevicePixelRatio(ratio);
            shown.fill(Qt::white);
            // Copied only after the ratio and the white ground are set, so that both images start
            // out equal.
            QImage drawn = shown;
            // DrawChildren without DrawWindowBackground keeps the widget from filling its own
            // background, which the bare scene painted below does not have either.
            chart.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            QPainter painter(&drawn);
            ChartPainter::paint(painter, TrendChartView1::scene(chart.content(), OriginY, 375));
            painter.end();
            int worst = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = drawn.pixel(x, y);
                    worst = std::max(
                        {worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                }
            }
            // The largest difference in any one colour channel of any pixel counts, out of 255.
            // The allowance of 48 is for the edges of texts; a shifted or missing line on white
            // would go far beyond it.
            QVERIFY2(worst <= 48, qPrintable(QStringLiteral("at %1x: %2").arg(ratio).arg(worst)));
        }
    }

    void rendersTheFundAndMoneyFundCharts() {
        TrendChartView1 fund(QRect(0, 0, 375, 300));
        fund.setTitle1("本基金");
        fund.setTitle2("沪深300");
        fund.setTitle3("同类均值");
        fund.setLjProfit("8.62");
        fund.setHsProfit("-1.37");
        fund.setPgProfit("3.18");
        fund.setDataArray(ChartFixtures::oneMonth());
        QVERIFY(!ChartFixtures::render(fund, "TrendChartView1").isNull());

        TrendChartView1 money(QRect(0, 0, 375, 300));
        // One line and the money flag belong together: the flag brings the three captions, which a
        // single line would otherwise not have.
        money.setNumOfLine(1);
        money.setIsMoneyType(true);
        money.setTitle1("日期:");
        money.setTitle2("七日年化:");
        money.setTitle3("万份收益:");
        money.setLjProfit("2016-03-30");
        money.setHsProfit("2.4561");
        money.setPgProfit("0.6512");
        money.setDataArray(ChartFixtures::yields());
        // Only the presence of an image is checked, for both charts; where things are drawn is
        // left to the cases above.
        QVERIFY(!ChartFixtures::render(money, "TrendChartView1-money").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_TrendChartView1)
#include "tst_trendchartview1.moc"
