/*
 * Sends synthetic drags and taps into nested scrolling widgets and checks which one widget
 * answers, while the others stay where they were. The fixtures build the nestings: a tall column
 * holding a pager and controls, a pager inside a pager, and lists as the pages of a page
 * controller. Offsets, pages and selections are read straight after the gesture with no wait
 * between, which needs the animations made instant before each test.
 */
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/DragArbiter.h"
#include "platform/PageViewController.h"
#include "platform/PagingScrollView.h"
#include "platform/ScrollView.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "tests/support/Finger.h"
#include "tests/support/TestSetup.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>

namespace {

// A tall column of content.
class Column : public ScrollView {
public:
    explicit Column(QWidget *parent = nullptr)
        : ScrollView(parent) {
        setContentHeight(2000);
    }

protected:
    // A child's place in the content is kept in its contentY property, as its own y changes with
    // scrolling: contentY 100 at offset 200 puts it at y -100. A child without the property counts
    // as 0.
    void layoutContent() override {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->move(child->x(), child->property("contentY").toInt() - qRound(contentOffsetY()));
    }
};

// Pages side by side, `count` of them.
PagingScrollView *pager(QWidget *parent, QRect frame, int count) {
    // The property matters when the parent is a Column, which would otherwise lay the pager at the
    // top of its content.
    auto *view = new PagingScrollView(parent);
    view->setProperty("contentY", frame.y());
    view->setGeometry(frame);
    view->setPagingEnabled(true);
    view->setContentWidth(qreal(frame.width()) * count);
    return view;
}

// A control that reads a press and its release as a drag of its own, as a reorder handle does.
class Handle : public QWidget {
public:
    using QWidget::QWidget;
    QPointF released;

protected:
    // QWidget's own handler ignores a press, which would send it on to the parent; accepting it
    // keeps the drag here.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { released = event->position(); }
};

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    QList<IndexPath> selected;
    int numberOfRowsInSection(TableView *, int) override { return 40; }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &) override {
        auto *cell = tableView->dequeueReusableCell("row");
        return cell ? cell : new TableViewCell("row");
    }
    void didSelectRow(TableView *, const IndexPath &indexPath) override { selected.append(indexPath); }
};

class ListPage : public ViewController {
public:
    Rows rows;
    TableView *table = nullptr;

protected:
    void viewDidLoad() override {
        table = new TableView(this);
        table->setGeometry(rect());
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        table->reloadData();
    }
    void resizeEvent(QResizeEvent *) override {
        // A resize can come before viewDidLoad has made the table.
        if (table)
            table->setGeometry(rect());
    }
};

// Finds a page's neighbours by its index in the list, with null before the first and after the
// last; the page asked about must be in the list.
class Pages : public PageViewControllerDataSource {
public:
    QList<ViewController *> pages;
    ViewController *viewControllerBefore(PageViewController *, ViewController *page) override {
        const int i = int(pages.indexOf(page));
        return i > 0 ? pages.at(i - 1) : nullptr;
    }
    ViewController *viewControllerAfter(PageViewController *, ViewController *page) override {
        const int i = int(pages.indexOf(page));
        return i + 1 < pages.size() ? pages.at(i + 1) : nullptr;
    }
};

} // namespace

class tst_DragArbiter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Animation::setInstant(true); }

    void verticalDragOverAPagerScrollsTheColumn() {
        Column column;
        column.resize(375, 600);
        PagingScrollView *charts = pager(&column, QRect(0, 100, 375, 250), 4);
        auto *button = new Button(QStringLiteral("一个月"), charts->contentView());
        button->setGeometry(100, 100, 80, 30);
        QSignalSpy clicked(button, &Button::clicked);
        column.show();

        // The button covers y 200 to 230 of the column, so the press at 215 lands on it; the
        // finger then goes 200 up and only 10 sideways, and the column takes the drag.
        Finger::drag(&column, QPoint(140, 215), QPoint(150, 15));
        QCOMPARE(column.contentOffsetY(), 200.0);
        QCOMPARE(charts->contentOffsetX(), 0.0);
        // The button the drag began on went up without a click.
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!button->isDown());

        // A horizontal swipe over the same place turns the pager's page instead.
        Finger::drag(&column, QPoint(300, 20), QPoint(100, 25));
        // The column's scroll has moved the pager to y -100 to 150, so a swipe at y 20 is still
        // over it; 200 to the left is more than half of a 375-wide page.
        QCOMPARE(charts->currentPage(), 1);
        QCOMPARE(column.contentOffsetY(), 200.0);
    }

    void pagerAtItsEdgeHandsTheSwipeOutwards() {
        QWidget window;
        window.resize(375, 400);
        PagingScrollView *outer = pager(&window, QRect(0, 0, 375, 400), 2);
        PagingScrollView *inner = pager(outer->contentView(), QRect(0, 100, 375, 200), 2);
        window.show();

        // The inner pager lies at y 100 to 300 of the window, so both pagers are under the finger;
        // the inner one still has a page to turn and comes first.
        Finger::drag(&window, QPoint(300, 200), QPoint(100, 200));
        QCOMPARE(inner->currentPage(), 1);
        QCOMPARE(outer->currentPage(), 0);
        // The inner pager can go no further left; the outer one takes the swipe.
        Finger::drag(&window, QPoint(300, 200), QPoint(100, 200));
        QCOMPARE(inner->currentPage(), 1);
        QCOMPARE(outer->currentPage(), 1);
    }

    void horizontalSwipeOverAListTurnsThePage() {
        Pages pages;
        auto *first = new ListPage;
        auto *second = new ListPage;
        pages.pages = {first, second};
        PageViewController pager;
        pager.resize(375, 600);
        pager.setDataSource(&pages);
        pager.setViewControllers({first}, PageViewController::Forward, false);
        pager.show();

        Finger::drag(&pager, QPoint(320, 300), QPoint(60, 310));
        QCOMPARE(pager.scrollView()->currentPage(), 1);
        QCOMPARE(first->table->contentOffsetY(), 0.0);
        QVERIFY(first->rows.selected.isEmpty());

        // A vertical drag on the page now shown scrolls its list.
        Finger::drag(&pager, QPoint(200, 400), QPoint(205, 200));
        QCOMPARE(second->table->contentOffsetY(), 200.0);
        QCOMPARE(pager.scrollView()->currentPage(), 1);
    }

    void controlsWithAGestureOfTheirOwnKeepTheirDrag() {
        Column column;
        column.resize(375, 600);
        auto *slider = new QSlider(Qt::Horizontal, &column);
        slider->setGeometry(20, 100, 335, 30);
        slider->setProperty("contentY", 100);
        slider->setRange(0, 100);
        auto *handle = new Handle(&column);
        handle->setGeometry(300, 200, 50, 60);
        handle->setProperty("contentY", 200);
        // The slider keeps its drag without being marked; a plain widget with a gesture of its own
        // has to be.
        DragArbiter::setKeepsOwnDrag(handle);
        column.show();

        // Mostly downwards, which alone would scroll the column.
        Finger::drag(&column, QPoint(slider->x() + 5, 115), QPoint(200, 350));
        // 175 of the slider's 335 points is about 52 in a range of 100; the bound is lower because
        // the exact value depends on the width of the style's handle.
        QVERIFY(slider->value() > 40);
        QCOMPARE(column.contentOffsetY(), 0.0);

        Finger::drag(&column, QPoint(325, 210), QPoint(325, 330));
        // The release at (325, 330) lies 25 and 130 from the handle's corner at (300, 200). That
        // is below its height of 60, so the handle goes on receiving the drag after the finger has
        // left it.
        QCOMPARE(handle->released, QPointF(25, 130));
        QCOMPARE(column.contentOffsetY(), 0.0);
    }

    void tapOnACellInAPagerSelectsIt() {
        Pages pages;
        auto *only = new ListPage;
        pages.pages = {only};
        PageViewController pager;
        pager.resize(375, 600);
        pager.setDataSource(&pages);
        pager.setViewControllers({only}, PageViewController::Forward, false);
        pager.show();

        // With rows 44 high, y 152 falls 20 into the row at index 3.
        Finger::tap(&pager, QPoint(100, 44 * 3 + 20));
        QCOMPARE(only->rows.selected, (QList<IndexPath>{{0, 3}}));
        // A finger that moves a little before it lifts still taps; one that drags does not.
        QWidget *cell = Finger::under(&pager, QPoint(100, 20));
        // Sent to the cell itself: a move of 3 across and 2 down stays on the first row and adds a
        // second selection.
        QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(100, 20));
        QTest::mouseMove(cell, QPoint(103, 22));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(103, 22));
        QCOMPARE(only->rows.selected.size(), 2);
        Finger::drag(&pager, QPoint(100, 300), QPoint(100, 250));
        QCOMPARE(only->rows.selected.size(), 2);
    }
};

ORBELUNE_TEST_MAIN(tst_DragArbiter)
#include "tst_dragarbiter.moc"
