/*
 * Checks the app's tab shell from the outside: each test launches an AppDelegate, reaches the
 * shell through its window's root view controller, and reads back tabs, bar, stacks and kit state.
 * The launch happens in init(), so a test starts with tab 0 selected and its stack built. Tests
 * about launch behaviour drop that delegate, change settings or session, and launch again, because
 * those values have to be in place before the launch. The session, user, defaults, analytics log
 * and server outlive a delegate, so whatever a test changes there must be put back by the test or
 * by cleanup().
 */
#include "core/app/AppDelegate.h"
#include "core/app/KitSettings.h"
#include "core/app/TabItemView.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/AnalyticsKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/SocialKit.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>

// Expected geometry in this class is written for a window 375 wide and 667 high, with a bar 49
// high.
class tst_Shell : public QObject {
    Q_OBJECT

    ZOVTabBarViewController *shell() const {
        // Null while the window's root is not the tab controller;
        // theGuideIsShownBeforeTheTabsAreBuilt relies on that to see that the tabs are not there
        // yet.
        return qobject_cast<ZOVTabBarViewController *>(m_delegate->window()->rootViewController());
    }
    // Reads the flag of each item instead of trusting selectedIndex(), so a highlight left behind
    // on the old tab shows up: going from 0 to 2 without clearing 0 would give {0, 2}.
    QList<int> highlighted() const {
        QList<int> items;
        for (int i = 0; i < shell()->tabBarItemViewArr().size(); ++i) {
            if (shell()->tabBarItemViewArr().at(i)->isHighlighted())
                items.append(i);
        }
        return items;
    }
    // Null for a tab whose stack has not been built, which the launch test uses as its proof of
    // lazy building. The index must lie within viewControllers().
    NavigationController *stack(int index) const {
        return qobject_cast<NavigationController *>(shell()->viewControllers().at(index));
    }
    // Matches the raw text of each log line, so the log has to write "kind":"start" with no space
    // after the colon. A log that cannot be opened gives an empty list, the same as a log without
    // such events.
    QStringList analyticsKinds(const QString &kind) const {
        QFile file(AnalyticsKit::shared()->logFilePath());
        QStringList lines;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.contains(QByteArray("\"kind\":\"" + kind.toUtf8() + "\"")))
                    lines.append(QString::fromUtf8(line));
            }
        }
        return lines;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        m_server = std::make_unique<TestServer>();
    }

    void init() {
        // The check and the log are cleared before the launch, not after it, so that what a test
        // finds in them comes from its own launch.
        UpdateCheck::reset();
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
    }

    void cleanup() {
        // The delegate goes first, so no living shell is left to react to the sign-out below.
        m_delegate.reset();
        MobileSession::shareInstance()->setIsLogin(false);
        User::shareInstance()->userId.clear();
    }

    void launchShowsTheFiveTabs() {
        QVERIFY(shell());
        QCOMPARE(shell()->tabBarTitleArr(), (QStringList{"首页", "自选", "买什么", "动态", "我的"}));
        QCOMPARE(shell()->selectedIndex(), 0);
        QCOMPARE(highlighted(), QList<int>{0});
        QVERIFY(shell()->isMyBottomBarShown());
        // The bar starts at 667 - 49 = 618 and sticks out by one point on either side of the
        // window: from -1, 377 wide, over a width of 375.
        QCOMPARE(shell()->tabBar()->geometry(), QRect(-1, 667 - 49, 377, 49));
        // Only the selected tab's stack and root are built at launch.
        QCOMPARE(ScreenRegistry::screenName(stack(0)->viewControllers().first()),
                 ZOVTabBarViewController::RootScreens.at(0));
        for (int i = 1; i < 5; ++i)
            QVERIFY(!stack(i));
        WAIT_VERIFY(UpdateCheck::isDone());
        // Nothing in this class clears the server's requests between tests, so a count of one also
        // depends on this being the first test to launch the app.
        QCOMPARE(m_server->requestsFor("version/getVersion").size(), 1);
        renderToPng(m_delegate->window(), "shell-tab0");
    }

    void tappingAnItemSwitchesTheTab() {
        // click() fires the button directly, without a position, so this covers the button's
        // wiring and not whether something lies over it.
        shell()->tabBarItemButtonArr().at(2)->click();
        QCOMPARE(shell()->selectedIndex(), 2);
        QCOMPARE(highlighted(), QList<int>{2});
        // The items swap their icons too.
        const auto icon = [this](int item) {
            return shell()->tabBarItemViewArr().at(item)->imageView()->pixmap().toImage();
        };
        // QImage compares pixels, so the expected image has to be asked for at the same 25x25 size
        // as the one the item shows.
        QCOMPARE(icon(2), Image::named("买什么_tab点击后", QSize(25, 25)).toImage());
        QCOMPARE(icon(0), Image::named("首页", QSize(25, 25)).toImage());
        QVERIFY(stack(2)->isVisible());
        QVERIFY(!stack(0)->isVisible());
        // Hiding a stack is not enough: its top screen must also have been told that it left, and
        // the new one that it appeared.
        QCOMPARE(stack(0)->topViewController()->appearance(), ViewController::Appearance::Disappeared);
        QCOMPARE(stack(2)->topViewController()->appearance(), ViewController::Appearance::Appeared);
        // Starts at 1 because the launch test already covers the root of tab 0. Selecting from
        // code must build a missing stack with exactly one screen in it.
        for (int i = 1; i < 5; ++i) {
            shell()->setSelectedIndex(i);
            const QList<ViewController *> roots = stack(i)->viewControllers();
            QCOMPARE(roots.size(), 1);
            QCOMPARE(ScreenRegistry::screenName(roots.first()), ZOVTabBarViewController::RootScreens.at(i));
            renderToPng(m_delegate->window(), QStringLiteral("shell-tab%1").arg(i));
        }
        // A root is built once: selecting its tab again finds the same screen.
        ViewController *root = stack(2)->topViewController();
        // The loop ended on tab 4, so this is a real switch back and not a second selection of the
        // current tab.
        shell()->setSelectedIndex(2);
        QCOMPARE(stack(2)->topViewController(), root);
    }

    void selectingFromCodeHighlightsTheItem() {
        shell()->setSelectedIndex(1);
        QCOMPARE(highlighted(), QList<int>{1});
        // A screen reader hears the bar as a list of its five tabs, the selected one selected.
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(shell()->tabBar());
        QCOMPARE(bar->role(), QAccessible::PageTabList);
        QCOMPARE(bar->childCount(), 5);
        QStringList tabs;
        for (int i = 0; i < bar->childCount(); ++i) {
            QCOMPARE(bar->child(i)->role(), QAccessible::PageTab);
            QCOMPARE(bar->child(i)->state().selected, i == 1);
            tabs << bar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(tabs, shell()->tabBarTitleArr());
        QCOMPARE(shell()->selectedViewController(), stack(1));
        QVERIFY(shell()->isMyBottomBarShown());
    }

    void pushedScreensHideTheBarAndRootsBringItBack() {
        ViewController *pushed = ScreenRegistry::shared()->create("StockAndFundsDetail2ViewController");
        // Push and pop are both animated, yet the bar is checked straight after each call: it has
        // to change within the call, not when the animation ends.
        stack(0)->pushViewController(pushed, true);
        QVERIFY(!shell()->isMyBottomBarShown());
        renderToPng(m_delegate->window(), "shell-pushed");
        stack(0)->popViewController(true);
        QVERIFY(shell()->isMyBottomBarShown());
        // On top of everything in the shell.
        QCOMPARE(shell()->childAt(QPoint(10, 667 - 20)) == shell()->tabBar() ||
                     shell()->tabBar()->isAncestorOf(shell()->childAt(QPoint(10, 667 - 20))),
                 true);
    }

    void theBarFollowsTheSelectedStack() {
        const QRect aboveTheBar(0, 0, 375, 667 - ZOVTabBarViewController::BarHeight);
        QCOMPARE(stack(0)->geometry(), aboveTheBar);
        // A screen that says nothing about the bar still hides it once it is above its tab's root.
        auto *pushed = new FullScreenViewController;
        stack(0)->pushViewController(pushed, false);
        QVERIFY(!shell()->isMyBottomBarShown());
        // With the bar hidden the stack takes over its space and reaches the full 667.
        QCOMPARE(stack(0)->geometry(), QRect(0, 0, 375, 667));
        // A pushed screen asking for the bar back, as some do when they leave, does not get it.
        shell()->showMyBottomBar();
        QVERIFY(!shell()->isMyBottomBarShown());
        // Another tab at its root has the bar; coming back to the pushed screen hides it again.
        shell()->setSelectedIndex(4);
        QVERIFY(shell()->isMyBottomBarShown());
        // The height belongs to each stack's own state: tab 4 ends above the bar although tab 0
        // was last laid out at full height.
        QCOMPARE(stack(4)->geometry(), aboveTheBar);
        shell()->setSelectedIndex(0);
        QVERIFY(!shell()->isMyBottomBarShown());
        // A presentation over the pushed screen leaves the rule as it was when it goes.
        auto *sheet = new FullScreenViewController;
        pushed->presentViewController(sheet, false);
        sheet->dismissViewController(false);
        QVERIFY(!shell()->isMyBottomBarShown());
        stack(0)->popToRootViewController(false);
        QVERIFY(shell()->isMyBottomBarShown());
        QCOMPARE(stack(0)->geometry(), aboveTheBar);
    }

    void aTabRootsContentEndsAboveTheBar() {
        // The root's view ends where the bar begins, so nothing of it lies under the bar.
        ViewController *root = stack(0)->topViewController();
        // The point at y = height() is the first one below the root, so equality rules out both an
        // overlap with the bar and a gap above it.
        QCOMPARE(root->mapTo(shell(), QPoint(0, root->height())).y(), shell()->tabBar()->y());
    }

    void deviceTokenIsStoredAsHex() {
        // The first byte is below 0x10 to prove that its leading zero is kept: 0x01 becomes "01"
        // and 0xab becomes "ab", in lower case.
        m_delegate->didRegisterForRemoteNotificationsWithDeviceToken(QByteArray("\x01\xab", 2));
        QCOMPARE(AppDelegate::deviceTokenString(), QStringLiteral("01ab"));
    }

    // A sign-in is reported only when the session is signed in and the user id is not empty; the
    // last two rows each take away one of the two conditions.
    void analyticsStartAndSignIn_data() {
        QTest::addColumn<bool>("isLogin");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("signsIn");
        QTest::newRow("signed in") << true << "42" << true;
        QTest::newRow("signed in, no id") << true << "" << false;
        QTest::newRow("signed out") << false << "42" << false;
    }

    void analyticsStartAndSignIn() {
        QFETCH(bool, isLogin);
        QFETCH(QString, userId);
        QFETCH(bool, signsIn);
        // init() has already launched once and logged a start. That delegate and its log are
        // dropped so the counts below belong to the launch made with this row's session.
        m_delegate.reset();
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        MobileSession::shareInstance()->setIsLogin(isLogin);
        User::shareInstance()->userId = userId;
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->didFinishLaunchingWithOptions({});
        QCOMPARE(analyticsKinds("start").size(), 1);
        QVERIFY(analyticsKinds("start").first().contains("\"encrypted\":true"));
        const QStringList signIns = analyticsKinds("signIn");
        QCOMPARE(signIns.size(), signsIn ? 1 : 0);
        if (signsIn)
            QVERIFY(signIns.first().contains("\"provider\":\"Quibra\""));
    }

    void kitKeysComeFromSettings() {
        QCOMPARE(SocialKit::shared()->appKey(), KitSettings::defaultValue(KitSettings::SocialAppKey));
        QCOMPARE(SocialKit::shared()->activePlatforms().size(), 3);
        UserDefaults::standardUserDefaults()->setValue(KitSettings::settingName(KitSettings::SocialAppKey),
                                                       "0123456789ab");
        // A stored setting takes precedence over the default key, but the kit keeps the key it was
        // given at launch until this call reads the settings again.
        m_delegate->setUpSharingKit();
        QCOMPARE(SocialKit::shared()->appKey(), QStringLiteral("0123456789ab"));
        // The defaults outlive the delegate, so a key left here would reach the launches of later
        // tests.
        UserDefaults::standardUserDefaults()->remove(KitSettings::settingName(KitSettings::SocialAppKey));
    }

    void launchOptionsNoteAPush() {
        QVERIFY(!m_delegate->isLaunchedByNotification());
        // Reset on its own line because assigning a new delegate would construct it while the old
        // one is still alive.
        m_delegate.reset();
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->didFinishLaunchingWithOptions(
            {{AppDelegate::RemoteNotificationKey, QVariantMap{{"relate_type", "2"}}}});
        QVERIFY(m_delegate->isLaunchedByNotification());
    }

    // The first-run guide covers the window: the tabs below it are built once its first frame is out.
    void theGuideIsShownBeforeTheTabsAreBuilt() {
        m_delegate.reset();
        // A plain screen stands in under the guide's name, so the launch has something to create
        // without the real guide being registered here.
        ScreenRegistry::shared()->registerScreen<ViewController>(QStringLiteral("IntroduceViewController"));
        // Has to be false before the launch, which decides by it whether to put the guide up.
        Utils::setBool(false, QStringLiteral("everShow"));
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
        Window *window = m_delegate->window();
        QCOMPARE(window->overlays().size(), 1);
        QWidget *guide = window->overlays().first();
        // Right after the launch the guide is the only thing there; the tabs appear once the event
        // loop has run, hence the wait on the next line.
        QVERIFY(!shell());
        WAIT_VERIFY(shell());
        // The shell must be truly visible under the guide, not held back until it goes. Qt stacks
        // siblings in the order of children(), a later one on top, so the guide needs the higher
        // index.
        QVERIFY(shell()->isVisible());
        // Stacked below the guide.
        QVERIFY(window->children().indexOf(guide) > window->children().indexOf(shell()));
        // Restored so that the next init() launches straight into the tabs.
        Utils::setBool(true, QStringLiteral("everShow"));
    }

    // The result tells whether the URL was taken: one with the client's own scheme is, an ordinary
    // web address is turned down.
    void urlsGoToTheWeChatClient() {
        QVERIFY(m_delegate->handleOpenURL(QUrl("wx7c4e91a2b3d5f608://oauth?code=1")));
        QVERIFY(!m_delegate->handleOpenURL(QUrl("https://m.orbelune.cn/")));
    }

private:
    // Declared before the delegate so that it is destroyed after it, and the app never outlives
    // the server it talks to.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppDelegate> m_delegate;
};

ORBELUNE_TEST_MAIN(tst_Shell)
#include "tst_shell.moc"
