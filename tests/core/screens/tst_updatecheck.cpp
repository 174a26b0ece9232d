/*
 * Runs the app's version check against a scripted test server and looks at what the user would
 * see: alerts, opened addresses, toasts and the navigation stack. Each test scripts a reply to
 * version/getVersion, pushes a screen whose loading sends the request, then waits for an alert,
 * the done flag or a counted notification before judging. The server lasts for the whole run,
 * while the window and its navigation stack are built anew for each test. The done flag of
 * UpdateCheck, the reachability override and the work model are shared by the whole process, so
 * init puts them back before every test.
 */
#include "core/net/Config.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/toolbox/Utils.h"
#include "platform/AlertView.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QDesktopServices>

// Q_OBJECT gives this type a class name of its own, the same string that watchReplies observes as
// a notification name; renaming the class means changing that string too.
class UpdateScreen : public FullScreenViewController {
    Q_OBJECT
};

// Stands for the system: records the addresses the app asks it to open.
class UrlOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this through the meta-object by the name "open", so it must stay a
    // slot taking one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

class tst_UpdateCheck : public QObject {
    Q_OBJECT

    static DevServer::Reply versionReply(const QString &version, const QString &isUpdate, const QString &url) {
        // The three-argument arg fills the places in one pass, so a percent sign inside an address
        // is not taken for another place.
        return DevServer::Reply::json(
            QStringLiteral(R"({"code":"100","data":{"result":{"version":"%1","isUpdate":"%2","IOSUrl":"%3"}}})")
                .arg(version, isUpdate, url)
                .toUtf8());
    }

    // Counts the replies the screens have had, each after the screen itself has handled it.
    int watchReplies() {
        // Removing first keeps one registration however many tests call this; with two, a single
        // reply would count twice.
        NotificationCenter::defaultCenter()->removeObserver(&m_opener, QStringLiteral("UpdateScreen"));
        NotificationCenter::defaultCenter()->addObserver(&m_opener, QStringLiteral("UpdateScreen"),
                                                         [this](const Notification &) { ++m_replies; });
        // The count runs on from test to test, so callers take this value before pushing a screen
        // and wait for it to be exceeded.
        return m_replies;
    }

    // A root screen with a pushed screen on top; only the pushed one is on screen when its check comes back.
    UpdateScreen *pushScreen() {
        auto *screen = new UpdateScreen;
        m_nav->pushViewController(screen, false);
        return screen;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        m_server = std::make_unique<TestServer>();
        QDesktopServices::setUrlHandler("https", &m_opener, "open");
        // Plain http is caught as well, so an http address that did get opened would show up in
        // the recorded list.
        QDesktopServices::setUrlHandler("http", &m_opener, "open");
    }

    void init() {
        resetPromptsAndToasts();
        m_opener.opened.clear();
        // Drops the offline override that offlineCheckStaysSilent leaves behind; the next line
        // likewise undoes its Production model.
        Reachability::shared()->setOverride(std::nullopt);
        Config::shareInstance()->setWorkModel(Config::Development);
        m_server->clearScripts();
        m_server->clearRequests();
        // The root loads with the check already done, so only the screens under test send one.
        UpdateCheck::reset();
        UpdateCheck::setDone();
        m_window = std::make_unique<Window>();
        m_nav = new NavigationController(new UpdateScreen);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
        // Must follow makeKeyAndVisible: cleared earlier, the root would send a check of its own
        // and upset the request counts.
        UpdateCheck::reset();
    }

    void cleanup() { m_window.reset(); }

    // The rows are measured against the app's own version, 1.3.0. Components compare as numbers,
    // so 1.10 is newer because 10 exceeds 3, though as text it would sort before 1.3.0. A missing
    // component counts as zero, which makes 1.3 equal.
    void versionsCompareByComponent_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "1.3.0" << false;
        QTest::newRow("patch") << "1.3.1" << true;
        QTest::newRow("two-digit minor") << "1.10" << true;
        QTest::newRow("shorter, same") << "1.3" << false;
        QTest::newRow("older") << "1.2.9" << false;
        QTest::newRow("major") << "2" << true;
        QTest::newRow("fourth component") << "1.3.0.1" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no digits") << "beta" << false;
    }

    void versionsCompareByComponent() {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(UpdateCheck::isNewer(version), newer);
    }

    void eachScreenChecksUntilAReplyIsHandled() {
        m_server->script("version/getVersion", DevServer::Reply::json(R"({"code":"500","message":"维护中"})"));
        const int replies = watchReplies();
        pushScreen();
        WAIT_COMPARE(m_server->requestsFor("version/getVersion").size(), 1);
        QCOMPARE(m_server->requestsFor("version/getVersion")[0].method, QStringLiteral("POST"));
        // A request reaching the server does not mean the screen has handled the answer; without
        // this wait the two checks below could pass too early.
        WAIT_VERIFY(m_replies > replies);
        QVERIFY(Toast::history().isEmpty());
        QVERIFY(!UpdateCheck::isDone());
        // The failed reply left the check open, so the second screen asks again. This answer names
        // the current version, which completes the check without an alert.
        m_server->script("version/getVersion", versionReply("1.3.0", "0", "https://m.orbelune.cn/download"));
        pushScreen();
        WAIT_VERIFY(UpdateCheck::isDone());
        QCOMPARE(Utils::softVersion(), QStringLiteral("1.3.0"));
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        pushScreen();
        // Gives a wrongly sent third request time to arrive before the count is taken.
        QVERIFY(settle());
        QCOMPARE(m_server->requestsFor("version/getVersion").size(), 2);
    }

    void offlineCheckStaysSilent() {
        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        const int replies = watchReplies();
        pushScreen();
        // The notification comes even when the network is reported as down, so it can mark the end
        // of a failed check.
        WAIT_VERIFY(m_replies > replies);
        QVERIFY(Toast::history().isEmpty());
        QVERIFY(!UpdateCheck::isDone());
    }

    void optionalUpdateOffersBothButtons() {
        m_server->script("version/getVersion", versionReply("1.10", "0", "https://m.orbelune.cn/download"));
        pushScreen();
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->title(), QStringLiteral("发现新版本v1.10"));
        QCOMPARE(alert->message(), QStringLiteral("快来体验Orbelune最新版本吧!"));
        QCOMPARE(alert->buttonTitles(), (QStringList{"暂不", "更新"}));
        renderToPng(m_window.get(), "update-alert");
        alert->clickButtonAtIndex(1);
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl("https://m.orbelune.cn/download")});
        // Choosing the update leaves the pushed screen in place, unlike the other button, which
        // pops it.
        QCOMPARE(m_nav->viewControllers().size(), 2);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
    }

    void laterPopsThePushedScreen() {
        m_server->script("version/getVersion", versionReply("1.3.1", "0", "https://m.orbelune.cn/download"));
        pushScreen();
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
        QCOMPARE(m_nav->viewControllers().size(), 1);
        QVERIFY(m_opener.opened.isEmpty());
    }

    void requiredUpdateOffersOnlyUpdate() {
        // The "1" makes the update compulsory, so its button stands alone and moves from index 1
        // to index 0.
        m_server->script("version/getVersion", versionReply("1.4.0", "1", "https://m.orbelune.cn/download"));
        pushScreen();
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->message(), QStringLiteral("您的Orbelune版本过旧,请更新最新版本"));
        QCOMPARE(alert->buttonTitles(), QStringList{"更新"});
        alert->clickButtonAtIndex(0);
        QCOMPARE(m_opener.opened.size(), 1);
    }

    void onlyHttpsAddressesAreOpened_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << "http://m.orbelune.cn/download";
        QTest::newRow("other scheme") << "file:///etc/passwd";
        QTest::newRow("empty") << "";
    }

    void onlyHttpsAddressesAreOpened() {
        QFETCH(QString, address);
        m_server->script("version/getVersion", versionReply("1.4.0", "1", address));
        pushScreen();
        // The alert appears whatever the address is; the scheme matters once the button is
        // clicked.
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
        QVERIFY(m_opener.opened.isEmpty());
    }

    void atMostOneAlertPerRun() {
        m_server->script("version/getVersion", versionReply("1.3.1", "0", "https://m.orbelune.cn/download"));
        // A second window keeps both checking screens visible at once, where a second push would
        // cover the first.
        Window other;
        auto *first = new NavigationController(new UpdateScreen);
        other.setRootViewController(first);
        pushScreen();
        other.makeKeyAndVisible();
        // Both requests go out because the done flag is set when a reply is handled, not when a
        // check is sent.
        WAIT_COMPARE(m_server->requestsFor("version/getVersion").size(), 2);
        WAIT_VERIFY(UpdateCheck::isDone());
        // Lets the slower reply be handled too, so a second alert would be seen here.
        QVERIFY(settle());
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
    }

private:
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Window> m_window;
    // Set by each init and not cleared by cleanup, so use it only within a running test.
    NavigationController *m_nav = nullptr;
    UrlOpener m_opener;
    int m_replies = 0;
};

ORBELUNE_TEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
