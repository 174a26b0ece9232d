/*
 * Hands push payloads to PushCenter as if the system had delivered them and checks what the
 * selected tab's stack then shows. In the background a push opens its screen at once; with the app
 * active or inactive an alert asks first. relate_type picks the screen and relate_content gives
 * the id it is opened for. One delegate and one server serve the whole run, so init() puts the
 * stack, the prompts and the signed-in user back before each test and data row.
 */
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/web/HandOverModel.h"
#include "core/web/PageBridge.h"
#include "core/web/WebViewController.h"
#include "platform/AlertView.h"
#include "platform/AnalyticsKit.h"
#include "platform/NavigationController.h"
#include "platform/PushCenter.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SentRequests.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QFile>

// Called during static initialisation, before main() starts. The macro below builds new
// identifiers from the name it is given, so it needs a plain function and cannot take the
// class-qualified one.
static void registerBridgeSchemes() {
    PageBridge::registerSchemes();
}
Q_CONSTRUCTOR_FUNCTION(registerBridgeSchemes)

using State = PushCenter::AppState;

// What a push opens, by the app's state and the payload's relate_type.
class tst_PushRouting : public QObject {
    Q_OBJECT

    NavigationController *selectedStack() const {
        return qobject_cast<NavigationController *>(ZOVTabBarViewController::shareInstance()->selectedViewController());
    }

    // Null when the screen on top is not a FullScreenViewController.
    FullScreenViewController *top() const {
        return qobject_cast<FullScreenViewController *>(selectedStack()->topViewController());
    }

    // Counts an event by searching the log's text, with the quotes included so that a longer id
    // with the same beginning does not match. A log that cannot be opened counts as 0. The log
    // grows from test to test, so callers compare with a count taken before the push.
    static int eventCount(const QString &id) {
        QFile file(AnalyticsKit::shared()->logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return int(file.readAll().count(QStringLiteral("\"id\":\"%1\"").arg(id).toUtf8()));
    }

private Q_SLOTS:
    // The launch comes last, with the server already up and the update check marked done. From
    // then on the tab bar has the selected stack that init() reads.
    void initTestCase() {
        prepareScreenTests();
        UpdateCheck::setDone();
        m_server = std::make_unique<TestServer>();
        m_delegate.didFinishLaunchingWithOptions({});
    }

    void init() {
        resetPromptsAndToasts();
        selectedStack()->popToRootViewController(false);
        MobileSession::shareInstance()->setIsLogin(true);
        // This id makes content "1001" the user's own page. The & in the auth string below shows
        // whether addresses built from it are encoded.
        User::shareInstance()->userId = QStringLiteral("1001");
        User::shareInstance()->userAuthStr = QStringLiteral("a&b");
    }

    // The type comes both as a number and as text, and both must lead to the same screen.
    void backgroundPushOpensAtOnce_data() {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("passDic");
        QTest::newRow("user") << QVariant(3) << "2001"
                              << "AttentionUserViewController"
                              << QVariantMap{{"segSelectIndex", "holdShare"}, {"ori", "home"}};
        // The content equals the signed-in user's id, so the hand-over gains a `from` entry that
        // another user's page, such as 2001's, does not get.
        QTest::newRow("own user page") << QVariant("3") << "1001"
                                       << "AttentionUserViewController"
                                       << QVariantMap{
                                              {"segSelectIndex", "holdShare"}, {"ori", "home"}, {"from", "self"}};
        QTest::newRow("fund, number") << QVariant(2) << "000001"
                                      << "StockAndFundsDetail2ViewController" << QVariantMap();
        QTest::newRow("fund, text") << QVariant("2") << "000001"
                                    << "StockAndFundsDetail2ViewController" << QVariantMap();
    }
    void backgroundPushOpensAtOnce() {
        QFETCH(QVariant, type);
        QFETCH(QString, content);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, passDic);
        const int events = eventCount("viewMessageFromNotification");
        PushCenter::shared()->deliver({{"relate_type", type}, {"relate_content", content}}, State::Background);
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        QCOMPARE(ScreenRegistry::screenName(top()), screen);
        // The fund page gets its id inside the FundInfo model in passDic, so the row's empty
        // passDic is not compared. The user page is matched on the whole passDic, with the id in
        // passValue.
        if (screen == "StockAndFundsDetail2ViewController") {
            QCOMPARE(HandOverModel::field(top()->passDic().value("FundInfo"), "fundCode"), content);
        } else {
            QCOMPARE(top()->passDic(), passDic);
            QCOMPARE(HandOverModel::field(top()->passValue(), "user_id"), content);
        }
        QCOMPARE(eventCount("viewMessageFromNotification"), events + 1);
    }

    void messagePushOpensTheFeedPage() {
        PushCenter::shared()->deliver({{"relate_type", 1}, {"relate_content", "30&01"}}, State::Background);
        auto *page = qobject_cast<WebViewController *>(selectedStack()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->builder(), QStringLiteral("message"));
        // Both values are percent-encoded: "30&01" becomes 30%2601 and "a&b" becomes a%26b. Left
        // raw, the & would end the parameter and the page would ask for feed 30. The request check
        // below compares the decoded id.
        QCOMPARE(page->reqUrlStr(),
                 m_server->webBasePath() + "//dynamic/index?feedId=30%2601&userId=1001&userAuthStr=a%26b&src=ios");
        WAIT_COMPARE(page->title(), QStringLiteral("动态详情"));
        // A page of the test before may still have asked for its own feed after this test began.
        QVERIFY(wasSent(m_server->requestsFor("dynamic/index"), {{"feedId", "30&01"}}));
    }

    // One payload has an unknown type and the other has none. Both leave the root alone on the
    // stack, yet each adds one event, hence the 2.
    void unknownTypeOpensNothingButIsReported() {
        const int events = eventCount("viewMessageFromNotification");
        for (const QVariantMap &payload : {QVariantMap{{"relate_type", 7}}, QVariantMap{{"relate_content", "1"}}})
            PushCenter::shared()->deliver(payload, State::Background);
        QCOMPARE(selectedStack()->viewControllers().size(), 1);
        QCOMPARE(eventCount("viewMessageFromNotification"), events + 2);
    }

    void pushOnScreenAsksFirst_data() {
        QTest::addColumn<int>("state");
        // The state travels as an int, which needs no metatype declaration, and is cast back in
        // the test.
        QTest::newRow("active") << int(State::Active);
        QTest::newRow("inactive") << int(State::Inactive);
    }
    void pushOnScreenAsksFirst() {
        QFETCH(int, state);
        PushCenter::shared()->deliver({{"relate_type", 2}, {"relate_content", "000001"}}, State(state));
        QCOMPARE(selectedStack()->viewControllers().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->title(), QStringLiteral("消息提醒"));
        QCOMPARE(alert->message(), QStringLiteral("您有一条新消息是否查看?"));
        QCOMPARE(alert->buttonTitles(), QStringList({"取消", "确定"}));
        // Button 0 declines: the stack keeps just its root, and the alert closes, so the two
        // pushes that follow leave two alerts and not three.
        alert->clickButtonAtIndex(0);
        QCOMPARE(selectedStack()->viewControllers().size(), 1);

        // A second push while the question is open replaces what either answer opens.
        PushCenter::shared()->deliver({{"relate_type", 2}, {"relate_content", "000002"}}, State(state));
        PushCenter::shared()->deliver({{"relate_type", 3}, {"relate_content", "2001"}}, State(state));
        QCOMPARE(AlertView::visibleAlerts().size(), 2);
        // Accepting one of the two alerts opens the user page of the later push, not fund 000002:
        // the pending payload is held once, not per alert.
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        QCOMPARE(ScreenRegistry::screenName(top()), QStringLiteral("AttentionUserViewController"));
        QVERIFY(!m_delegate.isLaunchedByNotification());
    }

private:
    // Declared before the delegate and so destroyed after it: the server outlasts the delegate.
    std::unique_ptr<TestServer> m_server;
    AppDelegate m_delegate;
};

// A Q_OBJECT class defined in a source file needs its generated moc code included in that file,
// after the class.
ORBELUNE_TEST_MAIN(tst_PushRouting)
#include "tst_pushrouting.moc"
