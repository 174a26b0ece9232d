/*
 * Drives a paging scroll view by synthetic mouse drags, by swipe() and by moves from code, and
 * checks the offset it settles at and how often it signals the end of deceleration. The last test
 * swipes a pager over two pages and follows their loading and appearance. Animations are made
 * instant once for the whole run, so the checks read the settled state right after each call.
 */
#include "platform/Animation.h"
#include "platform/PageViewController.h"
#include "platform/PagingScrollView.h"

#include "tests/support/TestSetup.h"

#include <QSignalSpy>

namespace {

// Drags the view horizontally by `dx` from its centre, as a finger would.
void drag(QWidget *view, int dx) {
    const QPoint start = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    // Multiplying before dividing lands the last step on dx itself: -80 goes as -20, -40, -60,
    // -80.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(view, start + QPoint(dx * step / 4, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

class Page : public ViewController {
public:
    int appeared = 0;

protected:
    void viewWillAppear(bool) override { ++appeared; }
};

// The order of the list is the order of the pages. It holds plain pointers and deletes nothing.
class Pages : public PageViewControllerDataSource, public PageViewControllerDelegate {
public:
    QList<ViewController *> pages;
    QList<bool> finished;

    ViewController *viewControllerBefore(PageViewController *, ViewController *page) override {
        const int i = int(pages.indexOf(page));
        return i > 0 ? pages.at(i - 1) : nullptr;
    }
    ViewController *viewControllerAfter(PageViewController *, ViewController *page) override {
        const int i = int(pages.indexOf(page));
        return i + 1 < pages.size() ? pages.at(i + 1) : nullptr;
    }
    void didFinishAnimating(PageViewController *, bool, ViewController *, bool completed) override {
        finished.append(completed);
    }
};

} // namespace

class TestPagingScrollView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Animation::setInstant(true); }
    void swipeSettlesOnTheNextPage();
    void shortDragReturnsAndEndsAtTheEdges();
    void moveFromCodeReportsNoDeceleration();
    void pagerLoadsAPageWhenShownAndReportsSwipes();
};

void TestPagingScrollView::swipeSettlesOnTheNextPage() {
    PagingScrollView view;
    view.resize(375, 280);
    view.setPagingEnabled(true);
    view.setContentWidth(4 * 375);
    QSignalSpy ended(&view, &PagingScrollView::didEndDecelerating);

    // A drag of 80 turns the page although half a page is 187.5; the drag of 20 in the next test
    // does not.
    drag(&view, -80);
    QCOMPARE(view.contentOffsetX(), 375.0);
    QCOMPARE(view.currentPage(), 1);
    QCOMPARE(ended.size(), 1);

    drag(&view, 80);
    QCOMPARE(view.contentOffsetX(), 0.0);
    QCOMPARE(ended.size(), 2);
}

void TestPagingScrollView::shortDragReturnsAndEndsAtTheEdges() {
    PagingScrollView view;
    view.resize(375, 280);
    view.setPagingEnabled(true);
    view.setContentWidth(2 * 375);

    drag(&view, -20);
    QCOMPARE(view.contentOffsetX(), 0.0);
    drag(&view, 60);
    QCOMPARE(view.contentOffsetX(), 0.0);
    // Five pages on would be 1875, but the offset stops at 750 - 375 = 375, the last page.
    view.swipe(5);
    QCOMPARE(view.contentOffsetX(), 375.0);
}

void TestPagingScrollView::moveFromCodeReportsNoDeceleration() {
    PagingScrollView view;
    view.resize(375, 280);
    view.setContentWidth(4 * 375);
    QSignalSpy ended(&view, &PagingScrollView::didEndDecelerating);
    view.setContentOffsetX(2 * 375, true);
    QCOMPARE(view.currentPage(), 2);
    QCOMPARE(view.contentView()->x(), -750);
    QCOMPARE(ended.size(), 0);
}

void TestPagingScrollView::pagerLoadsAPageWhenShownAndReportsSwipes() {
    // Declared before the pager and so destroyed after it: the pager is given its address as data
    // source and delegate.
    Pages source;
    auto *first = new Page;
    auto *second = new Page;
    source.pages = {first, second};
    PageViewController pager;
    pager.resize(375, 500);
    pager.setDataSource(&source);
    pager.setDelegate(&source);
    pager.setViewControllers({first}, PageViewController::Forward, false);
    QVERIFY(first->isViewLoaded());
    // The next page is lined up, but loads only when it is first shown.
    QVERIFY(!second->isViewLoaded());
    QCOMPARE(second->parentViewController(), &pager);

    // The pager has no parent here to announce it, so the test sends both halves of the transition
    // itself.
    pager.beginAppearanceTransition(true, false);
    pager.endAppearanceTransition();
    QCOMPARE(first->appeared, 1);
    QCOMPARE(second->appeared, 0);

    pager.scrollView()->swipe(1);
    QCOMPARE(pager.viewControllers().value(0), second);
    QVERIFY(second->isViewLoaded());
    QCOMPARE(second->appearance(), ViewController::Appearance::Appeared);
    QCOMPARE(first->appearance(), ViewController::Appearance::Disappeared);
    QCOMPARE(source.finished, QList<bool>{true});
    pager.setViewControllers({first}, PageViewController::Reverse, true);
    QCOMPARE(pager.viewControllers().value(0), first);
    QCOMPARE(first->appeared, 2);
    QCOMPARE(second->appearance(), ViewController::Appearance::Disappeared);
    // Still the one entry of the swipe: a move from code, even an animated one, is not reported to
    // the delegate.
    QCOMPARE(source.finished.size(), 1);
}

ORBELUNE_TEST_MAIN(TestPagingScrollView)
#include "tst_pagingscrollview.moc"
