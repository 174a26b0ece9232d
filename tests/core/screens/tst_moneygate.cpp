/*
 * Walks a buyer through the checks that stand before a purchase: sign-in, real name, then risk
 * questionnaire. Each test sets the shared session and user, calls MoneyGate::pass() and plays the
 * alerts and screens that come up, changing the user as a real screen would before reporting a
 * status. m_passed counts how often the gate let the action run. Session and user are singletons
 * that outlive a test, so a test sets them before it calls the gate.
 */
#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

// The money gate walked from a plain screen; the gate screens are the placeholders, finished as the real ones
// would: closed, then their block called with a status.
class tst_MoneyGate : public QObject {
    Q_OBJECT

    static void setUser(bool signedIn, const QString &idCard, const QString &risk) {
        // These three values are the state the tests vary to decide which step the gate stops at.
        MobileSession::shareInstance()->setIsLogin(signedIn);
        User::shareInstance()->id_card = idCard;
        User::shareInstance()->risk_level = risk;
    }

    // The gate screen on show: presented in its own stack, or pushed over the screen.
    FullScreenViewController *gateScreen() const {
        // A presented stack lies over whatever was pushed, so it is looked at first. Null means
        // that m_screen itself is on top and no gate screen is open.
        if (auto *stack = qobject_cast<NavigationController *>(m_nav->presentedViewController()))
            return qobject_cast<FullScreenViewController *>(stack->topViewController());
        ViewController *top = m_nav->topViewController();
        return top == m_screen ? nullptr : qobject_cast<FullScreenViewController *>(top);
    }
    // A null screen gives an empty name, so a comparison fails with a readable message instead of
    // crashing the run.
    static QString name(ViewController *screen) { return screen ? ScreenRegistry::screenName(screen) : QString(); }

    void finish(FullScreenViewController *screen, int status) {
        // The block is copied out first because closing the screen may destroy it. It runs last,
        // and without animation before it, so the gate's next alert or screen meets a stack that
        // is already clear.
        const auto process = screen->dismissProcess();
        if (m_nav->presentedViewController())
            m_nav->dismissViewController(false);
        else
            m_nav->popViewController(false);
        process(status);
    }

    AlertView *alert() const {
        // Two alerts at once also give null, so checking for an alert checks as well that it is
        // the only one.
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.size() == 1 ? alerts.first() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        UpdateCheck::setDone();
    }

    void init() {
        // Prompts are not tied to one test's window, so leftovers are cleared before the test as
        // well as after it.
        resetPromptsAndToasts();
        m_passed = 0;
        m_window = std::make_unique<Window>();
        m_screen = new FullScreenViewController;
        m_nav = new NavigationController(m_screen);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
    }

    void cleanup() {
        resetPromptsAndToasts();
        m_window.reset();
    }

    void everyStepGoesOnOnlyAfterStatusZero() {
        setUser(false, "", "0");
        MoneyGate::pass(m_screen, [this] { ++m_passed; });
        QCOMPARE(name(gateScreen()), QStringLiteral("LoginViewController"));
        // The user changes before the block runs, because the gate goes on from the state it finds
        // then.
        setUser(true, "", "0");
        finish(gateScreen(), 0);

        // Only the real-name alert, although the risk level is missing too.
        QVERIFY(alert());
        QCOMPARE(alert()->tag(), MoneyGate::RealNameAlertTag);
        QCOMPARE(alert()->message(), QStringLiteral("您还未实名认证,请先实名认证再购买"));
        alert()->clickButtonAtIndex(1);
        QCOMPARE(name(gateScreen()), QStringLiteral("AuthMeViewController"));
        QCOMPARE(gateScreen()->property("authorStyle").toString(), QStringLiteral("step1"));
        // The real name is now given while the risk level is still "0", so the questionnaire is
        // the one step left.
        User::shareInstance()->id_card = "110101199001011234";
        finish(gateScreen(), 0);

        QVERIFY(alert());
        QCOMPARE(alert()->tag(), MoneyGate::RiskTestAlertTag);
        QCOMPARE(alert()->buttonTitles(), QStringList({"取消", "评测"}));
        alert()->clickButtonAtIndex(1);
        QCOMPARE(name(gateScreen()), QStringLiteral("VentureTestViewController"));
        // A level of "1" is enough to pass, and with no step left the action runs once, straight
        // from this last block.
        User::shareInstance()->risk_level = "1";
        finish(gateScreen(), 0);
        QCOMPARE(m_passed, 1);
        QVERIFY(!alert());
    }

    void aStepNotFinishedStopsTheRoad_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("idCard");
        QTest::addColumn<QString>("risk");
        // Each row leaves a single step open and the other two satisfied. "abc" shows that a level
        // which is no number still leads to the questionnaire.
        QTest::newRow("sign-in cancelled") << false << "110101199001011234"
                                           << "2";
        QTest::newRow("real name cancelled") << true << ""
                                             << "2";
        QTest::newRow("questionnaire cancelled") << true << "110101199001011234"
                                                 << "abc";
    }
    void aStepNotFinishedStopsTheRoad() {
        QFETCH(bool, signedIn);
        QFETCH(QString, idCard);
        QFETCH(QString, risk);
        setUser(signedIn, idCard, risk);
        MoneyGate::pass(m_screen, [this] { ++m_passed; });
        // Sign-in opens its screen without asking, while the other two steps ask first; button 1
        // is the way on.
        if (alert())
            alert()->clickButtonAtIndex(1);
        QVERIFY(gateScreen());
        // The screen left the user as the gate wants, yet did not finish.
        setUser(true, "110101199001011234", "2");
        // With the user complete, status 2 is all that can hold the gate back, so this proves that
        // the status decides and not the user's state alone.
        finish(gateScreen(), 2);
        QCOMPARE(m_passed, 0);
        QVERIFY(!alert());
        QVERIFY(!gateScreen());
    }

    // A gate's prompt is, to a screen reader, an alert named by its title and its question as they read, and the
    // keyboard lands on its way on.
    void aGatesPromptIsAnAlertThatAsksItsQuestion_data() {
        QTest::addColumn<QString>("idCard");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("wayOn");
        QTest::newRow("real name") << ""
                                   << "您还未实名认证,请先实名认证再购买"
                                   << "确认";
        QTest::newRow("risk test") << "110101199001011234"
                                   << "您还未进行风险评测,请先进行风险评测再购买"
                                   << "评测";
    }
    void aGatesPromptIsAnAlertThatAsksItsQuestion() {
        QFETCH(QString, idCard);
        QFETCH(QString, question);
        QFETCH(QString, wayOn);
        // Keyboard focus is only given inside an active window, so the focus checks below depend
        // on this.
        QVERIFY(windowActive(m_window.get()));
        // The risk level is "0" in both rows, so the real-name row also shows that this question
        // comes before the risk test.
        setUser(true, idCard, "0");
        MoneyGate::pass(m_screen, [this] { ++m_passed; });
        QVERIFY(alert());
        QAccessibleInterface *prompt = QAccessible::queryAccessibleInterface(m_window->overlays().last());
        QCOMPARE(prompt->role(), QAccessible::AlertMessage);
        QCOMPARE(prompt->text(QAccessible::Name), QStringLiteral("提示, ") + question);
        // Focus can arrive after the alert is shown, so it is waited for rather than read at once.
        QVERIFY(waitUntil([] { return QApplication::focusWidget(); }));
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), wayOn);
        // Return on the focused button must act like a tap on it and open the gate's screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(gateScreen());
    }

    // The sign-in slides away as its screen ends it, then the real-name alert shows: the focus goes from the sign-in
    // straight to the alert, never through the screen beneath, which a screen reader would read to no purpose.
    void theFocusGoesFromTheSignInStraightToTheAlert() {
        QVERIFY(windowActive(m_window.get()));
        // A button on the screen beneath gives the focus somewhere wrong to land; without it the
        // test could pass for want of a candidate.
        auto *below = new Button(QStringLiteral("评论 2"), m_screen);
        below->show();
        setUser(false, "", "0");
        MoneyGate::pass(m_screen, [this] { ++m_passed; });
        FullScreenViewController *login = gateScreen();
        // Recording starts only after the sign-in holds the focus, so its own arrival is not
        // counted as a landing.
        QVERIFY(waitUntil([login] { return login->isAncestorOf(QApplication::focusWidget()); }));
        setUser(true, "", "0");
        QList<QPointer<QWidget>> landed;
        // Context object of the connection. It is declared after the list and so destroyed before
        // it, which ends the recording before the captured reference dies.
        QObject counting;
        connect(qApp, &QApplication::focusChanged, &counting,
                [&landed](QWidget *, QWidget *now) { landed.append(now); });
        const auto process = login->dismissProcess();
        // Unlike finish(), this closes with animation and calls the block when the closing ends,
        // which is when focus could slip to the screen beneath.
        login->dismissViewController(true, [process] { process(0); });
        QVERIFY(waitUntil([this] { return alert() && !m_nav->presentedViewController(); }));
        QVERIFY(!landed.isEmpty());
        // A null first entry would mean the focus went to no widget on its way, which is ruled out
        // as well.
        QVERIFY(landed.first());
        QVERIFY(m_window->overlays().last()->isAncestorOf(landed.first()));
        QCOMPARE(m_passed, 0);
    }

    void cancelOnTheAlertStops() {
        setUser(true, "110101199001011234", "0");
        MoneyGate::pass(m_screen, [this] { ++m_passed; });
        alert()->clickButtonAtIndex(0);
        QVERIFY(!gateScreen());
        QCOMPARE(m_passed, 0);
    }

    void pushedQuestionnaireReturnsToItsIndex() {
        setUser(true, "110101199001011234", "");
        int closed = 0;
        // The last option is a callback for a questionnaire that closes without success. It must
        // run once while the action itself does not run.
        MoneyGate::pass(m_screen, [this] { ++m_passed; },
                        {MoneyGate::SignIn::SignInScreen, MoneyGate::Open::Push, [&closed] { ++closed; }});
        alert()->clickButtonAtIndex(1);
        // Pushed means the same stack grows to two screens, with nothing presented on top.
        QCOMPARE(m_nav->viewControllers().size(), 2);
        QCOMPARE(gateScreen()->passDic(), (QVariantMap{{"step", "1"}}));
        finish(gateScreen(), 2);
        QCOMPARE(closed, 1);
        QCOMPARE(m_passed, 0);
    }

    void invitationPanelSignsInOrRegisters() {
        setUser(false, "", "");
        MoneyGate::pass(m_screen, [this] { ++m_passed; },
                        {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Present});
        auto *panel = m_window->findChild<JoinInduce *>();
        QVERIFY(panel);
        panel->registerBtn()->click();
        QCOMPARE(name(gateScreen()), QStringLiteral("RegistCommitViewController"));
        QCOMPARE(gateScreen()->builder(), QStringLiteral("regist"));
        // Registration leaves a user who has everything, so status 0 leads straight to the action
        // with no alert between.
        setUser(true, "110101199001011234", "3");
        finish(gateScreen(), 0);
        QCOMPARE(m_passed, 1);
    }

    void nothingRunsOnceTheScreenIsGone() {
        setUser(false, "", "");
        auto *screen = new FullScreenViewController;
        // A second screen is pushed so that the gate's own screen can be destroyed while window
        // and stack live on.
        m_nav->pushViewController(screen, false);
        MoneyGate::pass(screen, [this] { ++m_passed; });
        FullScreenViewController *login = gateScreen();
        const auto process = login->dismissProcess();
        m_nav->dismissViewController(false);
        QPointer<FullScreenViewController> gone(screen);
        m_nav->popViewController(false);
        // If the pop has already destroyed the screen, the guard is null and deleting null does
        // nothing. Otherwise the screen is destroyed here, before the block runs.
        delete gone.data();
        // Session and user would now pass each step, so only the loss of the screen can keep the
        // action from running.
        setUser(true, "110101199001011234", "3");
        process(0);
        QCOMPARE(m_passed, 0);
        QVERIFY(!alert());
    }

private:
    std::unique_ptr<Window> m_window;
    // Raw pointers into the current window's tree; init() replaces both for each test.
    NavigationController *m_nav = nullptr;
    FullScreenViewController *m_screen = nullptr;
    int m_passed = 0;
};

ORBELUNE_TEST_MAIN(tst_MoneyGate)
#include "tst_moneygate.moc"
