/*
 * Exercises two rotating banners, GlimmerdeckFrame and AdScrollView, and the AdDataModel that
 * supplies picture names and titles. The cases act through taps, drags, keys, swipes and timers,
 * then judge the result by scroll offset, page dots and what reaches the delegate or callback.
 * Timed cases create a ManualClock before the banner and advance it by hand, so seconds pass
 * without waiting. Frame cases build their items with looping(), which puts copies round a list of
 * two or more pictures, so the first real picture is item 1 while its dot is 0.
 */
#include "home/AdDataModel.h"
#include "home/AdScrollView.h"
#include "home/GlimmerdeckFrame.h"
#include "home/HomeScreens.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/PageControl.h"
#include "platform/PagingScrollView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// One page is W wide, so offsets are written as a place in the item list times W: 2.0 * W is the
// item at index 2.
constexpr int W = 375;
constexpr int H = 120;

// Records what the carousel tells its delegate.
struct Recorder : GlimmerdeckFrameDelegate {
    void foucusImageFrame(GlimmerdeckFrame *, const GlimmerdeckItem *item) override {
        // A tap on an empty carousel comes with a null item; -1 records it, as no place in a list
        // can be negative.
        taps << (item ? item->index : -1);
    }
    void currentItem(GlimmerdeckFrame *, int page) override { pages << page; }
    QList<int> taps;
    QList<int> pages;
};

// Takes the carousel away on a tap, as an owner that rebuilds the header holding it may.
struct Remover : GlimmerdeckFrameDelegate {
    void foucusImageFrame(GlimmerdeckFrame *frame, const GlimmerdeckItem *) override {
        // The frame is destroyed inside its own call to the delegate, so the code that made the
        // call must not touch the frame afterwards. The counter can still be raised, since it
        // belongs to the Remover and not to the frame.
        delete frame;
        ++taps;
    }
    int taps = 0;
};

// The looping list of the home tab: the last picture, all pictures, the first picture; each named by its address.
QList<GlimmerdeckItem> looping(const QStringList &urls) {
    QList<GlimmerdeckItem> items;
    // From a, b, c comes c, a, b, c, a. A single picture gets no copies and stays a list of one.
    // The size check also keeps last() and first() from being called on an empty list.
    if (urls.size() >= 2)
        items << GlimmerdeckItem(QString(), urls.last(), urls.last());
    for (const QString &url : urls)
        items << GlimmerdeckItem(QString(), url, url);
    if (urls.size() >= 2)
        items << GlimmerdeckItem(QString(), urls.first(), urls.first());
    return items;
}

} // namespace

// QtTest runs the private slots in declared order and takes a slot ending in _data as the source
// of rows for the case of the same name. A new case has to be declared here as well, or it is not
// run.
class TestBanners : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerHomeScreens();
    }

    void dotsAndStartOffset_data();
    void dotsAndStartOffset();
    void autoAdvanceLoopsToTheFirstPicture();
    void pagingBackFromTheFirstJumpsToTheLast();
    void tapReportsTheItemUnderTheOffset();
    void tapMayTakeTheCarouselAway();
    void dragEndGoesOnUnlessFlicked_data();
    void dragEndGoesOnUnlessFlicked();
    void laterAdvanceCancelsTheEarlier();
    void keysTurnAndOpenTheShownBanner();
    void adScrollViewTurnsTheRing();
    void adDataModelReadsThePropertyList();
};

// From two pictures upwards the item count is pictures + 2 and the start is one page in, past the
// leading copy. One picture still counts one dot, but the dots stay hidden.
void TestBanners::dotsAndStartOffset_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("dotsShown");
    QTest::addColumn<qreal>("offset");
    QTest::newRow("none") << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("one") << 1 << 1 << 1 << false << 0.0;
    QTest::newRow("two") << 2 << 4 << 2 << true << qreal(W);
    QTest::newRow("three") << 3 << 5 << 3 << true << qreal(W);
}

void TestBanners::dotsAndStartOffset() {
    QFETCH(int, pictures);
    QFETCH(int, items);
    QFETCH(int, dots);
    QFETCH(bool, dotsShown);
    QFETCH(qreal, offset);
    ManualClock clock;
    QStringList urls;
    for (int i = 0; i < pictures; ++i)
        urls << QStringLiteral("http://127.0.0.1:1/banner%1.png").arg(i);
    GlimmerdeckFrame frame(QRect(0, 0, W, H), nullptr, looping(urls), true, 15);
    QCOMPARE(frame.items().size(), items);
    // The frame numbers items by their place in the list, copies included: three pictures give
    // indexes 0 to 4.
    for (int i = 0; i < items; ++i)
        QCOMPARE(frame.items().at(i).index, i);
    QCOMPARE(frame.pageControl()->numberOfPages(), dots);
    // The frame is not shown in this case, so isVisible() would be false in each row.
    // isVisibleTo() tells whether the dots would appear together with the frame.
    QCOMPARE(frame.pageControl()->isVisibleTo(&frame), dotsShown);
    // The frame's last argument sets how far above the bottom edge the dots begin: 120 - 15 = 105.
    QCOMPARE(frame.pageControl()->geometry().top(), H - 15);
    QCOMPARE(frame.scrollView()->contentOffsetX(), offset);
    // Only a looping list advances by itself.
    QCOMPARE(clock.pendingTimers() > 0, pictures >= 2);
    // One interval takes the two-picture ring from 375 to 750. The rows with no picture and one
    // picture stay at 0.
    clock.advance(GlimmerdeckFrame::AdvanceInterval);
    QCOMPARE(frame.scrollView()->contentOffsetX(), pictures >= 2 ? 2.0 * W : 0.0);
}

void TestBanners::autoAdvanceLoopsToTheFirstPicture() {
    ManualClock clock;
    Recorder recorder;
    GlimmerdeckFrame frame(QRect(0, 0, W, H), &recorder, looping({"a", "b", "c"}), true, 15);
    QList<int> dots;
    QList<qreal> offsets;
    // The list is c, a, b, c, a and starts at index 1. The third step reaches the trailing copy at
    // 4W, which the frame swaps for the real first picture at 1W before the offset is read; the
    // fourth step then goes on to 2W.
    for (int step = 0; step < 4; ++step) {
        clock.advance(GlimmerdeckFrame::AdvanceInterval);
        dots << frame.pageControl()->currentPage();
        offsets << frame.scrollView()->contentOffsetX();
    }
    // B, C, then A' which is at once A again, then B.
    QCOMPARE(dots, (QList<int>{1, 2, 0, 1}));
    QCOMPARE(offsets, (QList<qreal>{2.0 * W, 3.0 * W, 1.0 * W, 2.0 * W}));
    // The jump from copy to real page is not reported as a page change of its own: four steps give
    // four reports.
    QCOMPARE(recorder.pages, (QList<int>{1, 2, 0, 1}));
}

void TestBanners::pagingBackFromTheFirstJumpsToTheLast() {
    Recorder recorder;
    GlimmerdeckFrame frame(QRect(0, 0, W, H), &recorder, looping({"a", "b", "c"}), false, 15);
    // The swipe goes from index 1 to the leading copy of c at offset 0, and the frame then moves
    // on to the real c at index 3, whose dot is 2. The delegate hears of this once.
    frame.scrollView()->swipe(-1);
    QCOMPARE(frame.scrollView()->contentOffsetX(), 3.0 * W);
    QCOMPARE(frame.pageControl()->currentPage(), 2);
    QCOMPARE(recorder.pages, QList<int>{2});
    // Half a page past a page's start still counts as that page until the middle is passed.
    frame.scrollView()->setContentOffsetX(1.49 * W);
    QCOMPARE(frame.pageControl()->currentPage(), 0);
    // The nearest item counts, less one for the leading copy: 1.49 gives item 1 and dot 0, 1.5
    // gives item 2 and dot 1.
    frame.scrollView()->setContentOffsetX(1.5 * W);
    QCOMPARE(frame.pageControl()->currentPage(), 1);
}

// For the keyboard and a screen reader the shown banner is a button named by its theme: Left and Right turn the
// pages round the ring and Return opens it as a tap does.
void TestBanners::keysTurnAndOpenTheShownBanner() {
    // The clock is not advanced in this case, so no timed step can mix with the page turns made by
    // the keys.
    ManualClock clock;
    Recorder recorder;
    GlimmerdeckFrame frame(QRect(0, 0, W, H), &recorder, looping({"a", "b", "c"}), true, 15);
    frame.show();
    frame.activateWindow();
    // In Qt a widget gets the keyboard focus only in an active window, so the setFocus() below
    // depends on this.
    QVERIFY(windowActive(&frame));
    Button *shown = frame.shownPageButton();
    // The name is asked for anew on each call, because the button stays the same object while the
    // banner it stands for changes.
    const auto name = [shown] { return QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name); };
    QCOMPARE(name(), QString("a"));
    QVERIFY(shown->focusPolicy() & Qt::TabFocus);
    shown->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shown, Qt::Key_Right);
    QCOMPARE(frame.pageControl()->currentPage(), 1);
    QCOMPARE(name(), QString("b"));
    QTest::keyClick(shown, Qt::Key_Left);
    // From b the first Left returns to a and the second passes the leading copy to reach c, hence
    // dot 2.
    QTest::keyClick(shown, Qt::Key_Left);
    QCOMPARE(frame.pageControl()->currentPage(), 2);
    QCOMPARE(name(), QString("c"));
    // A keypad's arrow turns it too.
    QTest::keyClick(shown, Qt::Key_Right, Qt::KeypadModifier);
    QCOMPARE(frame.pageControl()->currentPage(), 0);
    QTest::keyClick(shown, Qt::Key_Left, Qt::KeypadModifier);
    QCOMPARE(frame.pageControl()->currentPage(), 2);
    QTest::keyClick(shown, Qt::Key_Return);
    // The delegate gets the place in the looping list and not the dot: in c, a, b, c, a the shown
    // c is item 3.
    QCOMPARE(recorder.taps, QList<int>{3});
}

void TestBanners::tapReportsTheItemUnderTheOffset() {
    Recorder recorder;
    GlimmerdeckFrame looped(QRect(0, 0, W, H), &recorder, looping({"a", "b"}), false, 15);
    looped.show();
    QTest::mouseClick(looped.scrollView(), Qt::LeftButton, {}, QPoint(100, 60));
    GlimmerdeckFrame single(QRect(0, 0, W, H), &recorder, looping({"a"}), false, 15);
    single.show();
    QTest::mouseClick(single.scrollView(), Qt::LeftButton, {}, QPoint(100, 60));
    GlimmerdeckFrame empty(QRect(0, 0, W, H), &recorder, {}, false, 15);
    empty.show();
    QTest::mouseClick(empty.scrollView(), Qt::LeftButton, {}, QPoint(100, 60));
    // The three frames share one Recorder, so the order of the clicks matters. The pair starts
    // behind its leading copy and gives 1, the single picture gives 0 and the empty list gives -1.
    QCOMPARE(recorder.taps, (QList<int>{1, 0, -1}));
}

void TestBanners::tapMayTakeTheCarouselAway() {
    Remover remover;
    // Declared after the delegate and so destroyed before it: a frame left over by a failed check
    // goes with the host while its delegate still exists.
    QWidget host;
    host.resize(W, H);
    const QPointer<GlimmerdeckFrame> frame =
        new GlimmerdeckFrame(QRect(0, 0, W, H), &remover, looping({"a", "b"}), false, 15, &host);
    host.show();
    // The tap is aimed at the host, which outlives the frame that is deleted while the tap is
    // handled. The QPointer becomes null when the frame is destroyed, which is what the check
    // below relies on.
    Finger::tap(&host, QPoint(100, 60));
    QCOMPARE(remover.taps, 1);
    QVERIFY(!frame);

    // Return on the shown banner's button, as a tap.
    const QPointer<GlimmerdeckFrame> again =
        new GlimmerdeckFrame(QRect(0, 0, W, H), &remover, looping({"a", "b"}), false, 15, &host);
    // A child added to a host that is already visible stays hidden until it is shown itself.
    again->show();
    QTest::keyClick(again->shownPageButton(), Qt::Key_Return);
    QCOMPARE(remover.taps, 2);
    QVERIFY(!again);
}

void TestBanners::dragEndGoesOnUnlessFlicked_data() {
    QTest::addColumn<int>("heldMsec");
    QTest::addColumn<qreal>("offset");
    // Held still, even a short drag goes on to the next page; a short flick is left to paging, which stays.
    QTest::newRow("held still") << 300 << 2.0 * W;
    QTest::newRow("flicked") << 0 << 1.0 * W;
}

void TestBanners::dragEndGoesOnUnlessFlicked() {
    QFETCH(int, heldMsec);
    ManualClock clock;
    GlimmerdeckFrame frame(QRect(0, 0, W, H), nullptr, looping({"a", "b", "c"}), false, 15);
    frame.show();
    PagingScrollView *view = frame.scrollView();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(200, 60));
    // The moves to 190, 180 and 170 end 30 left of the press, and the content follows one for one.
    // 30 of 375 is well short of half a page, so paging alone would fall back to index 1.
    for (int x = 190; x >= 170; x -= 10)
        QTest::mouseMove(view, QPoint(x, 60));
    QCOMPARE(view->contentOffsetX(), W + 30.0);
    // The rows differ only in the time that passes between the last move and the release, which
    // decides between a held finger and a flick.
    clock.advance(heldMsec);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(170, 60));
    QTEST(view->contentOffsetX(), "offset");
}

void TestBanners::laterAdvanceCancelsTheEarlier() {
    ManualClock clock;
    GlimmerdeckFrame frame(QRect(0, 0, W, H), nullptr, looping({"a", "b", "c"}), true, 15);
    clock.advance(3000);
    // A step now (a swipe settling, say) restarts the 7 s wait.
    frame.switchFocusImageItems();
    QCOMPARE(frame.scrollView()->contentOffsetX(), 2.0 * W);
    // 3000 + 4000 is 7 s from the start, when the first wait would have ended had it not been
    // cancelled. The 3000 after that completes 7 s from the step, and the next page comes.
    clock.advance(4000);
    QCOMPARE(frame.scrollView()->contentOffsetX(), 2.0 * W);
    clock.advance(3000);
    QCOMPARE(frame.scrollView()->contentOffsetX(), 3.0 * W);
}

void TestBanners::adScrollViewTurnsTheRing() {
    ManualClock clock;
    // The current index is kept for the class and not for one banner, so a position left by
    // another banner would carry over without this. After the reset the centre shows entry 1.
    AdScrollView::resetCurrentIndex();
    QWidget host;
    auto *banner = new AdScrollView(&host);
    banner->setFrame(QRect(0, 0, W, H));
    const QStringList names{"ad_banner_1", "ad_banner_2", "ad_banner_3"};
    banner->setImageNameArray(names);
    banner->setPageControlShowStyle(AdScrollView::Center);
    int tapped = -1;
    banner->setActionInAdBanner([&tapped](int page) { tapped = page; });
    QCOMPARE(banner->contentOffsetX(), qreal(W));
    QCOMPARE(banner->centerImageView()->image().toImage(), banner->imageViewArray().at(1).toImage());
    clock.advance(100);
    // The dots are a child of the host and not of the scrolled banner, so they do not move away
    // with its pages.
    QCOMPARE(banner->pageControl()->parentWidget(), &host);

    // The timer moves right: the ring turns by one and the view is back on its centre page.
    clock.advance(AdScrollView::MoveInterval - 100 + AdScrollView::MoveSettle);
    QCOMPARE(AdScrollView::currentIndex(), 2);
    QCOMPARE(banner->contentOffsetX(), qreal(W));
    QCOMPARE(banner->centerImageView()->image().toImage(), banner->imageViewArray().at(2).toImage());
    // Entry 2 is the last of three, so its right-hand neighbour wraps round to entry 0.
    QCOMPARE(banner->rightImageView()->image().toImage(), banner->imageViewArray().at(0).toImage());
    QCOMPARE(banner->pageControl()->currentPage(), 2);

    // A swipe to the left turns it back.
    banner->swipe(-1);
    QCOMPARE(AdScrollView::currentIndex(), 1);
    QCOMPARE(banner->pageControl()->currentPage(), 1);
    QCOMPARE(banner->contentOffsetX(), qreal(W));
    host.show();
    QTest::mouseClick(banner->centerButton(), Qt::LeftButton);
    // One turn forward and one back leave index 1, and the callback receives it. The starting
    // value of -1 would remain if the callback had not run.
    QCOMPARE(tapped, 1);
}

void TestBanners::adDataModelReadsThePropertyList() {
    const AdDataModel names = AdDataModel::adDataModelWithImageName();
    QCOMPARE(names.imageNameArray(), (QStringList{"ad_banner_1", "ad_banner_2", "ad_banner_3"}));
    // This factory leaves the titles empty; the one below brings three, as many as there are
    // picture names.
    QVERIFY(names.adTitleArray().isEmpty());
    const AdDataModel both = AdDataModel::adDataModelWithImageNameAndAdTitleArray();
    QCOMPARE(both.adTitleArray().size(), 3);
    QCOMPARE(both.adTitleArray().first(), QString("新手专享：货币基金零门槛"));
}

ORBELUNE_TEST_MAIN(TestBanners)
#include "tst_banners.moc"
