/*
 * Tests the panel that invites a visitor to register or sign in. Each test gets a new window whose
 * navigation stack has a counting screen at its root, opens the panel over that screen, and taps a
 * button or closes the panel. The outcome is then read from the stack, the presented screen and
 * the count of sign-ins. Screens that follow the panel are ended by calling their block with a
 * status, where 0 stands for success.
 */
#include "core/app/AppDelegate.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/UpdateCheck.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <algorithm>

// Counts calls of the sign-in hook, so a test can tell a finished sign-in from a cancelled one
// without any real session.
class MemberScreen : public FullScreenViewController {
    Q_OBJECT
public:
    int signedIn = 0;
    void loginSucessProcess() override { ++signedIn; }
};

class tst_JoinInduce : public QObject {
    Q_OBJECT

    JoinInduce *panel() const {
        // A closed panel is hidden first and deleted later, so it can still be found among the
        // children. Only a visible one counts as open, and null means the panel is closed.
        const auto panels = m_window->findChildren<JoinInduce *>();
        for (JoinInduce *p : panels) {
            if (p->isVisible())
                return p;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        UpdateCheck::setDone();
    }

    void init() {
        // The delegate exists before any screen does; later tests expect the opened screens to
        // carry this very object in their "wxdelegate" property.
        m_delegate = std::make_unique<AppDelegate>();
        m_window = std::make_unique<Window>();
        m_screen = new MemberScreen;
        m_nav = new NavigationController(m_screen);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
    }

    void cleanup() {
        // Reverse order of init(): the window goes first, so the delegate outlives it. The raw
        // m_screen and m_nav must not be used after this until init() sets them again.
        m_window.reset();
        m_delegate.reset();
    }

    void panelCoversTheWindow() {
        m_screen->showJoinInduceView();
        QVERIFY(panel());
        QCOMPARE(panel()->geometry(), m_window->rect());
        QCOMPARE(panel()->registerBtn()->tag(), 1001);
        QCOMPARE(panel()->loginBtn()->tag(), 1002);
        renderToPng(m_window.get(), "join-induce");
    }

    void aScreenInNoWindowLeavesNoPanelBehind() {
        // From here m_screen is off limits; the test works on a screen of its own that has no
        // window. The reset in cleanup() then finds an empty pointer and does nothing.
        m_window.reset();
        auto screen = std::make_unique<MemberScreen>();
        screen->showJoinInduceView();
        screen->showJoinInduceViewWithProcess([](Button *) {});
        // allWidgets() also lists hidden and parentless widgets, so a panel that was built but
        // never shown would fail the check too.
        const QWidgetList widgets = QApplication::allWidgets();
        QVERIFY(std::none_of(widgets.cbegin(), widgets.cend(),
                             [](QWidget *widget) { return qobject_cast<JoinInduce *>(widget); }));
    }

    void registerPushesTheSignUpScreen() {
        m_screen->showJoinInduceView();
        panel()->registerBtn()->click();
        QVERIFY(!panel());
        QCOMPARE(m_nav->viewControllers().size(), 2);
        auto *signUp = qobject_cast<FullScreenViewController *>(m_nav->topViewController());
        QVERIFY(signUp);
        QCOMPARE(ScreenRegistry::screenName(signUp), QStringLiteral("RegistCommitViewController"));
        QCOMPARE(signUp->builder(), QStringLiteral("regist"));
        QCOMPARE(signUp->property("wxdelegate").value<QObject *>(), m_delegate.get());
        // The block is called by hand with 0, as a completed registration would, and must reach
        // the screen under the panel exactly once.
        signUp->dismissProcess()(0);
        QCOMPARE(m_screen->signedIn, 1);
    }

    void signInPresentsTheSignInScreen_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("signedIn");
        // Status 0 counts one sign-in, while 2 must leave the counter at 0.
        QTest::newRow("signed in") << 0 << 1;
        QTest::newRow("cancelled") << 2 << 0;
    }

    void signInPresentsTheSignInScreen() {
        QFETCH(int, status);
        QFETCH(int, signedIn);
        m_screen->showJoinInduceView();
        panel()->loginBtn()->click();
        auto *presented = qobject_cast<NavigationController *>(m_screen->presentedViewController());
        QVERIFY(presented);
        auto *signIn = qobject_cast<FullScreenViewController *>(presented->topViewController());
        QCOMPARE(ScreenRegistry::screenName(signIn), QStringLiteral("LoginViewController"));
        QCOMPARE(signIn->property("wxdelegate").value<QObject *>(), m_delegate.get());
        signIn->dismissProcess()(status);
        QCOMPARE(m_screen->signedIn, signedIn);
    }

    void leavingThePlaceholderSignInReportsCancelled() {
        m_screen->showJoinInduceView();
        panel()->loginBtn()->click();
        auto *presented = qobject_cast<NavigationController *>(m_screen->presentedViewController());
        auto *signIn = qobject_cast<FullScreenViewController *>(presented->topViewController());
        // The screen's own left button has to close the presentation and must not report status 0,
        // or the counter would read 1.
        signIn->leftbtn()->click();
        QVERIFY(!m_screen->presentedViewController());
        QCOMPARE(m_screen->signedIn, 0);
    }

    void blockReplacesTheDefaultAnswer() {
        QList<int> tapped;
        // The block holds a reference to the local list, so it may only run while this test does.
        m_screen->showJoinInduceViewWithProcess([&](Button *btn) { tapped.append(btn->tag()); });
        panel()->loginBtn()->click();
        QCOMPARE(tapped, QList<int>{1002});
        QVERIFY(!panel());
        // Neither default answer may happen as well: nothing is presented, and the stack still
        // holds just its root.
        QVERIFY(!m_screen->presentedViewController());
        QCOMPARE(m_nav->viewControllers().size(), 1);
    }

    void panelClosesWithoutAnAnswer_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("tap outside the card") << "outside";
        QTest::newRow("close control") << "close";
        QTest::newRow("keyboard's back") << "Esc";
    }

    void panelClosesWithoutAnAnswer() {
        QFETCH(QString, by);
        QList<int> tapped;
        m_screen->showJoinInduceViewWithProcess([&](Button *btn) { tapped.append(btn->tag()); });
        JoinInduce *shown = panel();
        // Watches the panel's lifetime apart from its visibility, since panel() turns null as soon
        // as the panel is hidden.
        QPointer<JoinInduce> guard(shown);
        if (by == "outside") {
            // A tap on the card itself keeps the panel.
            QTest::mouseClick(shown, Qt::LeftButton, {}, shown->frameRoundView()->geometry().center());
            QVERIFY(panel());
            QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(10, 10));
        } else if (by == "close") {
            QVERIFY(shown->closeBtn()->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(shown->closeBtn())->text(QAccessible::Name),
                     QString("关闭"));
            shown->closeBtn()->click();
        } else {
            // The key goes to the window rather than to the panel, so closing must not depend on
            // the panel being the target.
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
        }
        QVERIFY(!panel());
        // Deletion may need a turn of the event loop, hence the wait, whereas the check above
        // wants the panel out of sight at once.
        WAIT_VERIFY(!guard);
        QVERIFY(tapped.isEmpty());
        QVERIFY(!m_screen->presentedViewController());
        QCOMPARE(m_nav->viewControllers().size(), 1);
    }

private:
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<Window> m_window;
    MemberScreen *m_screen = nullptr;
    NavigationController *m_nav = nullptr;
};

ORBELUNE_TEST_MAIN(tst_JoinInduce)
#include "tst_joininduce.moc"
