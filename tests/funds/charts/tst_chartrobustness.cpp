/*
 * Feeds the chart widgets the same awkward lists of text values, from an empty list to ten
 * thousand entries with broken numbers among them, and draws the widgets off screen. Each data row
 * goes through one test function, which first copies the list into the model types the charts
 * take, then builds, fills and renders the charts one after another. Charts that pull their data
 * are answered by the Values template; the others are given lists or single values through
 * setters. Pixels are not compared: a row passes when the drawing calls return and leave an image.
 */
#include "core/toolbox/Utils.h"
#include "funds/charts/BarChartHorizontal.h"
#include "funds/charts/BarChartView.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/GridTableView.h"
#include "funds/charts/PercentLB.h"
#include "funds/charts/Plotwane.h"
#include "funds/charts/StockPropertyView.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "funds/charts/TrendChartProfitViews.h"
#include "funds/charts/TrendChartView.h"
#include "funds/charts/TrendChartView1.h"
#include "funds/charts/TrendChartViews.h"
#include "funds/charts/TrendChartViewsPlus.h"
#include "platform/Animation.h"
#include "tests/support/TestSetup.h"

#include <QImage>

namespace {

// Answers every question of a data source from one list of values and its negative.
template <class Chart> class Values : public TrendChartDataSource<Chart> {
public:
    explicit Values(const QStringList &values)
        : m_values(values) {}
    int numberOfLineInTrendChartView(Chart *) override { return 2; }
    QColor colorForTrendChartViewAtIndex(Chart *, int index) override {
        return Utils::getHexColor(index ? "53a3ed" : "ef443d");
    }
    QString titleForTrendChartViewAtIndex(Chart *, int) override { return QStringLiteral("收益率"); }
    int numberOfSubScriptForTrendChartView(Chart *) override { return int(m_values.size()); }
    QString subScriptForTrendChartViewAtIndex(Chart *, int index) override { return QString::number(index); }
    QString titleValueForTrendChartViewAtIndex(Chart *, int) override { return m_values.value(0); }
    QStringList arrayForTrendChartViewAtIndex(Chart *, int index) override {
        if (index == 0)
            return m_values;
        QStringList negated;
        for (const QString &value : m_values)
            negated.append(value.startsWith('-') ? value.mid(1) : QStringLiteral("-") + value);
        return negated;
    }

private:
    QStringList m_values;
};

// Draws the widget into an image of the widget's own size. The image is null when that size is
// empty, so a chart needs a size before it comes here.
bool paints(QWidget &widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return !image.isNull();
}

} // namespace

class tst_ChartRobustness : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first row and cleanupTestCase once after the last, so the
    // rows are drawn under one animation setting and it is switched off again at the end.
    void initTestCase() { Animation::setInstant(true); }
    void cleanupTestCase() { Animation::setInstant(false); }

    void everyViewDrawsAnyData_data() {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("one point") << QStringList{"3.5"};
        QTest::newRow("flat") << QStringList(30, QStringLiteral("2.45"));
        QTest::newRow("flat zero") << QStringList(30, QStringLiteral("0"));
        QTest::newRow("all negative") << QStringList{"-0.5", "-12.25", "-3", "-40.125"};
        QTest::newRow("two to one") << QStringList{"10", "-5", "3"};
        QStringList large;
        for (int i = 0; i < 10000; ++i) {
            // Four of every nine entries are "nan", a number beyond a double's range in either
            // direction, or empty. The rest are multiples of 1e30 between -3 and 3: i = 4 gives
            // 1e30 and i = 7 gives -3e30.
            switch (i % 9) {
            case 0:
                large.append("nan");
                break;
            case 1:
                large.append("1e999");
                break;
            case 2:
                large.append("-1e999");
                break;
            case 3:
                large.append("");
                break;
            default:
                large.append(QString::number((i % 7 - 3) * 1e30));
            }
        }
        QTest::newRow("large and broken") << large;
        // Both ends fit a float, whose limit is about 3.4e38, but the distance between them, 6e38,
        // does not.
        QTest::newRow("huge span") << QStringList{"3e38", "-3e38", "1e-30"};
    }
    void everyViewDrawsAnyData() {
        QFETCH(QStringList, values);

        QList<Funt_profitInfo> profits;
        QList<MoneyFundInfo> yields;
        QList<DetailEvalueInfo> estimates;
        QList<ProfitInfo> programme;
        QList<RichChangeChartModel> assets;
        QList<FundAssetInfo> reports;
        QList<TenStockInfo> holdings;
        QList<FundConfigInfo> slices;
        for (const QString &value : values) {
            profits.append({QStringLiteral("2016-03-01"), value, value, value});
            MoneyFundInfo yield;
            // The date fields of yields and reports get the raw value as well, so their text is as
            // broken as the numbers.
            yield.setDATE(value);
            yield.YIELD7DAY = value;
            yields.append(yield);
            estimates.append({value, value, value});
            programme.append({QStringLiteral("2016-03-01"), value, value, value});
            assets.append({QStringLiteral("2016-03-01"), value, value, value});
            FundAssetInfo report;
            report.SIPCTNV = value;
            report.BCTNV = value;
            report.ENDDATE = value;
            reports.append(report);
            holdings.append({QStringLiteral("持仓"), value, value});
            slices.append({QStringLiteral("行业"), value, value});
        }

        // The money type is on only with a single line. Each chart draws profits and then yields,
        // so the second drawing also covers replacing data of one type by data of another.
        for (int lines : {1, 2, 3}) {
            TrendChartView1 chart(QRect(0, 0, 375, 300));
            chart.setNumOfLine(lines);
            chart.setIsMoneyType(lines == 1);
            // value(0) answers an empty string when the list is empty, where an index would be out
            // of range.
            chart.setLjProfit(values.value(0));
            chart.setDataArray(profits);
            QVERIFY(paints(chart));
            chart.setDataArray(yields);
            QVERIFY(paints(chart));
        }

        TrendChartPlusViw intraday(QRect(0, 0, 375, 300));
        intraday.setDataArray(estimates);
        intraday.setCurrentRate(values.value(0));
        QVERIFY(paints(intraday));

        TrendChartView versus(QRect(0, 0, 375, 289));
        versus.setDataArray(programme);
        QVERIFY(paints(versus));

        // The chart is given the source's address. Declaring the source first means it is
        // destroyed after the chart.
        Values<TrendChartViews> userLines(values);
        TrendChartViews user(QRect(0, 0, 375, 300));
        user.setDataSource(&userLines);
        QVERIFY(paints(user));

        Values<TrendChartViewsPlus> cashLines(values);
        TrendChartViewsPlus cash(QRect(0, 0, 375, 340));
        cash.setDataSource(&cashLines);
        QVERIFY(paints(cash));

        Values<TrendChartProfitViews> fundLines(values);
        TrendChartProfitViews held(QRect(0, 0, 375, 340));
        held.setDataSource(&fundLines);
        QVERIFY(paints(held));

        Plotwane plot(QRect(0, 0, 375, 200));
        plot.setYAxisTitles(values.mid(0, 3));
        // The bounds are the second and first values, not the true extremes: "two to one" gives -5
        // and 10, while the large row gives "1e999" as minimum and "nan" as maximum.
        plot.setMin(ChartStyle::floatValue(values.value(1)));
        plot.setMax(ChartStyle::floatValue(values.value(0)));
        plot.setChartData(assets);
        QVERIFY(paints(plot));

        BarChartView bars(QRect(0, 0, 375, 360));
        // Only the large row is cut here, from 10000 reports to 500; mid() returns shorter lists
        // whole.
        bars.setDataArray(reports.mid(0, 500));
        QVERIFY(paints(bars));

        BarChartHorizontal bar(QRect(0, 0, 200, 8));
        bar.loadDataWihtColor(Utils::getHexColor("53a3ed"), values.value(0));
        QVERIFY(paints(bar));

        GridTableView grid;
        // This view is built without a rectangle, so its size is set before paints() makes an
        // image from it.
        grid.resize(375, 400);
        grid.setTitle(QStringLiteral("股票名称"));
        grid.setArray(holdings);
        QVERIFY(paints(grid));

        StockPropertyView pie;
        pie.resize(375, 300);
        pie.setDataArray(slices);
        pie.reloadData();
        QVERIFY(paints(pie));

        PercentLB label;
        label.setText(values.value(0));
        QVERIFY(paints(label));
    }
};

// The Q_OBJECT class is declared in a source file, so its moc file is included after the class.
ORBELUNE_TEST_MAIN(tst_ChartRobustness)
#include "tst_chartrobustness.moc"
