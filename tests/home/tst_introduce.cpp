/*
 * Checks the four-page first-run guide: which picture set it picks, how it lays out and draws its
 * pages, and how swipes, clicks and keys move through it until the enter button dismisses it. Each
 * test gets a new window and a cleared "ever shown" flag, while the guide itself is a shared
 * object reached through sharedGuide(). Most tests call show(), which puts that guide over the
 * current window, then drive its scroll view and read the result back from the page control, the
 * pages or the stored flag.
 */
#include "home/GuidePicture.h"
#include "home/HomeScreens.h"
#include "home/IntroduceViewController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/PagingScrollView.h"
#include "platform/ScreenRegistry.h"
#include "platform/UserDefaults.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/Settle.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

// Q_OBJECT in a source file needs the moc output included at the end of that same file, or the
// class will not link.
class TestIntroduce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerHomeScreens();
    }
    // Clearing the flag makes every test start as a first run, whatever an earlier test stored.
    // The window must be up before a test calls show(), since the guide is expected to attach to
    // it.
    void init() {
        UserDefaults::standardUserDefaults()->remove(IntroduceViewController::EverShowKey);
        m_window = std::make_unique<Window>();
        m_window->setRootViewController(new ViewController);
        m_window->makeKeyAndVisible();
    }
    // Destroys the old window before init() builds the next one; assigning over m_window alone
    // would construct the new window while the old one still existed.
    void cleanup() { m_window.reset(); }

    // Qt Test pairs these by the _data suffix and runs pictureSets() once for each row.
    void pictureSets_data();
    void pictureSets();
    void showsFourPagesWithEnterButtonOnTheLast();
    void drawsOnlyThePagesShown();
    void pageControlFollowsTheOffset();
    void secondShowStartsAtTheFirstPage();
    void enterButtonDismissesForGood();
    void keysTurnThePagesToTheEnterButton();

private:
    std::unique_ptr<Window> m_window;
};

void TestIntroduce::pictureSets_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("667") << 667 << QStringList{"61", "62", "63", "64"};
    QTest::newRow("480") << 480 << QStringList{"41", "42", "43", "44"};
    QTest::newRow("736") << 736 << QStringList{"6p1", "6p2", "6p3", "6p4"};
    // Unknown heights take the nearest set.
    QTest::newRow("600 near 568") << 600 << QStringList{"51", "52", "53", "54"};
    // Nearest also applies outside the range: 812 is 76 away from 736, and 400 below is 80 away
    // from 480.
    QTest::newRow("812 near 736") << 812 << QStringList{"6p1", "6p2", "6p3", "6p4"};
    QTest::newRow("400 near 480") << 400 << QStringList{"41", "42", "43", "44"};
}

void TestIntroduce::pictureSets() {
    QFETCH(int, height);
    QFETCH(QStringList, names);
    QCOMPARE(IntroduceViewController::pictureNames(height), names);
}

void TestIntroduce::showsFourPagesWithEnterButtonOnTheLast() {
    // The app delegate lays the registered guide over its window.
    ViewController *created = ScreenRegistry::shared()->create(QStringLiteral("IntroduceViewController"));
    auto *guide = qobject_cast<IntroduceViewController *>(created);
    QVERIFY(guide);
    // The registry must hand out the shared guide, not a second instance, or hide() and the stored
    // state would act on a different object.
    QCOMPARE(guide, IntroduceViewController::sharedGuide());
    m_window->addOverlay(guide);
    QCOMPARE(guide->pictures(), (QStringList{"61", "62", "63", "64"}));
    QCOMPARE(guide->pageScroll()->contentWidth(), 4.0 * Window::Width);
    QCOMPARE(guide->pageControl()->numberOfPages(), 4);
    // The button is a child of the fourth page, so the page's x of three window widths proves
    // where the button sits.
    QCOMPARE(guide->enterButton()->parentWidget()->geometry().x(), 3 * Window::Width);
    // QRect::center() rounds down for even heights: top 0 and height 40 give 19, so adding 1
    // yields the true middle, 20.
    QCOMPARE(guide->enterButton()->geometry().center().y() + 1, Window::Height - 75);
    QVERIFY(settle());
    renderToPng(m_window.get(), "guide-first-page");
    guide->pageScroll()->setContentOffsetX(3 * Window::Width);
    renderToPng(m_window.get(), "guide-last-page");
}

void TestIntroduce::drawsOnlyThePagesShown() {
    // A fresh guide: earlier tests may have shown every page of the shared one.
    delete IntroduceViewController::sharedGuide();
    IntroduceViewController::show();
    IntroduceViewController *guide = IntroduceViewController::sharedGuide();
    const QList<GuidePicture *> &pages = guide->pages();
    QCOMPARE(pages.size(), 4);
    // Drawing finishes some time after show(), so this waits. The checks below that later pages
    // are undrawn mean something only once the first page is done.
    WAIT_VERIFY(pages.at(0)->isDrawn());
    QCOMPARE(m_window->grab().toImage().pixelColor(5, 5),
             Image::named("61", QSize(Window::Width, Window::Height), 1).toImage().pixelColor(5, 5));
    for (int i = 1; i < pages.size(); ++i)
        QVERIFY2(!pages.at(i)->isDrawn(), qPrintable(QString::number(i)));
    // The enter button's title waits for the last page too.
    QVERIFY(!pages.last()->findChild<GuidePicture *>()->isDrawn());
    guide->pageScroll()->swipe(1);
    WAIT_VERIFY(pages.at(1)->isDrawn());
    QVERIFY(!pages.at(3)->isDrawn());
}

void TestIntroduce::pageControlFollowsTheOffset() {
    IntroduceViewController::show();
    IntroduceViewController *guide = IntroduceViewController::sharedGuide();
    const qreal w = guide->pageScroll()->width();
    guide->pageScroll()->swipe(1);
    QCOMPARE(guide->pageControl()->currentPage(), 1);
    QCOMPARE(guide->pageControlAlpha(), 1.0);
    // Halfway between the third and fourth pages the control still reports index 2. The expected
    // alpha of 0.25 also fixes the shape of the fade, as a linear one over this last page would
    // give 0.5.
    guide->pageScroll()->setContentOffsetX(2.5 * w);
    QCOMPARE(guide->pageControl()->currentPage(), 2);
    QCOMPARE(guide->pageControlAlpha(), 0.25);
    guide->pageScroll()->setContentOffsetX(3 * w);
    QCOMPARE(guide->pageControl()->currentPage(), 3);
    QCOMPARE(guide->pageControlAlpha(), 0.0);
}

void TestIntroduce::secondShowStartsAtTheFirstPage() {
    IntroduceViewController::show();
    IntroduceViewController *guide = IntroduceViewController::sharedGuide();
    QCOMPARE(guide->parentWidget(), m_window.get());
    QCOMPARE(guide->geometry(), m_window->rect());
    guide->pageScroll()->swipe(2);
    QCOMPARE(guide->pageScroll()->currentPage(), 2);
    // hide() detaches the guide without deleting it, so the same pointer stays usable and its old
    // offset must be reset by the next show().
    IntroduceViewController::hide();
    QVERIFY(!guide->parentWidget());
    IntroduceViewController::show();
    QCOMPARE(guide->pageScroll()->currentPage(), 0);
    QCOMPARE(guide->parentWidget(), m_window.get());
}

void TestIntroduce::enterButtonDismissesForGood() {
    IntroduceViewController::show();
    IntroduceViewController *guide = IntroduceViewController::sharedGuide();
    guide->pageScroll()->setContentOffsetX(3 * guide->pageScroll()->width());
    // Reaching the last page must not set the flag; only pressing the button does.
    QVERIFY(!UserDefaults::standardUserDefaults()->value(IntroduceViewController::EverShowKey).toBool());
    QTest::mouseClick(guide->enterButton(), Qt::LeftButton);
    QVERIFY(!guide->parentWidget());
    QVERIFY(UserDefaults::standardUserDefaults()->value(IntroduceViewController::EverShowKey).toBool());
}

// A first run by keyboard alone: the arrows turn the pages, Tab reaches the enter button and Return presses it.
void TestIntroduce::keysTurnThePagesToTheEnterButton() {
    IntroduceViewController::show();
    IntroduceViewController *guide = IntroduceViewController::sharedGuide();
    QVERIFY(settle());
    QVERIFY(guide->isAncestorOf(QApplication::focusWidget()) || guide->hasFocus());
    // Looks up the focus widget on each press, because Tab and page turns can move the focus.
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // While the first page is showing, Tab must not reach the button on the hidden last page.
    press(Qt::Key_Tab);
    QVERIFY(!guide->enterButton()->hasFocus());
    // Three presses reach index 3; the fourth checks that the guide stops there instead of
    // wrapping or running past the end.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Right);
    QCOMPARE(guide->pageScroll()->currentPage(), 3);
    press(Qt::Key_Left);
    QCOMPARE(guide->pageScroll()->currentPage(), 2);
    press(Qt::Key_Right);
    press(Qt::Key_Tab);
    QVERIFY(guide->enterButton()->hasFocus());
    // On the button too the arrows turn the pages.
    press(Qt::Key_Left);
    QCOMPARE(guide->pageScroll()->currentPage(), 2);
    press(Qt::Key_Right);
    QVERIFY(guide->enterButton()->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(guide->enterButton())->text(QAccessible::Name),
             QString("开启赚钱之旅"));
    press(Qt::Key_Return);
    QVERIFY(!guide->parentWidget());
    QVERIFY(UserDefaults::standardUserDefaults()->value(IntroduceViewController::EverShowKey).toBool());
}

ORBELUNE_TEST_MAIN(TestIntroduce)
#include "tst_introduce.moc"
