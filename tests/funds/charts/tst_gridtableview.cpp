/*
 * Tests the table of fund holdings, mostly through the scene it computes for a title, a list of
 * rows and a screen width. The holdings() helper supplies predictable rows, so cell frames, line
 * positions and rounded shares can be written down as numbers. Other tests use the widget itself,
 * to check that new rows replace old ones, that a screen reader gets the contents in words and
 * that a full table renders.
 */
#include "ChartFixtures.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/GridTableView.h"
#include "tests/support/TestSetup.h"

namespace {

// Shares start at 9.876 and fall by 0.71 a row, so row 1 has "9.166" and row 9 "3.486". They carry
// three decimals so that the table's rounding to two shows. Names repeat after ten rows.
QList<TenStockInfo> holdings(int count) {
    const QStringList names{"青禾酒业", "远帆保险", "津港银行", "岷江酒",   "禾风电器",
                            "北牧乳业", "澄家电器", "汇川银行", "泓康医药", "申程汽车"};
    QList<TenStockInfo> rows;
    for (int i = 0; i < count; ++i) {
        TenStockInfo row;
        row.stockName = names.value(i % names.size());
        row.pctnv = QString::number(9.876 - i * 0.71, 'f', 3);
        rows.append(row);
    }
    return rows;
}

} // namespace

class tst_GridTableView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before any chart is made, as the app does: a chart read before it is known reads as a plain widget.
    void initTestCase() { Accessibility::install(); }

    void columnsAndFrameFollowTheScreen_data() {
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QRectF>("nameCell");
        QTest::addColumn<QRectF>("shareCell");
        QTest::addColumn<qreal>("bottom");
        // The width between side margins of 15 is split 60 to 40: 345 gives 207 and 138, and 290
        // gives 174 and 116. Rows are 35 high including the header, so ten holdings end at 35 * 11
        // = 385 and none at 35.
        QTest::newRow("ten rows, 375") << 375.0 << 10 << QRectF(15, 10, 207, 15) << QRectF(222, 10, 138, 15) << 385.0;
        QTest::newRow("no rows") << 375.0 << 0 << QRectF(15, 10, 207, 15) << QRectF(222, 10, 138, 15) << 35.0;
        QTest::newRow("three rows, 320") << 320.0 << 3 << QRectF(15, 10, 174, 15) << QRectF(189, 10, 116, 15) << 140.0;
    }
    void columnsAndFrameFollowTheScreen() {
        QFETCH(qreal, screenWidth);
        QFETCH(int, rows);
        QFETCH(QRectF, nameCell);
        QFETCH(QRectF, shareCell);
        QFETCH(qreal, bottom);
        const ChartScene scene = GridTableView::scene("股票名称", holdings(rows), screenWidth);
        const QList<ChartText> texts = scene.all<ChartText>();
        QCOMPARE(texts[0].rect, nameCell);
        QCOMPARE(texts[0].text, QStringLiteral("股票名称"));
        QCOMPARE(texts[1].rect, shareCell);
        QCOMPARE(texts[1].text, QStringLiteral("占净值"));
        QCOMPARE(texts.size(), 2 + 2 * rows);
        const QList<ChartLine> lines = scene.all<ChartLine>();
        // The checks depend on drawing order: the frame is the last line and the divider the third
        // from last. The frame is open at the top, running down the left side, along the bottom
        // and up the right.
        const ChartLine frame = lines.last();
        QCOMPARE(frame.color, QColor(Qt::black));
        QCOMPARE(frame.points, QPolygonF({QPointF(15, 0), QPointF(15, bottom), QPointF(screenWidth - 15, bottom),
                                          QPointF(screenWidth - 15, 0)}));
        // The divider runs down the whole table.
        QCOMPARE(lines[lines.size() - 3].points,
                 QPolygonF({QPointF(shareCell.left(), 0), QPointF(shareCell.left(), bottom)}));
    }

    void sharesHaveTwoDecimals() {
        QList<TenStockInfo> rows = holdings(2);
        // A missing share has to read as "0.00%", not as an empty cell.
        rows[1].pctnv.clear();
        const QStringList texts = GridTableView::scene("债券名称", rows, 375).texts();
        QVERIFY(texts.contains("9.88%"));
        QVERIFY(texts.contains("0.00%"));
    }

    void newRowsReplaceTheOldOnes() {
        GridTableView grid;
        grid.setArray(holdings(10));
        grid.setArray(holdings(3));
        QCOMPARE(grid.array().size(), 3);
    }

    // A screen reader hears the grid by its header, and each holding with its share.
    void holdingsAreDescribedInWords() {
        GridTableView grid;
        grid.setTitle("股票名称");
        // Before any rows are set, the description says there is no data; the same widget is then
        // filled and read again.
        QCOMPARE(ChartFixtures::heard(grid).description, QStringLiteral("暂无数据"));
        grid.setArray(holdings(2));
        const ChartFixtures::Heard read = ChartFixtures::heard(grid);
        QCOMPARE(read.role, QAccessible::Chart);
        QCOMPARE(read.name, QStringLiteral("股票名称 占净值"));
        QCOMPARE(read.description, QStringLiteral("青禾酒业 9.88%，远帆保险 9.17%"));
    }

    void rendersTenHoldings() {
        GridTableView grid;
        // One more than the table's 385, so that the frame's bottom line at y = 385 still falls
        // inside the widget.
        grid.resize(375, 35 * 11 + 1);
        grid.setTitle("股票名称");
        QList<TenStockInfo> rows = holdings(10);
        // A name much longer than the others shows how its cell copes with text of that length.
        rows[3].stockName = "一个名字特别特别长的证券投资基金持仓";
        grid.setArray(rows);
        QVERIFY(!ChartFixtures::render(grid, "GridTableView").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_GridTableView)
#include "tst_gridtableview.moc"
