#include "platform/Accessibility.h"
#include "platform/Animation.h"
#include "platform/ImageView.h"
#include "platform/LinkedText.h"
#include "platform/RefreshControl.h"
#include "platform/TabChain.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <functional>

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

// A list in a phone window, as the keyboard meets it: rows 44 high in a view of 299, one row may be a form's row
// and one a row of a button alone.
// A list in `window`, shown at an odd height: half a view is no whole point, as on a phone's screen.
static TableView *shownList(Window &window, TableViewDataSource *rows, TableViewDelegate *delegate = nullptr) {
    auto *table = new TableView(&window);
    table->setGeometry(0, 100, Window::Width, 299);
    table->setDataSource(rows);
    if (delegate)
        table->setDelegate(delegate);
    table->reloadData();
    window.show();
    return table;
}

struct KeyList {
    class FormRows : public Rows {
    public:
        int fieldRow = -1;
        int buttonRow = -1;
        QString buttonWords = QStringLiteral("更多");
        // What the field's hint says, and so its name.
        QString fieldHint = QStringLiteral("名称");
        // Taller than the view, a button at its top and one at its foot.
        int tallRow = -1;
        qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override {
            return indexPath.row == tallRow ? 400 : tableView->rowHeight();
        }
        TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
            if (indexPath.row == tallRow) {
                auto *cell = new TableViewCell;
                new QPushButton("近1月", cell);
                (new QPushButton("近1年", cell))->move(0, 370);
                return cell;
            }
            if (indexPath.row == buttonRow) {
                auto *cell = new TableViewCell;
                new QPushButton(buttonWords, cell);
                return cell;
            }
            if (indexPath.row != fieldRow)
                return Rows::cellForRow(tableView, indexPath);
            // One field row, whose cell comes back for it at every reload.
            TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("field"));
            if (!cell)
                new QLineEdit(cell = new TableViewCell(QStringLiteral("field")));
            cell->findChild<QLineEdit *>()->setPlaceholderText(fieldHint);
            return cell;
        }
    };

    explicit KeyList(int count) {
        rows.counts = {count};
        table = shownList(window, &rows, &rows);
    }
    // Keys go to the active window alone; they start on the first row.
    bool activate() {
        window.activateWindow();
        if (!windowActive(&window))
            return false;
        table->cellForRow({0, 0})->setFocus(Qt::TabFocusReason);
        return focusedRow() == IndexPath{0, 0};
    }
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key);
    }
    TableViewCell *focusedCell() const { return qobject_cast<TableViewCell *>(QApplication::focusWidget()); }
    IndexPath focusedRow() const { return focusedCell() ? table->indexPathForCell(focusedCell()) : IndexPath{-1, -1}; }

    FormRows rows;
    Window window;
    TableView *table;
};

// Rows of words, their cells made anew or reused, recording the words of each row chosen.
class WordRows : public TableViewDataSource, public TableViewDelegate {
public:
    QStringList words;
    QString reuse;
    QStringList chosen;

    int numberOfRowsInSection(TableView *, int) override { return int(words.size()); }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
        TableViewCell *cell = reuse.isEmpty() ? nullptr : tableView->dequeueReusableCell(reuse);
        if (!cell)
            new QLabel(cell = new TableViewCell(reuse));
        cell->findChild<QLabel *>()->setText(words.at(indexPath.row));
        return cell;
    }
    void didSelectRow(TableView *, const IndexPath &indexPath) override { chosen << words.at(indexPath.row); }
};

// A list of one row, made as a test says.
class OneRow : public TableViewDataSource {
public:
    std::function<void(TableViewCell *)> fill;

    int numberOfRowsInSection(TableView *, int) override { return 1; }
    TableViewCell *cellForRow(TableView *, const IndexPath &) override {
        auto *cell = new TableViewCell;
        fill(cell);
        return cell;
    }
};

// A text its control draws with a link over part of it, as a post's text is.
class LinkedWords : public QWidget, public LinkedText {
    Q_OBJECT
public:
    explicit LinkedWords(QWidget *parent)
        : QWidget(parent) {
        Accessibility::addLinkedText(&staticMetaObject);
    }
    QString linkedText() const override { return QStringLiteral("刚刚买入了 $澄岚成长&价值混合$"); }
    int linkStart(int) const override { return 6; }
    int linkEnd(int) const override { return 17; }
    QString linkAddress(int) const override { return QStringLiteral("fund:000001"); }
    void openLink(const QString &) override {}
    int drawnItemCount() const override { return 1; }
    QRect drawnItemRect(int) const override { return rect(); }
    void activateDrawnItem(int) override {}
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

    // Rows that measure their text are measured as they come into view, so a reload costs the rows shown, and move
    // nothing that shows as they are.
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
        QCOMPARE(table.visibleCells().size(), 12);
        QCOMPARE(rows.measured.size(), 12);
        QCOMPARE(rowText(table.visibleCells().last()), QStringLiteral("11"));
        QCOMPARE(table.rectForRow({0, 11}), QRectF(0, 640, 375, 80));
        QCOMPARE(table.contentHeight(), 4 * 180 + (10000 - 12) * 50.0);
        // Rows not yet shown stand at the estimate; the ones scrolled to are measured and placed.
        QCOMPARE(table.rectForRow({0, 20}), QRectF(0, 4 * 180 + 8 * 50, 375, 50));
        table.setContentOffsetY(table.rectForRow({0, 20}).top());
        QCOMPARE(rowText(table.visibleCells().first()), QStringLiteral("20"));
        QCOMPARE(table.rectForRow({0, 20}).height(), 80.0);
        QVERIFY(rows.measured.contains(20) && rows.measured.size() < 40);
        // What shows stays where it shows as rows above it are measured: a reload, which sets them back to the
        // estimate, keeps the row at the top where it was, and a row scrolled back to grows upwards from the top.
        const auto shown = [&table] {
            QStringList rowsAt;
            for (TableViewCell *cell : table.visibleCells())
                rowsAt << QStringLiteral("%1@%2").arg(rowText(cell)).arg(cell->y());
            return rowsAt;
        };
        const QStringList before = shown();
        QCOMPARE(before.first(), QStringLiteral("20@0"));
        table.reloadData();
        QCOMPARE(shown(), before);
        // Row 19, at the estimate of 50, comes into view by 40 points and is measured at 60.
        table.setContentOffsetY(table.contentOffsetY() - 40);
        QCOMPARE(shown().mid(0, 2), (QStringList{"19@-20", "20@40"}));
        // Scrolled to the end, the view stays at the end as the last rows are measured.
        table.setContentOffsetY(table.maxOffsetY());
        QCOMPARE(table.contentOffsetY(), table.maxOffsetY());
        QCOMPARE(rowText(table.visibleCells().last()), QStringLiteral("9999"));
        const QRectF last = table.rectForRow({0, 9999});
        QCOMPARE(last.bottom(), table.contentHeight());
        QCOMPARE(last.height(), 40.0);
    }

    // A hidden list lays its rows out once as it shows, however often its size and content changed meanwhile, and
    // at once when its rows are asked for; one on show follows each change at once.
    void changesWhileHiddenLayTheRowsOutOnceAsTheListShows() {
        Rows rows;
        rows.counts = {100};
        Window window;
        auto *table = new TableView(&window);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        table->setGeometry(0, 0, 375, 300);
        table->hide();
        window.show();
        QVERIFY(windowExposed(&window));

        const quint64 before = ScrollView::layoutPasses();
        table->reloadData();
        table->resize(375, 400);
        table->reloadData();
        QCoreApplication::processEvents();
        QCOMPARE(ScrollView::layoutPasses(), before);
        table->show();
        QCOMPARE(ScrollView::layoutPasses(), before + 1);
        QCOMPARE(table->visibleCells().size(), 10);

        table->resize(375, 440);
        QCOMPARE(ScrollView::layoutPasses(), before + 2);
        table->hide();
        rows.counts = {1};
        table->reloadData();
        QCOMPARE(table->visibleCells().size(), 1);
        QCOMPARE(ScrollView::layoutPasses(), before + 3);
        table->show();
        QCOMPARE(ScrollView::layoutPasses(), before + 3);
    }

    // A hidden list whose rows went before it reloads, while a row elsewhere has the focus (its screen was covered
    // and emptied, the top screen's row focused), measures none of the rows that went.
    void aHiddenListReloadedAfterItsRowsWentAsksForNoneOfThem() {
        class Shrinking : public Rows {
        public:
            QList<int> beyond;
            qreal heightForRow(TableView *, const IndexPath &indexPath) override {
                if (indexPath.row >= counts.at(indexPath.section))
                    beyond.append(indexPath.row);
                return 44;
            }
        } rows;
        rows.counts = {100};
        KeyList focused(5);
        auto *table = new TableView(&focused.window);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        table->setEstimatedRowHeight(44);
        table->setGeometry(0, 0, 375, 100);
        table->reloadData();
        QVERIFY(focused.activate());
        table->hide();
        table->resize(375, 600);
        rows.counts = {1};
        table->reloadData();
        QCOMPARE(rows.beyond, QList<int>{});
        QCOMPARE(focused.focusedRow(), (IndexPath{0, 0}));
        table->show();
        QCOMPARE(table->visibleCells().size(), 1);
        QCOMPARE(rows.beyond, QList<int>{});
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

    // By keyboard: Tab stops on every row in turn, each scrolled wholly into view, and Shift+Tab walks back.
    void tabWalksEveryRowIntoView() {
        KeyList list(30);
        QVERIFY(list.activate());
        for (int row = 0; row < 30; ++row) {
            QCOMPARE(list.focusedRow(), (IndexPath{0, row}));
            QVERIFY(list.table->rect().contains(list.focusedCell()->geometry()));
            if (row < 29)
                list.press(Qt::Key_Tab);
        }
        for (int row = 28; row >= 0; --row) {
            list.press(Qt::Key_Backtab);
            QCOMPARE(list.focusedRow(), (IndexPath{0, row}));
            QVERIFY(list.table->rect().contains(list.focusedCell()->geometry()));
        }
    }

    // F5 and Ctrl+R refresh the list as a pull does; PageDown and PageUp scroll it a view less a row, End and Home
    // to its ends.
    void keysRefreshAndScrollTheList() {
        KeyList list(100);
        int refreshes = 0;
        list.table->addHeaderWithCallback([&refreshes] { ++refreshes; });
        QVERIFY(list.activate());
        list.press(Qt::Key_F5);
        QCOMPARE(refreshes, 1);
        list.table->headerEndRefreshing();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(refreshes, 2);
        list.table->headerEndRefreshing();
        const qreal page = 299 - 44;
        list.press(Qt::Key_PageDown);
        QCOMPARE(list.table->contentOffsetY(), page);
        list.press(Qt::Key_End);
        QCOMPARE(list.table->contentOffsetY(), list.table->maxOffsetY());
        list.press(Qt::Key_PageUp);
        QCOMPARE(list.table->contentOffsetY(), list.table->maxOffsetY() - page);
        list.press(Qt::Key_Home);
        QCOMPARE(list.table->contentOffsetY(), list.table->minOffsetY());
    }

    // Return and Space on a row, and a screen reader's press, choose it as a tap does, the press landing the keyboard
    // on it; a row of a form is its text box and a row without words its button, not stops of their own.
    void keysChooseTheRowAsATapDoes() {
        KeyList list(5);
        list.rows.fieldRow = 1;
        list.rows.buttonRow = 4;
        list.table->reloadData();
        QVERIFY(list.activate());
        list.press(Qt::Key_Tab);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QCOMPARE(QAccessible::queryAccessibleInterface(list.table->cellForRow({0, 1}))->text(QAccessible::Name),
                 QString("名称"));
        list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 2}));
        list.press(Qt::Key_Return);
        list.press(Qt::Key_Space);
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list.table->cellForRow({0, 3}));
        QCOMPARE(row->role(), QAccessible::ListItem);
        QVERIFY(row->state().focusable);
        QCOMPARE(row->text(QAccessible::Name), QString("3"));
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(list.rows.selected, (QList<IndexPath>{{0, 2}, {0, 2}, {0, 3}}));
        // The keyboard is where the reader pressed, and goes on from there.
        QCOMPARE(list.focusedRow(), (IndexPath{0, 3}));
        list.press(Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    }

    // A reload that renames the focused control, as a praise count that went up does, leaves the keyboard on its row.
    void aRenamedControlLeavesTheFocusOnItsRow() {
        KeyList list(5);
        list.rows.buttonRow = 2;
        list.table->reloadData();
        QVERIFY(list.activate());
        list.table->cellForRow({0, 2})->findChild<QPushButton *>()->setFocus();
        list.rows.buttonWords = QStringLiteral("更多 1");
        list.table->reloadData();
        QCOMPARE(list.focusedRow(), (IndexPath{0, 2}));
    }

    // A post's row reloaded after every Tab, as its pictures arriving reload the feed: Tab meets the row's stops once
    // each, in order. The text with a link keeps the keyboard, not giving it up to its row, from which the next Tab
    // would meet the author's button again.
    void aReloadKeepsTheKeyboardOnATextWithALink() {
        OneRow row;
        row.fill = [](TableViewCell *cell) {
            auto *author = new QPushButton(QStringLiteral("明湾老周的头像"), cell);
            author->setGeometry(15, 10, 36, 36);
            auto *text = new LinkedWords(cell);
            text->setGeometry(60, 10, 300, 20);
            text->setFocusPolicy(Qt::TabFocus);
        };
        Window window;
        auto *table = shownList(window, &row);
        window.activateWindow();
        QVERIFY(windowActive(&window));
        table->cellForRow({0, 0})->setFocus(Qt::TabFocusReason);
        // Each reload makes the row's controls anew: a stop is told by its kind.
        QStringList round;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            table->reloadData();
            round << QString::fromLatin1(QApplication::focusWidget()->metaObject()->className());
        }
        QCOMPARE(round, (QStringList{"QPushButton", "LinkedWords", "TableViewCell"}));
    }

    // A reload leaves the keyboard where it was: in a field whose hint, and so its name, the reload changed, as a
    // trade screen's amount field learns the smallest amount, and on a control of the list's header.
    void aReloadLeavesTheFocusInAFieldAndInTheHeader() {
        KeyList list(5);
        list.rows.fieldRow = 1;
        list.table->reloadData();
        QVERIFY(list.activate());
        auto *field = list.table->cellForRow({0, 1})->findChild<QLineEdit *>();
        field->setFocus(Qt::TabFocusReason);
        list.rows.fieldHint = QStringLiteral("最少赎回份额10.00份");
        list.table->reloadData();
        QCOMPARE(QApplication::focusWidget(), field);
        auto *header = new QWidget;
        header->resize(Window::Width, 60);
        auto *total = new QPushButton(QStringLiteral("当前市值(元) 1,843.20"), header);
        list.table->setTableHeaderView(header);
        total->setFocus(Qt::TabFocusReason);
        list.table->reloadData();
        QCOMPARE(QApplication::focusWidget(), total);
    }

    // At the end of a list that loads more, PageDown and End start the load as a pull past the end does, once while
    // it runs; Tab walks to the last row and on past the list, never loading, so the stops after it are reached.
    void keysDownAtTheEndLoadMore() {
        KeyList list(20);
        int loads = 0;
        list.table->addFooterWithCallback([&] { ++loads; });
        QVERIFY(list.activate());
        for (int i = 0; i < 19; ++i)
            list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 19}));
        list.press(Qt::Key_Tab);
        QCOMPARE(loads, 0);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 0}));
        list.press(Qt::Key_End);
        QCOMPARE(loads, 0);
        list.press(Qt::Key_End);
        QCOMPARE(loads, 1);
        list.press(Qt::Key_PageDown);
        QCOMPARE(loads, 1);
        list.table->footerEndRefreshing();
        list.press(Qt::Key_PageDown);
        QCOMPARE(loads, 2);
    }

    // A row taller than the view gives Tab the stops of its hidden part before the rows after it, both ways.
    void tabReachesTheHiddenPartOfATallRow() {
        KeyList list(5);
        list.rows.tallRow = 1;
        list.table->reloadData();
        QVERIFY(list.activate());
        const auto focused = [] {
            auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            return button ? button->text() : QString();
        };
        list.press(Qt::Key_Tab);
        QCOMPARE(focused(), QString("近1月"));
        list.press(Qt::Key_Tab);
        QCOMPARE(focused(), QString("近1年"));
        QVERIFY(list.table->rect().contains(
            QApplication::focusWidget()->geometry().translated(QApplication::focusWidget()->parentWidget()->pos())));
        list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 2}));
        list.press(Qt::Key_Backtab);
        QCOMPARE(focused(), QString("近1年"));
        list.press(Qt::Key_Backtab);
        QCOMPARE(focused(), QString("近1月"));
        list.press(Qt::Key_Backtab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 0}));
    }

    void aRowIsAStopWhereItReadsSomethingOfItsOwn_data() {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("stop");
        QTest::newRow("words") << "words" << true;
        QTest::newRow("a text with links its control draws") << "links" << true;
        QTest::newRow("a picture that says what it shows") << "named picture" << true;
        QTest::newRow("a value in a box it does not take") << "value box" << true;
        QTest::newRow("a picture that says nothing") << "picture" << false;
        QTest::newRow("a field to type in") << "field" << false;
        QTest::newRow("a button alone") << "button" << false;
    }

    // A row is a stop of Tab where a reader hears something of its own in it; a row of a form is its field, and a
    // row of a control alone is that control.
    void aRowIsAStopWhereItReadsSomethingOfItsOwn() {
        QFETCH(QString, holds);
        QFETCH(bool, stop);
        OneRow row;
        row.fill = [&holds](TableViewCell *cell) {
            if (holds == QLatin1String("words"))
                new QLabel(QStringLiteral("澄岚成长&价值混合"), cell);
            if (holds == QLatin1String("links"))
                (new LinkedWords(cell))->setGeometry(15, 10, 300, 20);
            if (holds.endsWith(QLatin1String("picture"))) {
                auto *picture = new ImageView(cell);
                picture->setGeometry(15, 10, 20, 20);
                if (holds.startsWith(QLatin1String("named")))
                    picture->setAccessibleName(QStringLiteral("买入"));
            }
            if (holds.endsWith(QLatin1String("box")) || holds == QLatin1String("field")) {
                new QLabel(QStringLiteral("可用余额"), cell);
                auto *box = new QLineEdit(QStringLiteral("1,000.00"), cell);
                box->setGeometry(100, 5, 200, 30);
                box->setEnabled(holds == QLatin1String("field"));
            }
            if (holds == QLatin1String("button"))
                new QPushButton(QStringLiteral("更多"), cell);
        };
        Window window;
        auto *table = shownList(window, &row);
        QCOMPARE(TabChain::of(&window).contains(table->cellForRow({0, 0})), stop);
    }

    void aReloadKeepsTheKeyboardOnTheRowItWasOn_data() {
        QTest::addColumn<QString>("reuse");
        QTest::addColumn<QStringList>("after");
        const QStringList above{"新动态", "甲", "乙", "丙"};
        QTest::newRow("a row come in above, cells made anew") << QString() << above;
        QTest::newRow("a row come in above, cells reused") << "post" << above;
        QTest::newRow("the rows in another order, cells reused") << "post" << QStringList{"丙", "乙", "甲"};
        QTest::newRow("the same rows, cells reused") << "post" << QStringList{"甲", "乙", "丙"};
        QTest::newRow("a new cell for the row") << QString() << QStringList{"甲", "乙", "丙"};
    }

    // A list that binds its rows again while the keyboard is on one, as a timeline that loads again does: the
    // keyboard stays on the row it was on, wherever that now lies, and Return chooses that row. A row that stays
    // keeps its very cell and the focus moves nowhere; a row given a new cell takes the focus straight to it, never
    // through the list: a screen reader hears no step the user did not take, and the row at most once.
    void aReloadKeepsTheKeyboardOnTheRowItWasOn() {
        QFETCH(QString, reuse);
        QFETCH(QStringList, after);
        // Counted by a connection that lives as long as the window, whose going moves the focus too: what it writes is
        // kept above the window.
        int moves = 0;
        bool throughList = false;
        WordRows rows;
        rows.reuse = reuse;
        rows.words = {"甲", "乙", "丙"};
        Window window;
        auto *table = shownList(window, &rows, &rows);
        window.activateWindow();
        QVERIFY(windowActive(&window));
        TableViewCell *before = table->cellForRow({0, 0});
        before->setFocus(Qt::TabFocusReason);
        connect(qApp, &QApplication::focusChanged, table, [&moves, &throughList, table](QWidget *, QWidget *now) {
            ++moves;
            throughList = throughList || now == table;
        });
        const bool stays = after == rows.words && !reuse.isEmpty();
        rows.words = after;
        table->reloadData();
        auto *focused = qobject_cast<TableViewCell *>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(rowText(focused), QString("甲"));
        QVERIFY(!throughList);
        QVERIFY(moves <= 1);
        if (stays) {
            QCOMPARE(focused, before);
            QCOMPARE(moves, 0);
        }
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(rows.chosen, QStringList{"甲"});
    }

    // A reload meets what others did to its cells: one deleted by its owner while it showed, and the focus on a row
    // of another list, which that list keeps.
    void aReloadLeavesWhatIsNotItsOwn() {
        WordRows rows, others;
        rows.reuse = others.reuse = "post";
        rows.words = others.words = {"甲", "乙", "丙"};
        Window window;
        auto *table = new TableView(&window);
        auto *other = new TableView(&window);
        table->setGeometry(0, 100, Window::Width, 200);
        other->setGeometry(0, 300, Window::Width, 200);
        table->setDataSource(&rows);
        other->setDataSource(&others);
        table->reloadData();
        other->reloadData();
        window.show();
        window.activateWindow();
        QVERIFY(windowActive(&window));
        delete table->cellForRow({0, 1});
        TableViewCell *focused = other->cellForRow({0, 0});
        focused->setFocus(Qt::TabFocusReason);
        table->reloadData();
        QCOMPARE(table->visibleCells().size(), 3);
        QCOMPARE(rowText(table->cellForRow({0, 1})), QString("乙"));
        QVERIFY(focused->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void aReadersPressChoosesTheRowItHeard_data() {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("a row come in above") << QStringList{"新动态", "甲"} << QStringList{"甲"};
        QTest::newRow("the row gone") << QStringList{"乙"} << QStringList();
    }

    // A screen reader hears a row and presses it after the list bound the row's cell to another row: the press
    // chooses the row it heard, where that shows, and never the one that came to its cell.
    void aReadersPressChoosesTheRowItHeard() {
        QFETCH(QStringList, after);
        QFETCH(QStringList, chosen);
        WordRows rows;
        rows.reuse = QStringLiteral("post");
        rows.words = {"甲"};
        Window window;
        auto *table = shownList(window, &rows, &rows);
        TableViewCell *cell = table->cellForRow({0, 0});
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(cell);
        QCOMPARE(heard->text(QAccessible::Name), QString("甲"));
        rows.words = after;
        table->reloadData();
        QCOMPARE(table->cellForRow({0, 0}), cell);
        QCOMPARE(rowText(cell), after.first());
        heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(rows.chosen, chosen);
    }

    // A row scrolled away with the focus on it leaves the focus in the list, and Tab goes on from the rows in view.
    // Tab round from the stop after a list scrolled to its end comes into the list at its top, not at the first row
    // still in view, so Tab alone comes back to every row.
    void tabRoundEntersAListAtItsTop() {
        KeyList list(30);
        auto *after = new QPushButton(QStringLiteral("返回"), &list.window);
        after->setGeometry(0, 420, 80, 30);
        after->show();
        QVERIFY(list.activate());
        for (int row = 0; row < 29; ++row)
            list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 29}));
        list.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 0}));
        QCOMPARE(list.table->contentOffsetY(), list.table->minOffsetY());
    }

    // From a row in the middle of a scrolled list, Tab goes round every row once, a tall one's hidden controls
    // too, and the stops before and after the list, back where it began; Shift+Tab goes the same round backwards.
    // A row whose top the view cuts keeps its place after the bar above the list.
    void tabGoesRoundAndShiftTabBackTheSameWay() {
        KeyList list(30);
        list.rows.tallRow = 12;
        list.table->reloadData();
        auto *bar = new QPushButton(QStringLiteral("返回"), &list.window);
        bar->setGeometry(0, 60, 80, 30);
        auto *tab = new QPushButton(QStringLiteral("首页"), &list.window);
        tab->setGeometry(0, 420, 80, 30);
        bar->show();
        tab->show();
        QVERIFY(list.activate());
        // Row 16 cut at the top of the view, row 17 below it.
        list.table->setContentOffsetY(12 * 44 + 400 + 4 * 44 - 20);
        list.table->cellForRow({0, 17})->setFocus(Qt::TabFocusReason);
        const auto stop = [&list] {
            QWidget *focus = QApplication::focusWidget();
            if (auto *button = qobject_cast<QPushButton *>(focus))
                return button->text();
            return QString::number(list.focusedRow().row);
        };
        QStringList round{stop()};
        for (int i = 0; i < 100; ++i) {
            list.press(Qt::Key_Tab);
            if (stop() == round.first())
                break;
            QVERIFY2(!round.contains(stop()), qPrintable(round.join(u' ') + u' ' + stop()));
            round << stop();
        }
        // The rows but the tall one, which reads nothing of its own, its two controls in its place, the bar and the
        // tab.
        QCOMPARE(round.size(), 33);
        QCOMPARE(round.mid(12, 4), (QStringList{"29", "首页", "返回", "0"}));
        QCOMPARE(round.mid(26, 4), (QStringList{"11", "近1月", "近1年", "13"}));
        QStringList back{stop()};
        for (qsizetype i = 1; i < round.size(); ++i) {
            list.press(Qt::Key_Backtab);
            back.prepend(stop());
        }
        back.prepend(back.takeLast());
        QCOMPARE(back, round);
    }

    void focusOfARowScrolledAwayStaysInTheList() {
        KeyList list(30);
        QVERIFY(list.activate());
        list.table->setContentOffsetY(44 * 10);
        QCOMPARE(QApplication::focusWidget(), list.table);
        list.press(Qt::Key_Tab);
        QCOMPARE(list.focusedRow(), (IndexPath{0, 10}));
    }
};

ORBELUNE_TEST_MAIN(tst_TableView)
#include "tst_tableview.moc"
