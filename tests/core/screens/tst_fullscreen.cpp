#include "core/api/AccountApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/FundApi.h"
#include "core/api/OptionalApi.h"
#include "core/net/ChangeNotice.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/NetworkErrorView.h"
#include "core/screens/TableScreen.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/User.h"
#include "platform/Button.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/ProgressHUD.h"
#include "platform/Reachability.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QScopedValueRollback>

Q_DECLARE_METATYPE(NetRequest)

// A screen that records what reaches its handlers.
class ProbeScreen : public FullScreenViewController {
    Q_OBJECT
public:
    struct Call {
        bool success;
        QString ident;
        QString msgCntSeen;
        // Handled inside the screen's viewWillAppear or viewDidAppear.
        bool inAppearance = false;
    };

    NetTask *send(const QString &method, const QString &path) { return send({path, {{"userId", "7"}}, method}); }
    NetTask *send(const NetRequest &request) {
        NetTask *task = constructNetTask(request);
        HUD()->show(true);
        DataCenter::datacenter()->requestServer(task);
        return task;
    }

    QList<Call> calls;
    int interfaceBuilt = 0;
    int keyboardHidden = 0;
    // Run as the screen loads, before it shows.
    std::function<void()> onLoad;
    // Run after each reply handled, with its path.
    std::function<void(const QString &ident)> onReply;

protected:
    void viewDidLoad() override {
        FullScreenViewController::viewDidLoad();
        if (onLoad)
            onLoad();
    }
    void viewWillAppear(bool animated) override {
        const QScopedValueRollback appearing(m_inAppearance, true);
        FullScreenViewController::viewWillAppear(animated);
    }
    void viewDidAppear(bool animated) override {
        const QScopedValueRollback appearing(m_inAppearance, true);
        FullScreenViewController::viewDidAppear(animated);
    }
    void initInterface() override { ++interfaceBuilt; }
    void hideKeyBoardAction() override {
        FullScreenViewController::hideKeyBoardAction();
        ++keyboardHidden;
    }
    void processTask(NetTask *task) override {
        FullScreenViewController::processTask(task);
        calls.append({true, task->ident, User::shareInstance()->msgCnt, m_inAppearance});
        if (onReply)
            onReply(task->ident);
    }
    void processTaskError(NetTask *task) override {
        FullScreenViewController::processTaskError(task);
        calls.append({false, task->ident, {}, m_inAppearance});
    }

private:
    bool m_inAppearance = false;
};

// A screen of one table, made as it loads.
class TableProbe : public TableScreen {
    Q_OBJECT
public:
    TableView *table() const { return m_tableView; }

protected:
    void viewDidLoad() override {
        TableScreen::viewDidLoad();
        m_tableView = new TableView(this);
        m_tableView->show();
    }
};

class tst_FullScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        m_server = std::make_unique<TestServer>();
        // Every request goes through the proxy, pointed at before the first one leaves, which holds a reply until
        // the test lets it go however slowly the others are answered.
        m_proxy = std::make_unique<DroppingProxy>(m_server->apiPort());
        Config::shareInstance()->setHostName(m_proxy->host());
    }

    void init() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        Reachability::shared()->setOverride(std::nullopt);
        Config::shareInstance()->setWorkModel(Config::Development);
        m_server->clearScripts();
        m_window = std::make_unique<Window>();
        m_screen = new ProbeScreen;
        m_nav = new NavigationController(m_screen);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
    }

    void cleanup() {
        m_proxy->release();
        m_window.reset();
    }

    // The table lies over the whole screen however its size changes, as when its bar hides.
    void aTableScreensTableFollowsItsSize() {
        auto *screen = new TableProbe;
        m_nav->pushViewController(screen, false);
        WAIT_VERIFY(screen->isVisible());
        QCOMPARE(screen->table()->geometry(), screen->rect());
        const QSize withBar = screen->size();
        m_nav->setNavigationBarHidden(true);
        WAIT_VERIFY(screen->size() != withBar);
        QCOMPARE(screen->table()->geometry(), screen->rect());
    }

    void successReachesProcessTaskAndHidesTheHud() {
        m_server->script("fund/getFundInfo", DevServer::Reply::json(R"({"code":"100","message":"ok"})"));
        m_screen->send("POST", "fund/getFundInfo");
        QVERIFY(m_screen->HUD()->isShowing());
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QVERIFY(m_screen->calls[0].success);
        QCOMPARE(m_screen->calls[0].ident, QStringLiteral("fund/getFundInfo"));
        QVERIFY(!m_screen->HUD()->isShowing());
        QVERIFY(Toast::history().isEmpty());
    }

    // A request in the background fails silently without a message; the user's own action never does, or its
    // silence would read as done.
    void failuresShowTheirToast_data() {
        QTest::addColumn<NetRequest>("request");
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("toasts");
        const QStringList offline{QStringLiteral("网络不给力,请稍后再试")};
        const NetRequest background{"fund/x", {}, "POST"};
        const NetRequest tap = CommunityApi::praiseFeed("50002", true);
        QTest::newRow("server failure with message")
            << background << DevServer::Reply::json(R"({"code":"201","message":"余额不足"})") << false
            << QStringList{"余额不足"};
        QTest::newRow("server failure without message")
            << background << DevServer::Reply::json(R"({"code":"201"})") << false << QStringList{};
        QTest::newRow("server -800") << background << DevServer::Reply::json(R"({"code":"-800","message":"内部"})")
                                     << false << QStringList{};
        QTest::newRow("a tap's failure without message")
            << tap << DevServer::Reply::json(R"({"code":"201"})") << false << offline;
        QTest::newRow("a tap's -800") << tap << DevServer::Reply::json(R"({"code":"-800","message":"内部"})") << false
                                      << offline;
        QTest::newRow("transfer failure before any reply")
            << background << DevServer::Reply::httpError(500) << false << offline;
        QTest::newRow("offline") << background << DevServer::Reply::json(R"({"code":"100"})") << true << offline;
    }

    void failuresShowTheirToast() {
        QFETCH(NetRequest, request);
        QFETCH(DevServer::Reply, reply);
        QFETCH(bool, offline);
        QFETCH(QStringList, toasts);
        if (offline) {
            Config::shareInstance()->setWorkModel(Config::Production);
            Reachability::shared()->setOverride(false);
        }
        m_server->script(request.path, reply);
        m_screen->send(request);
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QVERIFY(!m_screen->calls[0].success);
        QCOMPARE(Toast::history(), toasts);
        QVERIFY(!m_screen->HUD()->isShowing());
    }

    void toastGoesAfterOneSecond() {
        ManualClock clock;
        bool gone = false;
        m_screen->showAlert("已保存", [&] { gone = true; });
        QCOMPARE(Toast::visibleTexts(), QStringList{"已保存"});
        clock.advance(999);
        QVERIFY(!gone);
        clock.advance(1);
        QVERIFY(gone);
        WAIT_VERIFY(Toast::visibleTexts().isEmpty());
    }

    void newCntIsStoredBeforeTheScreensHandler() {
        User::shareInstance()->msgCnt.clear();
        m_server->script("message/x", DevServer::Reply::json(R"({"code":"100","newCnt":3})"));
        m_screen->send("GET", "message/x");
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QCOMPARE(m_screen->calls[0].msgCntSeen, QStringLiteral("3"));
    }

    // A fresh reply that says what the cached copy on show said, whatever the server's clock, builds nothing again;
    // one that says something else replaces it.
    void aFreshReplyRepeatingTheCachedCopyIsNotHandledAgain_data() {
        QTest::addColumn<QByteArray>("fresh");
        QTest::addColumn<int>("handled");
        QTest::newRow("the same") << QByteArray(R"({"code":"100","message":"a","systime":"1700000001"})") << 2;
        QTest::newRow("another") << QByteArray(R"({"code":"100","message":"b","systime":"1700000001"})") << 3;
    }

    void aFreshReplyRepeatingTheCachedCopyIsNotHandledAgain() {
        QFETCH(QByteArray, fresh);
        QFETCH(int, handled);
        HttpClient::shared()->clearCache();
        int posted = 0;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { ++posted; });
        m_server->script("fund/getFundInfo",
                         DevServer::Reply::json(R"({"code":"100","message":"a","systime":"1700000000"})"));
        m_screen->send(FundApi::fundInfo("960004"));
        WAIT_COMPARE(posted, 1);
        m_server->script("fund/getFundInfo", DevServer::Reply::json(fresh));
        m_screen->send(FundApi::fundInfo("960004"));
        // The cached copy, then the fresh reply.
        WAIT_COMPARE(posted, 3);
        QCOMPARE(m_screen->calls.size(), handled);
        QVERIFY(!m_screen->HUD()->isShowing());
    }

    // A reply that came while the screen was covered is handled once, on the turn after the screen has appeared, not
    // inside its appearance, where a handler that opens another screen would open it mid-transition.
    void coveredScreenGetsItsReplyOnTheTurnAfterItShowsAgain_data() {
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("coveredAgainAtOnce");
        const auto success = DevServer::Reply::delayed(150, R"({"code":"100"})");
        QTest::newRow("success") << success << true << false;
        QTest::newRow("failure") << DevServer::Reply::delayed(150, R"({"code":"201","message":"余额不足"})") << false
                                 << false;
        QTest::newRow("covered again before its turn") << success << true << true;
    }

    void coveredScreenGetsItsReplyOnTheTurnAfterItShowsAgain() {
        QFETCH(DevServer::Reply, reply);
        QFETCH(bool, success);
        QFETCH(bool, coveredAgainAtOnce);
        m_server->script("slow", reply);
        bool posted = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { posted = true; });
        m_screen->send("POST", "slow");
        auto *second = new ProbeScreen;
        m_nav->pushViewController(second, true);
        QCOMPARE(m_screen->appearance(), ViewController::Appearance::Disappeared);
        WAIT_VERIFY(posted);
        // The visible screen of the same class did not send it and must not act on it.
        QVERIFY(second->calls.isEmpty());
        QVERIFY(m_screen->calls.isEmpty());
        QVERIFY(!m_screen->HUD()->isVisible());
        if (coveredAgainAtOnce) {
            // Shown and covered again before the event loop turns: the reply waits for the next showing.
            m_nav->popViewController(false);
            m_nav->pushViewController(new ProbeScreen, false);
            QVERIFY(settle());
            QVERIFY(m_screen->calls.isEmpty());
        }
        m_nav->popViewController(true);
        QCOMPARE(m_screen->appearance(), ViewController::Appearance::Appeared);
        QVERIFY(m_screen->calls.isEmpty());
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QCOMPARE(m_screen->calls[0].success, success);
        QCOMPARE(m_screen->calls[0].ident, QStringLiteral("slow"));
        QVERIFY(!m_screen->calls[0].inAppearance);
        QCOMPARE(Toast::history(), success ? QStringList() : QStringList{"余额不足"});
        // Handled once.
        m_nav->pushViewController(new ProbeScreen, false);
        m_nav->popViewController(false);
        QVERIFY(settle());
        QCOMPARE(m_screen->calls.size(), 1);
    }

    // The spinner lies on the navigation stack's view, which outlives the screens it shows.
    void theSpinnerGoesWithItsScreen() {
        auto *second = new ProbeScreen;
        m_nav->pushViewController(second, false);
        const QPointer<ProgressHUD> hud = second->HUD();
        QCOMPARE(hud->parentWidget(), m_nav);
        m_nav->popViewController(false);
        WAIT_VERIFY(!hud);
        QVERIFY(m_screen->HUD());
    }

    // A covered screen can still send, as a tap landing on it while it slides away or a flow's end does.
    void requestSentWhileCoveredLeavesNoSpinner() {
        m_server->script("slow", DevServer::Reply::delayed(150, R"({"code":"100"})"));
        bool posted = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { posted = true; });
        m_nav->pushViewController(new ProbeScreen, true);
        m_screen->send("POST", "slow");
        WAIT_VERIFY(posted);
        QVERIFY(!m_screen->HUD()->isVisible());
        m_nav->popViewController(true);
        QCOMPARE(m_screen->appearance(), ViewController::Appearance::Appeared);
        QVERIFY(!m_screen->HUD()->isVisible());
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QVERIFY(!m_screen->HUD()->isVisible());
    }

    // A reply that comes as the screen shows again, before the kept ones' turn, still follows them.
    void repliesKeptWhileCoveredComeInTheirOrderBeforeALaterOne() {
        QVERIFY(keepWhileCovered({"first", "second"}));
        m_nav->popViewController(false);
        deliver("third");
        QCOMPARE(handled(), (QStringList{"first", "second", "third"}));
        QVERIFY(settle());
        QCOMPARE(handled(), (QStringList{"first", "second", "third"}));
    }

    // A kept reply whose handling covers the screen again leaves the rest, and a later reply, for its next showing.
    void aKeptReplyThatCoversTheScreenLeavesTheRestWaiting() {
        QVERIFY(keepWhileCovered({"first", "second"}));
        m_screen->onReply = [this](const QString &ident) {
            if (ident == QLatin1String("first"))
                m_nav->pushViewController(new ProbeScreen, false);
        };
        m_nav->popViewController(false);
        deliver("third");
        QCOMPARE(handled(), QStringList{"first"});
        QVERIFY(settle());
        QCOMPARE(handled(), QStringList{"first"});
        m_nav->popViewController(false);
        WAIT_COMPARE(handled(), (QStringList{"first", "second", "third"}));
        QVERIFY(!m_screen->calls.constLast().inAppearance);
    }

    // A kept reply whose handling closes the screen is the last it handles.
    void aKeptReplyThatClosesTheScreenIsTheLast() {
        QVERIFY(keepWhileCovered({"first", "second"}));
        const QPointer<ProbeScreen> screen = m_screen;
        QStringList seen;
        m_screen->onReply = [screen, &seen](const QString &ident) {
            seen.append(ident);
            delete screen.data();
        };
        m_nav->popViewController(false);
        deliver("third");
        QVERIFY(settle());
        QVERIFY(!screen);
        QCOMPARE(seen, QStringList{"first"});
    }

    void aReplyKeptFromAnEndedSessionIsDropped() {
        m_server->script("fund/w", DevServer::Reply::json(R"({"code":"100"})"));
        bool posted = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { posted = true; });
        m_nav->pushViewController(new ProbeScreen, false);
        m_screen->send("POST", "fund/w");
        WAIT_VERIFY(posted);
        DataCenter::datacenter()->endGeneration();
        m_nav->popViewController(false);
        QVERIFY(settle());
        QVERIFY(m_screen->calls.isEmpty());
    }

    void uncoveredScreenReceivesAgain() {
        m_nav->pushViewController(new ProbeScreen, false);
        m_nav->popViewController(false);
        m_server->script("fund/y", DevServer::Reply::json(R"({"code":"100"})"));
        m_screen->send("POST", "fund/y");
        WAIT_COMPARE(m_screen->calls.size(), 1);
    }

    void volatileScreenSkipsReplies_data() {
        QTest::addColumn<bool>("beforeLoading");
        QTest::newRow("set before loading") << true;
        QTest::newRow("set once loaded") << false;
    }

    void volatileScreenSkipsReplies() {
        QFETCH(bool, beforeLoading);
        auto *screen = new ProbeScreen;
        screen->setIsVolatile(beforeLoading);
        m_nav->pushViewController(screen, false);
        screen->setIsVolatile(true);
        // Only a screen volatile before it loads skips its interface.
        QCOMPARE(screen->interfaceBuilt, beforeLoading ? 0 : 1);
        QCOMPARE(m_screen->interfaceBuilt, 1);
        bool posted = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { posted = true; });
        m_server->script("fund/z", DevServer::Reply::json(R"({"code":"100"})"));
        screen->send("POST", "fund/z");
        WAIT_VERIFY(posted);
        QVERIFY(screen->calls.isEmpty());
    }

    void aChangeMadeElsewhereReloadsTheScreenWhenItShows_data() {
        QTest::addColumn<ChangeNotice::Kinds>("watched");
        QTest::addColumn<NetRequest>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("reloads");
        const QByteArray ok = R"({"code":"100"})";
        const NetRequest praise = CommunityApi::praiseFeed("50002", true);
        QTest::newRow("praise, watching feeds") << ChangeNotice::Kinds(ChangeNotice::Feeds) << praise << ok << 1;
        QTest::newRow("watching the watch list") << ChangeNotice::Kinds(ChangeNotice::WatchList)
                                                 << OptionalApi::add("960004", OptionalApi::Item::Fund) << ok << 1;
        QTest::newRow("a sign-in changes everything") << ChangeNotice::Kinds(ChangeNotice::Simulated)
                                                      << AccountApi::login("13800138000", "a12345", "") << ok << 1;
        QTest::newRow("another kind") << ChangeNotice::Kinds(ChangeNotice::Money) << praise << ok << 0;
        QTest::newRow("a refused change") << ChangeNotice::Kinds(ChangeNotice::Feeds) << praise
                                          << QByteArray(R"({"code":"201","message":"已赞"})") << 0;
        QTest::newRow("a call that changes nothing")
            << ChangeNotice::Everything << CommunityApi::timeline(1, 20) << ok << 0;
    }

    void aChangeMadeElsewhereReloadsTheScreenWhenItShows() {
        QFETCH(ChangeNotice::Kinds, watched);
        QFETCH(NetRequest, request);
        QFETCH(QByteArray, reply);
        QFETCH(int, reloads);
        int reloaded = 0;
        m_screen->reloadOnChange(watched, [&] { ++reloaded; });
        auto *acting = new ProbeScreen;
        m_nav->pushViewController(acting, false);
        m_server->script(request.path, DevServer::Reply::json(reply));
        acting->send(request);
        WAIT_COMPARE(acting->calls.size(), 1);
        QCOMPARE(reloaded, 0);
        m_nav->popViewController(false);
        QCOMPARE(reloaded, reloads);
        // Once.
        m_nav->pushViewController(new ProbeScreen, false);
        m_nav->popViewController(false);
        QCOMPARE(reloaded, reloads);
    }

    void theScreenThatMadeTheChangeIsNotReloadedAndOneOnShowIsAtOnce() {
        int reloaded = 0;
        m_screen->reloadOnChange(ChangeNotice::Feeds, [&] { ++reloaded; });
        m_server->script("feed/delfeed", DevServer::Reply::json(R"({"code":"100"})"));
        m_screen->send(CommunityApi::deleteFeed("50002"));
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QCOMPARE(reloaded, 0);
        // As signing out tells it.
        ChangeNotice::shared()->post(ChangeNotice::Everything);
        QCOMPARE(reloaded, 1);
    }

    // A form whose own change moves it on to another page reads afresh once it shows again, and once: not while it
    // still shows, as its reply opens the next page.
    void aScreenThatReadsAfreshAfterItsOwnChangeReloadsWhenItShowsAgain() {
        int reloaded = 0;
        m_screen->reloadOnChange(
            ChangeNotice::Feeds, [&] { ++reloaded; }, FullScreenViewController::OwnChanges::ReadAfresh);
        m_server->script("feed/delfeed", DevServer::Reply::json(R"({"code":"100"})"));
        m_screen->send(CommunityApi::deleteFeed("50002"));
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QCOMPARE(reloaded, 0);
        for (int shown = 0; shown < 2; ++shown) {
            m_nav->pushViewController(new ProbeScreen, false);
            m_nav->popViewController(false);
            QCOMPARE(reloaded, 1);
        }
    }

    // An editor's opener reloads when the editor reports back: the notice of the editor's change does not reload it
    // again, while a screen that did not open the editor still reloads.
    void anOpenerThatReloadsAfterItsEditorIsNotReloadedByTheNotice() {
        int reloaded = 0;
        m_screen->reloadOnChange(ChangeNotice::Feeds, [&] { ++reloaded; });
        auto *other = new ProbeScreen;
        int otherReloaded = 0;
        other->reloadOnChange(ChangeNotice::Feeds, [&] { ++otherReloaded; });
        m_nav->pushViewController(other, false);
        auto *editor = new ProbeScreen;
        other->reloadsAfter(editor);
        m_screen->presentViewController(new NavigationController(editor), false);
        m_server->script("feed/comment", DevServer::Reply::json(R"({"code":"100"})"));
        editor->send(CommunityApi::comment("50002", "同感").request);
        WAIT_COMPARE(editor->calls.size(), 1);
        m_screen->dismissViewController(false);
        m_nav->popViewController(false);
        QCOMPARE(otherReloaded, 0);
        QCOMPARE(reloaded, 1);
    }

    void backButtonPopsOrDismisses() {
        auto *pushed = new ProbeScreen;
        m_nav->pushViewController(pushed, false);
        QPointer<ProbeScreen> guard(pushed);
        pushed->leftbtn()->click();
        QCOMPARE(m_nav->viewControllers().size(), 1);
        WAIT_VERIFY(!guard);

        auto *presentedRoot = new ProbeScreen;
        QPointer<NavigationController> presented = new NavigationController(presentedRoot);
        m_screen->presentViewController(presented, true);
        QCOMPARE(m_screen->presentedViewController(), presented.data());
        QCOMPARE(m_screen->appearance(), ViewController::Appearance::Disappeared);
        presentedRoot->leftbtn()->click();
        QVERIFY(!m_screen->presentedViewController());
        QCOMPARE(m_screen->appearance(), ViewController::Appearance::Appeared);
        WAIT_VERIFY(!presented);
    }

    void hideKeyboardNotificationReachesTheScreensOwnAction() {
        auto *covered = new ProbeScreen;
        m_nav->pushViewController(covered, false);
        auto *top = new ProbeScreen;
        m_nav->pushViewController(top, false);
        NotificationCenter::defaultCenter()->post(FullScreenViewController::HideKeyBoardNotification);
        QCOMPARE(top->keyboardHidden, 1);
        QCOMPARE(covered->keyboardHidden, 0);
    }

    void networkErrorViewCoversTheScreenWithItsOwnBackground() {
        auto *error = new NetworkErrorView;
        m_screen->setNetworkErrorView(error);
        m_screen->nodataView()->show();
        m_screen->showNetworkError();
        QCOMPARE(error->geometry(), m_screen->rect());
        QVERIFY(error->autoFillBackground());
        QVERIFY(error->palette().color(QPalette::Window).alpha() == 255);
        const QImage shown = m_screen->grab().toImage();
        QCOMPARE(QColor(shown.pixel(5, shown.height() - 5)), error->palette().color(QPalette::Window));
        m_screen->hideNetworkError();
        QVERIFY(!error->isVisible());
    }

    void aFailedLoadSaysSoOnTheScreenAndRetries_data() {
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("shown");
        // The server that did not answer is noted for the log; one that refused needs no naming.
        QTest::addColumn<bool>("namesServer");
        const QString offline = QStringLiteral("网络不给力,请稍后再试");
        QTest::newRow("refused with a message") << DevServer::Reply::json(R"({"code":"201","message":"登录超时"})")
                                                << false << QStringLiteral("登录超时") << false;
        QTest::newRow("refused without a message")
            << DevServer::Reply::json(R"({"code":"201"})") << false << offline << true;
        QTest::newRow("http error") << DevServer::Reply::httpError(500) << false << offline << true;
        QTest::newRow("offline") << DevServer::Reply::json(R"({"code":"100"})") << true << offline << true;
    }

    void aFailedLoadSaysSoOnTheScreenAndRetries() {
        QFETCH(DevServer::Reply, reply);
        QFETCH(bool, offline);
        QFETCH(QString, shown);
        QFETCH(bool, namesServer);
        if (offline) {
            Config::shareInstance()->setWorkModel(Config::Production);
            Reachability::shared()->setOverride(false);
        }
        int reloads = 0;
        m_screen->setLoadRequests({"fundInfo/fundList"}, [&] {
            ++reloads;
            m_screen->send("POST", "fundInfo/fundList");
        });
        m_server->script("fundInfo/fundList", reply);
        m_screen->send("POST", "fundInfo/fundList");
        WAIT_COMPARE(m_screen->calls.size(), 1);
        NetworkErrorView *error = m_screen->networkErrorView();
        QVERIFY(error->isVisible());
        QCOMPARE(error->geometry(), m_screen->rect());
        QCOMPARE(error->message(), shown);
        QCOMPARE(error->server(), namesServer ? "http://" + m_proxy->host() : QString());
        // The user reads what went wrong, not an address.
        QStringList texts;
        for (const QLabel *label : error->findChildren<QLabel *>()) {
            if (label->isVisible())
                texts.append(label->text());
        }
        QCOMPARE(texts, QStringList{shown});
        QVERIFY(Toast::history().isEmpty());

        Config::shareInstance()->setWorkModel(Config::Development);
        Reachability::shared()->setOverride(std::nullopt);
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100"})"));
        m_server->script("fundInfo/fundList", DevServer::Reply::delayed(200, R"({"code":"100"})"));
        QTest::mouseClick(error, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(reloads, 1);
        // The retry is under way under the spinner, the error view in place until the content comes.
        QVERIFY(m_screen->HUD()->isShowing());
        QVERIFY(error->isVisible());
        WAIT_COMPARE(m_screen->calls.size(), 2);
        QVERIFY(!error->isVisible());

        // Once the screen has its content, a later failure is only a toast over it.
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"201","message":"余额不足"})"));
        m_screen->send("POST", "fundInfo/fundList");
        WAIT_COMPARE(m_screen->calls.size(), 3);
        QVERIFY(!error->isVisible());
        QCOMPARE(Toast::history(), QStringList{"余额不足"});
    }

    // A screen filled by two requests says so while either is missing, whichever fails and whenever the other
    // comes; its retry's spinner ends with the last request it asked again.
    void aScreenFilledByTwoRequestsSaysSoUntilBothHaveCome_data() {
        QTest::addColumn<bool>("refusedFirst");
        QTest::newRow("refused before the other comes") << true;
        QTest::newRow("refused after the other came") << false;
    }

    void aScreenFilledByTwoRequestsSaysSoUntilBothHaveCome() {
        QFETCH(bool, refusedFirst);
        int loads = 0;
        const auto load = [this, &loads] {
            ++loads;
            m_screen->send("POST", "fund/a");
            m_screen->send("POST", "fund/b");
        };
        m_screen->setLoadRequests({"fund/a", "fund/b"}, load);
        m_server->script("fund/a", DevServer::Reply::json(R"({"code":"201","message":"服务器忙"})"));
        m_server->script("fund/b", DevServer::Reply::json(R"({"code":"100"})"));
        // The later of the two waits in the proxy until the first has been handled.
        m_proxy->hold(refusedFirst ? "fund/b" : "fund/a");
        load();
        WAIT_COMPARE(m_screen->calls.size(), 1);
        QCOMPARE(m_screen->calls.last().ident, refusedFirst ? QStringLiteral("fund/a") : QStringLiteral("fund/b"));
        m_proxy->release();
        WAIT_COMPARE(m_screen->calls.size(), 2);
        NetworkErrorView *error = m_screen->networkErrorView();
        QVERIFY(error->isVisible());
        QCOMPARE(error->message(), QStringLiteral("服务器忙"));
        QVERIFY(!m_screen->HUD()->isShowing());

        m_server->script("fund/a", DevServer::Reply::json(R"({"code":"100"})"));
        m_proxy->hold("fund/b");
        QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
        WAIT_COMPARE(m_screen->calls.size(), 3);
        QCOMPARE(m_screen->calls.last().ident, QStringLiteral("fund/a"));
        QVERIFY(m_screen->HUD()->isShowing());
        // Under way, the retry is not asked for again.
        QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
        QCOMPARE(loads, 2);
        m_proxy->release();
        WAIT_COMPARE(m_screen->calls.size(), 4);
        QVERIFY(!error->isVisible());
        QVERIFY(!m_screen->HUD()->isShowing());
    }

    // A retry whose request the session's end lets go unanswered leaves no spinner behind.
    void aRetryCutShortByTheSessionsEndLeavesNoSpinner() {
        QVERIFY(retryWithTheAnswerUnderWay());
        QVERIFY(m_screen->HUD()->isShowing());
        DataCenter::datacenter()->endGeneration();
        WAIT_VERIFY(!m_screen->HUD()->isShowing());
        QVERIFY(settle());
        QCOMPARE(m_screen->calls.size(), 1);
    }

    // A request the road lets go with no answer, cut off at its session's end or sent only once that had ended,
    // leaves neither its spinner nor a hold on its screen: the back button leaves it again.
    void aRequestLetGoUnansweredLeavesNothingWaiting_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("sentAfterTheEnd");
        QTest::newRow("a read cut off") << false << false;
        QTest::newRow("a change cut off") << true << false;
        QTest::newRow("a change sent after its session ended") << true << true;
    }

    void aRequestLetGoUnansweredLeavesNothingWaiting() {
        QFETCH(bool, change);
        QFETCH(bool, sentAfterTheEnd);
        m_server->script("fund/slow", DevServer::Reply::json(R"({"code":"100"})"));
        const qsizetype sentBefore = m_server->requestsFor("fund/slow").size();
        auto *screen = new ProbeScreen;
        m_nav->pushViewController(screen, false);
        const NetRequest request{"fund/slow", {{"userId", "7"}}, "POST", change};
        if (sentAfterTheEnd) {
            NetTask *task = screen->constructNetTask(request);
            DataCenter::datacenter()->endGeneration();
            screen->HUD()->show(true);
            DataCenter::datacenter()->requestServer(task);
        } else {
            // Its answer waits in the proxy until the session has ended.
            m_proxy->hold("fund/slow");
            screen->send(request);
            WAIT_COMPARE(m_server->requestsFor("fund/slow").size(), sentBefore + 1);
            QCOMPARE(screen->awaitsOutcome(), change);
            DataCenter::datacenter()->endGeneration();
        }
        QVERIFY(!screen->HUD()->isShowing());
        QVERIFY(!screen->awaitsOutcome());
        QVERIFY(settle());
        QVERIFY(screen->calls.isEmpty());
        screen->leftbtn()->click();
        QCOMPARE(m_nav->topViewController(), m_screen);
    }

    // A screen that goes while its retry is under way is told nothing by the tasks that go with it.
    void aScreenThatGoesWhileItsRetryIsUnderWay() {
        QVERIFY(retryWithTheAnswerUnderWay());
        m_window.reset();
        QVERIFY(settle());
    }

    // Offline the reply comes without the network, yet not before the screen that asked as it loaded shows. The
    // path is one the cache never keeps, so offline it is not sent and the offline reply is its only answer.
    void aLoadAskedForOfflineAsTheScreenLoadsSaysSo() {
        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        auto *screen = new ProbeScreen;
        screen->onLoad = [screen] {
            screen->setLoadRequests({"fund/a"}, [] {});
            screen->send("GET", "fund/a");
        };
        m_nav->pushViewController(screen, false);
        WAIT_COMPARE(screen->calls.size(), 1);
        QVERIFY(screen->networkErrorView()->isVisible());
        QCOMPARE(screen->networkErrorView()->message(), QStringLiteral("网络不给力,请稍后再试"));
    }

    // Another request of a screen that names its load requests: the server's refusal says its words in a toast; a
    // failure without a word covers the screen only while it has nothing it loaded to show.
    void otherRequestsFail_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<bool>("errorView");
        QTest::addColumn<QStringList>("toasts");
        const auto refused = DevServer::Reply::json(R"({"code":"201","message":"余额不足"})");
        const auto wordless = DevServer::Reply::json(R"({"code":"201"})");
        QTest::newRow("refused") << false << refused << false << QStringList{"余额不足"};
        QTest::newRow("without a word") << false << wordless << true << QStringList{};
        QTest::newRow("without a word over content")
            << true << wordless << false << QStringList{FullScreenViewController::OfflineMessage};
    }

    void otherRequestsFail() {
        QFETCH(bool, loaded);
        QFETCH(DevServer::Reply, reply);
        QFETCH(bool, errorView);
        QFETCH(QStringList, toasts);
        m_screen->setLoadRequests({"fundInfo/fundList"}, [] {});
        if (loaded)
            deliver("fundInfo/fundList");
        m_server->script("fund/x", reply);
        m_screen->send("POST", "fund/x");
        WAIT_COMPARE(m_screen->calls.size(), loaded ? 2 : 1);
        QCOMPARE(m_screen->networkErrorView() && m_screen->networkErrorView()->isVisible(), errorView);
        QCOMPARE(Toast::history(), toasts);
    }

    // A screen whose content comes makes no error view; the first failure makes it, named by what went wrong, and
    // it serves every failure after.
    void theErrorViewIsMadeByTheFirstFailure() {
        m_screen->setLoadRequests({"fundInfo/fundList"}, [] {});
        deliver("fundInfo/fundList");
        QVERIFY(!m_screen->networkErrorView());

        m_screen->setLoadRequests({"fund/x"}, [] {});
        m_server->script("fund/x", DevServer::Reply::json(R"({"code":"201","message":"服务器忙"})"));
        m_screen->send("POST", "fund/x");
        WAIT_COMPARE(m_screen->calls.size(), 2);
        const QPointer<NetworkErrorView> error = m_screen->networkErrorView();
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->geometry(), m_screen->rect());
        QCOMPARE(error->accessibleName(), QStringLiteral("服务器忙"));

        m_screen->setLoadRequests({"fund/y"}, [] {});
        m_server->script("fund/y", DevServer::Reply::httpError(500));
        m_screen->send("POST", "fund/y");
        WAIT_COMPARE(m_screen->calls.size(), 3);
        QCOMPARE(m_screen->networkErrorView(), error.data());
        QCOMPARE(m_screen->findChildren<NetworkErrorView *>().size(), 1);
        QCOMPARE(error->accessibleName(), FullScreenViewController::OfflineMessage);
    }

    void looksLikeTheAppsScreen() {
        m_screen->setNavTitle("基金详情");
        m_screen->showAlert("网络不给力,请稍后再试");
        const QString path = renderToPng(m_window.get(), "fullscreen-toast");
        QVERIFY(QFile::exists(path));
    }

private:
    // Answers `path` for the screen at once, as its reply's notification would.
    void deliver(const QString &path) {
        const QPointer<NetTask> task = m_screen->constructNetTask({path, {}});
        task->code = QStringLiteral("100");
        task->isNetWorkReachable = true;
        m_screen->receiveData(task);
        delete task.data();
    }

    // Covers the screen and has the server answer each of `paths` meanwhile; false when one never came.
    bool keepWhileCovered(const QStringList &paths) {
        for (const QString &path : paths)
            m_server->script(path, DevServer::Reply::json(R"({"code":"100"})"));
        m_nav->pushViewController(new ProbeScreen, false);
        int posts = 0;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "ProbeScreen",
                                                         [&](const Notification &) { ++posts; });
        for (const QString &path : paths) {
            m_screen->send("POST", path);
            if (!waitUntil([&] { return posts == paths.indexOf(path) + 1; }))
                return false;
        }
        return m_screen->calls.isEmpty();
    }

    QStringList handled() const {
        QStringList idents;
        for (const ProbeScreen::Call &call : m_screen->calls)
            idents.append(call.ident);
        return idents;
    }

    // A load that failed, retried with a tap while its answer takes a while; false when the failure never came.
    bool retryWithTheAnswerUnderWay() {
        m_screen->setLoadRequests({"fund/a"}, [this] { m_screen->send("POST", "fund/a"); });
        m_server->script("fund/a", DevServer::Reply::json(R"({"code":"201","message":"服务器忙"})"));
        m_screen->send("POST", "fund/a");
        if (!waitUntil([this] { return m_screen->calls.size() == 1; }))
            return false;
        m_server->script("fund/a", DevServer::Reply::delayed(300, R"({"code":"100"})"));
        QTest::mouseClick(m_screen->networkErrorView()->refreshNetworkBtn(), Qt::LeftButton);
        return true;
    }

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<DroppingProxy> m_proxy;
    std::unique_ptr<Window> m_window;
    ProbeScreen *m_screen = nullptr;
    NavigationController *m_nav = nullptr;
};

ORBELUNE_TEST_MAIN(tst_FullScreen)
#include "tst_fullscreen.moc"
