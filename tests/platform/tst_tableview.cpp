#include "platform/Animation.h"
#include "platform/RefreshControl.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "tests/support/TestSetup.h"

#include <QLabel>
#include <QSet>

// A list of numbered rows in sections, recording selections.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    QList<int> counts{10000};
    QList<IndexPath> selected;
    int cellsMade = 0;

    int numberOfSections(TableView *) override { return int(counts.size()); }
    int numberOfRowsInSection(TableView *, int section) override { return counts.at(section); }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
        auto *cell = tableView->dequeueReusableCell("row");
        if (!cell) {
            ++cellsMade;
            cell = new TableViewCell("row");
            new QLabel(cell);
        }
        cell->findChild<QLabel *>()->setText(QString::number(indexPath.row));
        return cell;
    }
    qreal heightForHeader(TableView *, int) override { return counts.size() > 1 ? 30 : 0; }
    void didSelectRow(TableView *, const IndexPath &indexPath) override { selected.append(indexPath); }
};

class tst_TableView : public QObject {
    Q_OBJECT

    static QString rowText(TableViewCell *cell) { return cell->findChild<QLabel *>()->text(); }

    void drag(QWidget *widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / steps,
                             widget->mapToGlobal(from + (to - from) * i / steps), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

private Q_SLOTS:
    void init() { Animation::setInstant(true); }

    void onlyVisibleRowsAreWidgets() {
        Rows rows;
        TableView table;
        table.resize(375, 667);
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.reloadData();
        QCOMPARE(table.contentHeight(), 10000 * 44.0);
        const int visible = int(table.visibleCells().size());
        QCOMPARE(visible, 16);
        for (qreal offset = 0; offset <= table.maxOffsetY(); offset += 97) {
            table.setContentOffsetY(offset);
            QVERIFY(table.liveCellCount() <= visible + 2);
        }
        table.setContentOffsetY(table.maxOffsetY());
        QCOMPARE(rowText(table.visibleCells().last()), QStringLiteral("9999"));
        QVERIFY(rows.cellsMade <= visible + 2);
    }

    // Rows that measure their text are measured as they come into view, so a reload costs the rows shown.
    void estimatedRowsAreMeasuredAsTheyShow() {
        class Measured : public Rows {
        public:
            QSet<int> measured;
            qreal heightForRow(TableView *, const IndexPath &indexPath) override {
                measured.insert(indexPath.row);
                return 40 + indexPath.row % 3 * 20;
            }
        } rows;
        TableView table;
        table.resize(375, 667);
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.setEstimatedRowHeight(50);
        table.reloadData();
        // Rows of 40, 60 and 80 fill the 667 points with the first twelve.
        QCOMPARE(rows.measured.size(), 12);
        QCOMPARE(table.visibleCells().size(), 12);
        QCOMPARE(rowText(table.visibleCells().last()), QStringLiteral("11"));
        QCOMPARE(table.rectForRow({0, 11}), QRectF(0, 640, 375, 80));
        QCOMPARE(table.contentHeight(), 4 * 180 + (10000 - 12) * 50.0);
        // Rows not yet shown stand at the estimate; the ones scrolled to are measured and placed.
        QCOMPARE(table.rectForRow({0, 20}), QRectF(0, 4 * 180 + 8 * 50, 375, 50));
        table.setContentOffsetY(table.rectForRow({0, 20}).top());
        QCOMPARE(rowText(table.visibleCells().first()), QStringLiteral("20"));
        QCOMPARE(table.rectForRow({0, 20}).height(), 80.0);
        QVERIFY(rows.measured.contains(20) && rows.measured.size() < 40);
        // Scrolled to the end, the view stays at the end as the last rows are measured.
        table.setContentOffsetY(table.maxOffsetY());
        QCOMPARE(table.contentOffsetY(), table.maxOffsetY());
        QCOMPARE(rowText(table.visibleCells().last()), QStringLiteral("9999"));
        const QRectF last = table.rectForRow({0, 9999});
        QCOMPARE(last.bottom(), table.contentHeight());
        QCOMPARE(last.height(), 40.0);
    }

    void sectionsHeadersAndSelection() {
        Rows rows;
        rows.counts = {2, 3};
        TableView table;
        table.resize(375, 400);
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.reloadData();
        table.show();
        QCOMPARE(table.rectForRow({1, 0}), QRectF(0, 30 + 88 + 30, 375, 44));
        QCOMPARE(table.indexPathForRowAt(QPoint(10, 30 + 88 + 30 + 50)), (IndexPath{1, 1}));
        QVERIFY(!table.indexPathForRowAt(QPoint(10, 10)).isValid());
        QTest::mouseClick(table.cellForRow({1, 1}), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(rows.selected, (QList<IndexPath>{{1, 1}}));
        // A tap on a header selects nothing.
        QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(rows.selected.size(), 1);
    }

    void pullDownRefreshesUntilEnded() {
        Rows rows;
        rows.counts = {5};
        TableView table;
        table.resize(375, 667);
        table.setDataSource(&rows);
        table.reloadData();
        table.show();
        int refreshes = 0;
        table.addHeaderWithCallback([&] { ++refreshes; });
        drag(&table, QPoint(100, 100), QPoint(100, 100 + 3 * RefreshControl::Height));
        QCOMPARE(refreshes, 1);
        QVERIFY(table.isHeaderRefreshing());
        QCOMPARE(table.contentOffsetY(), -qreal(RefreshControl::Height));
        QCOMPARE(table.refreshHeader()->text(), QStringLiteral("正在刷新..."));
        table.headerEndRefreshing();
        QCOMPARE(table.contentOffsetY(), 0.0);
        // A short pull springs back without refreshing.
        drag(&table, QPoint(100, 100), QPoint(100, 140));
        QCOMPARE(refreshes, 1);
        QCOMPARE(table.contentOffsetY(), 0.0);
    }

    void refreshKeepsTheListsOwnInset() {
        Rows rows;
        rows.counts = {5};
        TableView table;
        table.resize(375, 667);
        table.setDataSource(&rows);
        table.setContentInsets(10, 0);
        table.reloadData();
        table.show();
        table.addHeaderWithCallback([] {});
        table.headerBeginRefreshing();
        QCOMPARE(table.contentOffsetY(), -qreal(10 + RefreshControl::Height));
        table.headerEndRefreshing();
        QCOMPARE(table.topInset(), 10.0);
        QCOMPARE(table.contentOffsetY(), -10.0);
    }

    void pullUpAtTheEndLoadsMore() {
        Rows rows;
        rows.counts = {30};
        TableView table;
        table.resize(375, 667);
        table.setDataSource(&rows);
        table.reloadData();
        table.show();
        int loads = 0;
        table.addFooterWithCallback([&] { ++loads; });
        table.setContentOffsetY(table.maxOffsetY());
        drag(&table, QPoint(100, 500), QPoint(100, 500 - 3 * RefreshControl::Height));
        QCOMPARE(loads, 1);
        QVERIFY(table.isFooterRefreshing());
        table.footerEndRefreshing();
        QVERIFY(!table.isFooterRefreshing());
        QCOMPARE(table.contentOffsetY(), table.maxOffsetY());
    }
};

ORBELUNE_TEST_MAIN(tst_TableView)
#include "tst_tableview.moc"
