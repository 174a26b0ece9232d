/*
 * Checks a ring-shaped pie with a legend beside it. Static functions compute the layout, the
 * legend items, the colours and the sectors, so these are tested on plain numbers. The widget
 * tests hand data over with setDataArray(), call reloadData(), and then read the slices or the
 * accessible description from the inner pie view. Two allocations are rendered at the end.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/StockPropertyView.h"
#include "tests/support/SeenText.h"
#include "tests/support/TestSetup.h"

#include <QtMath>

namespace {

// Shares are passed as text, as the model holds them, so the code under test does the conversion,
// including that of an empty string.
QList<FundConfigInfo> slices(const QList<QPair<QString, QString>> &items) {
    QList<FundConfigInfo> result;
    for (const auto &[name, share] : items) {
        FundConfigInfo slice;
        slice.industry_name = name;
        slice.proportion = share;
        result.append(slice);
    }
    return result;
}

// Ordered from the largest share down, with names shorter and longer than the legend's six
// characters. The shares add up to 85, not 100. Tests take parts of the list with mid(), so its
// order and the first entries matter to their expected values.
QList<FundConfigInfo> industries() {
    return slices({{"制造业", "38.62"},
                   {"金融业", "15.4"},
                   {"信息传输、软件和信息技术服务业", "11.25"},
                   {"房地产业", "7.9"},
                   {"批发和零售业", "5.31"},
                   {"交通运输、仓储和邮政业", "3.02"},
                   {"采矿业", "2.4"},
                   {"建筑业", "1.1"}});
}

} // namespace

class tst_StockPropertyView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before any chart is made, as the app does: a chart read before it is known reads as a plain widget.
    void initTestCase() { Accessibility::install(); }

    void pieAndLegendFollowTheScreen_data() {
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("pieFrame");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("step");
        QTest::addColumn<qreal>("left");
        // The radius is 0.24 of the screen width: 375 gives 90 and 320 gives 76.8. The legend's
        // left edge is 250/375 of the width less 15, so 235 for 375 and 198.3333 for 320.
        QTest::newRow("375, three slices") << 375.0 << 3 << QRectF(0, 0, 255, 270) << 90.0 << 20.0 << 235.0;
        QTest::newRow("320, eight slices") << 320.0 << 8 << QRectF(0, 0, 200, 291) << 76.8 << 17.0 << 198.3333;
    }
    void pieAndLegendFollowTheScreen() {
        QFETCH(qreal, screenWidth);
        QFETCH(int, count);
        QFETCH(QRectF, pieFrame);
        QFETCH(qreal, radius);
        QFETCH(qreal, step);
        QFETCH(qreal, left);
        const StockPropertyView::Layout layout = StockPropertyView::layout(count, screenWidth, 300);
        QCOMPARE(layout.pieFrame, pieFrame);
        QVERIFY(qAbs(layout.radius - radius) < 1e-9);
        QCOMPARE(layout.pieCenter, pieFrame.center());
        QCOMPARE(layout.hole.center(), pieFrame.center());
        // The hole is as wide as the pie's radius, so it reaches halfway out from the centre.
        QVERIFY(qAbs(layout.hole.width() - radius) < 1e-9);
        QCOMPARE(layout.legendStep, step);
        // The looser tolerance allows for the expected 198.3333 being written with four decimals.
        QVERIFY(qAbs(layout.legendLeft - left) < 1e-4);

        const QList<ChartRect> squares = StockPropertyView::legend(industries().mid(0, count), layout).all<ChartRect>();
        QCOMPARE(squares.size(), count);
        for (int a = 0; a < count; ++a) {
            QCOMPARE(squares[a].rect.left(), layout.legendLeft);
            // Rows are centred as a block on legendCenterY. Three rows 20 apart start at -30, -10
            // and 10 from it, and the last one ends at 30.
            QCOMPARE(squares[a].rect.top(), layout.legendCenterY + step * a - step * count * 0.5);
        }
    }

    void legendNamesAndShares_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownShare");
        QTest::newRow("short name") << "金融业"
                                    << "15.44"
                                    << "金融业 "
                                    << "15.4%";
        QTest::newRow("six characters whole") << "批发和零售业"
                                              << "5.31"
                                              << "批发和零售业 "
                                              << "5.3%";
        // Names are cut to six characters without an ellipsis, and a space follows each one to
        // part it from the share. Shares get one decimal, so "3" becomes 3.0%, and an empty share
        // reads as 0.0%.
        QTest::newRow("seven cut to six") << "交通运输仓储业"
                                          << "3"
                                          << "交通运输仓储 "
                                          << "3.0%";
        QTest::newRow("no share") << "采矿业"
                                  << ""
                                  << "采矿业 "
                                  << "0.0%";
    }
    void legendNamesAndShares() {
        QFETCH(QString, name);
        QFETCH(QString, share);
        QFETCH(QString, shownName);
        QFETCH(QString, shownShare);
        const QList<ChartText> texts =
            StockPropertyView::legend(slices({{name, share}}), StockPropertyView::layout(1, 375, 300)).all<ChartText>();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(seenText(texts[0].text), shownName);
        QCOMPARE(texts[0].color, Utils::getHexColor("333333"));
        QCOMPARE(texts[1].text, shownShare);
        QCOMPARE(texts[1].color, Utils::getHexColor("999999"));
        // The legend starts at 250 - 15 = 235, and the name a further 11 + 5 to the right, at 251.
        // The share begins where the name's box ends, so its place depends on the name's width.
        QCOMPARE(texts[0].rect.left(), 375 * 250 / 375.0 - 15 + 11 + 5);
        QCOMPARE(texts[1].rect.left(), texts[0].rect.right());
    }

    void colorsRepeatAfterTen() {
        // Ten colours, indices 0 to 9; an eleventh slice starts over with the first one instead of
        // reading past the end.
        QCOMPARE(StockPropertyView::sliceColor(10), StockPropertyView::sliceColor(0));
        QCOMPARE(StockPropertyView::sliceColor(0), Utils::getHexColor("53a3ed"));
        QCOMPARE(StockPropertyView::sliceColor(9), Utils::getHexColor("2d92af"));
    }

    void sectorsFollowTheValuesClockwiseFromTheTop() {
        // The zero, the negative value and the NaN make no slice. The other three add up to 100,
        // so 50 is half a turn, running from -90 to 90 degrees, and 20 is 0.4 of pi. With Qt's y
        // axis pointing down, growing angles run clockwise.
        const QList<PieChartView::Slice> pie =
            PieChartView::layout({50, 0, 30, -5, qQNaN(), 20}, QList<QColor>(6, Qt::red), -M_PI_2);
        QCOMPARE(pie.size(), 3);
        QCOMPARE(pie[0].startAngle, -M_PI_2);
        QVERIFY(qFuzzyCompare(pie[0].angle, M_PI));
        QVERIFY(qFuzzyCompare(pie[1].startAngle, M_PI_2));
        QVERIFY(qFuzzyCompare(pie[2].angle, 0.4 * M_PI));
        // A total of zero gives no slices, so nothing is divided by it.
        QVERIFY(PieChartView::layout({0, 0}, {}, 0).isEmpty());
        QVERIFY(PieChartView::layout({}, {}, 0).isEmpty());
    }

    void aSecondReloadShowsTheNewSlices() {
        StockPropertyView view;
        view.resize(375, 300);
        view.setDataArray(industries().mid(0, 3));
        view.reloadData();
        QCOMPARE(view.pieChartView()->slices().size(), 3);
        // The view has already shown three slices here. A reload that added to them would give 11,
        // and one that kept them would give 3.
        view.setDataArray(industries());
        view.reloadData();
        QCOMPARE(view.pieChartView()->slices().size(), 8);
        QCOMPARE(view.pieChartView()->height(), 300);
        view.setDataArray({});
        view.reloadData();
        QVERIFY(view.pieChartView()->slices().isEmpty());
    }

    // A screen reader hears each slice by its whole name, which the legend shortens, with its share.
    void slicesAreDescribedInWords() {
        StockPropertyView view;
        view.resize(375, 300);
        // Takes the second and third industry: a short name and one of 15 characters, which must
        // be read out uncut. The share 11.25 is rounded to 11.3%.
        view.setDataArray(industries().mid(1, 2));
        view.reloadData();
        const ChartFixtures::Heard read = ChartFixtures::heard(*view.pieChartView());
        QCOMPARE(read.role, QAccessible::Chart);
        QCOMPARE(read.description, QStringLiteral("金融业 15.4%，信息传输、软件和信息技术服务业 11.3%"));
        view.setDataArray({});
        view.reloadData();
        QCOMPARE(ChartFixtures::heard(*view.pieChartView()).description, QStringLiteral("暂无数据"));
    }

    void rendersBothAllocations() {
        StockPropertyView assets;
        assets.resize(375, 270);
        assets.setDataArray(slices({{"股票", "62.31"}, {"债券", "21.5"}, {"其他", "16.19"}}));
        assets.reloadData();
        QVERIFY(!ChartFixtures::render(assets, "StockPropertyView").isNull());

        StockPropertyView industry;
        industry.resize(375, 300);
        industry.setDataArray(industries());
        industry.reloadData();
        QVERIFY(!ChartFixtures::render(industry, "StockPropertyView-industry").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_StockPropertyView)
#include "tst_stockpropertyview.moc"
