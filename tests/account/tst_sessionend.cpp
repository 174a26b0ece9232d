/*
 * Checks that a user reply still on its way when its session ends changes nothing, and that the
 * next user takes over no value of the previous one. The server's route for the user details runs
 * on the server's thread and blocks on a condition variable while m_holding is set, so a test can
 * end the session between the request and its reply. Both tests open the personal centre with the
 * reply held, end the session in their own way, let the reply go and then compare the user, the
 * cache and, after a sign-out, the archive and the screen.
 */
#include "AccountTesting.h"

#include "account/centre/UserCenterUnloginHeaderView.h"
#include "account/centre/UserCenterViewController.h"
#include "account/common/AccountField.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "account/profile/UserCenterTwoStyleCell.h"
#include "core/toolbox/Utils.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/HttpClient.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

#include <QDirIterator>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

const QString UserInfoPath = QStringLiteral("account/userInfo");
// The route picks its reply by this id: 20001 gets PreviousDetails, another id gets the next
// user's nickname and phone.
const QString PreviousId = QStringLiteral("20001");
const QString NextPhone = QStringLiteral("13800138001");

// The previous user's details, as the server and the session know them.
const QJsonObject PreviousDetails{{"nickname", "甲用户"},          {"id_number", "330106199001011234"},
                                  {"card_no", "6222020000001234"}, {"user_name", "甲"},
                                  {"bank_name", "澄岚银行"},       {"user_mobile", "13800138000"},
                                  {"assets", "25800.50"},          {"risk_level", "3"}};

} // namespace

// A session ends by signing out or by someone else signing in; a reply of the ended session that comes late must
// change nothing, and the next user starts with nothing of the previous one.
class tst_SessionEnd : public QObject {
    Q_OBJECT

    // The previous user, signed in with a full profile, on the personal centre whose user reply is held.
    UserCenterViewController *openCentreWithTheReplyHeld() {
        // The hold comes before the push below, since showing the centre asks for the user reply,
        // which could otherwise be answered before the session ends.
        hold(true);
        m_fixture->signInSeeded(PreviousId);
        User *user = User::shareInstance();
        user->nick = PreviousDetails.value("nickname").toString();
        user->id_card = PreviousDetails.value("id_number").toString();
        user->bank_card = PreviousDetails.value("card_no").toString();
        user->um_account_name = PreviousDetails.value("user_name").toString();
        user->bank_name = PreviousDetails.value("bank_name").toString();
        user->phone = PreviousDetails.value("user_mobile").toString();
        MobileSession::shareInstance()->save();
        auto *centre = new UserCenterViewController;
        m_fixture->nav->pushViewController(centre, false);
        // QVERIFY cannot be used in a function that returns a pointer, as it leaves with a bare
        // return. qFail records the failure and the helper still returns the centre.
        if (!waitUntil([this] { return !m_fixture->requests(UserInfoPath).isEmpty(); }))
            QTest::qFail("the user reply was not asked for", __FILE__, __LINE__);
        return centre;
    }

    // Goes the user's way, by the sign-out row and the second button of the alert it raises. The
    // alert must be up as soon as the row is selected, since first() needs a list that is not
    // empty.
    static void signOut(UserCenterViewController *centre) {
        centre->contentTableView()->selectRow({3, 0});
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
    }

    // Lets the held reply go and waits until every user reply asked for has ended on this side, answered or not.
    // Counted here, not on the server, which may also see a late request of the test before.
    void releaseTheReply() {
        // The hold is lifted first: while the route still blocks, the count of pending replies
        // could not fall to zero.
        hold(false);
        WAIT_COMPARE(pendingReplies(UserInfoPath), 0);
    }

    void signInTheNextUser() {
        // This reply carries no identity number, bank card or phone, so one of the previous user's
        // found afterwards was left over and not sent anew.
        m_fixture->server->script(
            "account/login",
            DevServer::Reply::success(QJsonObject{
                {"user_id", "20002"}, {"userAuthStr", "next-auth"}, {"nickname", "乙用户"}, {"risk_level", "0"}}));
        auto *login = qobject_cast<LoginViewController *>(m_fixture->present("LoginViewController"));
        // keyClicks adds to what a field already holds, so a number put there beforehand would
        // spoil the typed one.
        login->PhoneInput()->clear();
        QTest::keyClicks(login->PhoneInput(), NextPhone);
        QTest::keyClicks(login->PasswordInput(), "abc12345");
        login->footerView()->loginBtn()->click();
        WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    }

    // The flag changes under the mutex, so a route that has just tested it and is about to sleep
    // cannot miss the change. More than one reply may be held, hence notify_all.
    void hold(bool holding) {
        {
            std::lock_guard lock(m_holdMutex);
            m_holding = holding;
        }
        m_released.notify_all();
    }

    // Drops the host and the query, so a reply is found whatever its parameters were. The paths
    // start with a slash, which UserInfoPath lacks.
    static QStringList cachedPaths() {
        QStringList paths;
        for (const QUrl &address : HttpClient::shared()->cachedAddresses())
            paths.append(address.path());
        return paths;
    }

    // A reply the previous user's session left in the cache.
    QUrl cacheSomething() {
        const QUrl url(QStringLiteral("http://%1/account/earlier").arg(m_fixture->server->apiHost()));
        m_fixture->server->script("account/earlier", DevServer::Reply::json(R"({"code":"100"})"));
        QObject context;
        bool answered = false;
        HttpClient::shared()->get(
            url, &context, [](const QByteArray &, bool) { return HttpClient::Read(); },
            [&answered](const QVariant &, bool) { answered = true; }, [](const QString &) {});
        // Being answered is not enough: a reply that never entered the cache would let the later
        // check for its absence pass without proof.
        if (!waitUntil([&answered] { return answered; }) || !HttpClient::shared()->isCached(url))
            QTest::qFail("the reply was not cached", __FILE__, __LINE__);
        return url;
    }

    // The field names are left out on purpose, so a previous value is found even if it turns up
    // under another field.
    static QStringList userValues() {
        QStringList values;
        const QVariantMap fields = User::shareInstance()->encode();
        for (const QVariant &value : fields)
            values.append(value.toString());
        return values;
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<AccountScreenFixture>();
        m_fixture->server->route(UserInfoPath, [this](const DevServer::Request &request) {
            std::unique_lock lock(m_holdMutex);
            // The limit of twenty seconds keeps a reply that is never let go from blocking the
            // server for good. After it the reply is sent although the hold still stands.
            m_released.wait_for(lock, std::chrono::seconds(20), [this] { return !m_holding; });
            // The request decides, not the session of the moment: a late reply to 20001 brings the
            // previous details even when 20002 has signed in meanwhile.
            if (request.params.value("userId") == PreviousId)
                return DevServer::Reply::success(PreviousDetails);
            return DevServer::Reply::success(QJsonObject{{"nickname", "乙用户"}, {"user_mobile", NextPhone}});
        });
    }
    void init() {
        m_fixture->reset();
        HttpClient::shared()->clearCache();
    }
    void cleanup() {
        // A failed check leaves its test early with the reply still held. Letting go here frees
        // the route before the fixture closes.
        hold(false);
        m_fixture->close();
    }

    void lateUserReplyAfterSignOutChangesNothing() {
        UserCenterViewController *centre = openCentreWithTheReplyHeld();
        signOut(centre);
        QVERIFY(!MobileSession::shareInstance()->isLogin());
        // Both snapshots are taken after the sign-out and before the reply is let go, so a
        // difference found below comes from what happened in between.
        const QVariantMap user = User::shareInstance()->encode();
        const QByteArray archive = Utils::getNSDataForKey(MobileSession::ArchiveKey);

        releaseTheReply();
        QCOMPARE(User::shareInstance()->encode(), user);
        QCOMPARE(Utils::getNSDataForKey(MobileSession::ArchiveKey), archive);
        QVERIFY(!AccountScreenFixture::settingsFileHolds(PreviousDetails.value("id_number").toString()));
        QVERIFY(!cachedPaths().contains("/" + UserInfoPath));
        // The cast gives null for another kind of header, so this also tells that the centre still
        // shows its signed-out head.
        QVERIFY(qobject_cast<UserCenterUnloginHeaderView *>(centre->headView()));
        QVERIFY(!centre->isRiskTest());
        auto *riskRow = qobject_cast<UserCenterTwoStyleCell *>(centre->contentTableView()->cellForRow({0, 0}));
        QCOMPARE(riskRow->TipLabel()->text(), QStringLiteral("未进行风险测评"));
    }

    void nextUserHoldsNothingOfThePrevious_data() {
        QTest::addColumn<bool>("signedOutFirst");
        QTest::newRow("after signing out") << true;
        QTest::newRow("over the previous user's details") << false;
    }

    void nextUserHoldsNothingOfThePrevious() {
        QFETCH(bool, signedOutFirst);
        QStringList previous;
        for (const QJsonValue &value : PreviousDetails)
            previous.append(value.toString());
        UserCenterViewController *centre = openCentreWithTheReplyHeld();
        // The credential is not among PreviousDetails and exists once the seeded sign-in is done,
        // so it is added here.
        previous.append(User::shareInstance()->userAuthStr);
        const QUrl cached = cacheSomething();
        if (signedOutFirst) {
            signOut(centre);
            releaseTheReply();
        } else {
            // As a sign-in left half-way does: signed out, the previous user still in the session.
            MobileSession::shareInstance()->setIsLogin(false);
        }
        // Without a sign-out the old reply is still held during this sign-in and is let go
        // afterwards, so it meets a session that already belongs to 20002.
        signInTheNextUser();
        if (!signedOutFirst)
            releaseTheReply();

        const User *user = User::shareInstance();
        QCOMPARE(user->userId, QStringLiteral("20002"));
        QCOMPARE(user->phone, NextPhone);
        QVERIFY(user->id_card.isEmpty());
        QVERIFY(user->bank_card.isEmpty());
        // Empty values pass. A risk level of "3" left behind would fail, for instance, since the
        // next user's is "0"; the message names the value found.
        for (const QString &value : userValues())
            QVERIFY2(value.isEmpty() || !previous.contains(value), qPrintable(value));
        QVERIFY(!HttpClient::shared()->isCached(cached));
    }

private:
    std::unique_ptr<AccountScreenFixture> m_fixture;
    // Held user replies wait on the server's thread until let go.
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    // Written by the test and read by the route on the server's thread, so both touch it with
    // m_holdMutex locked.
    bool m_holding = false;
};

ORBELUNE_TEST_MAIN(tst_SessionEnd)
#include "tst_sessionend.moc"
