/*
 * Drives the user centre page against the fixture's test server and checks what it shows and where
 * its rows lead, both signed out and signed in. Tests that need a user from the start go through
 * one helper that seeds the session, pushes the page and waits for the user's phone; the others
 * push the page bare. Sheets the centre presents are not filled in: their completion callback is
 * run with a chosen status, after the test has put the shared user in the state it wants. One
 * fixture serves the whole class and is reset between tests.
 */
#include "CentreTesting.h"

#include "account/centre/UserCenterHeaderView.h"
#include "account/centre/UserCenterUnloginHeaderView.h"
#include "account/centre/UserCenterViewController.h"
#include "account/profile/UserCenterTwoStyleCell.h"
#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"

#include <QJsonObject>
#include <QLabel>

class tst_UserCenter : public QObject {
    Q_OBJECT

    // The centre signed in as `userId`, once its first user reply has been handled.
    UserCenterViewController *openSignedIn(const QString &userId = QStringLiteral("20001"),
                                           const QJsonObject &reply = {}) {
        // The reply is scripted before the page is pushed, so that the page's first request
        // already meets it. An empty object leaves the server's own answer in place. Scripted
        // replies in this class all carry user_mobile, because the helper waits for the phone to
        // be filled.
        if (!reply.isEmpty())
            m_fixture->server->script(AccountApi::UserInfoPath, DevServer::Reply::success(reply));
        m_fixture->signInSeeded(userId);
        auto *centre = m_fixture->push(new UserCenterViewController);
        // The phone is the sign that the reply has arrived. If it stays empty until the wait gives
        // up, the caller gets null instead of the centre.
        return waitUntil([] { return !User::shareInstance()->phone.isEmpty(); }) ? centre : nullptr;
    }

    // Gives null when the cell is of another class, so it suits only rows drawn as two-style
    // cells, such as the risk row: {0, 0} signed out, {1, 0} signed in.
    static UserCenterTwoStyleCell *row(UserCenterViewController *centre, int section, int row) {
        return qobject_cast<UserCenterTwoStyleCell *>(centre->contentTableView()->cellForRow({section, row}));
    }

    // Answers the sign-in or sign-up sheet the centre presented with `status`.
    void finishPresented(int status) {
        auto *sheet = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        QVERIFY(sheet);
        // The callback is copied into the closure before the dismissal starts, so it can run at
        // the end of it without asking the sheet for anything. The status is handed on unchanged:
        // the tests use 0 for a completed sheet and 2 for one that leaves the user signed out.
        sheet->dismissViewController(false, [process = sheet->dismissProcess(), status] { process(status); });
    }

private Q_SLOTS:
    // The fixture is built once for the class. Each test starts from reset() and ends with
    // close(), so no test may count on pages or requests left by the one before.
    void initTestCase() { m_fixture = std::make_unique<CentreFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void signedOutOffersSignInOverTwoSections() {
        auto *centre = m_fixture->push(new UserCenterViewController);
        QCOMPARE(centre->numberOfSections(centre->contentTableView()), 2);
        QVERIFY(qobject_cast<UserCenterUnloginHeaderView *>(centre->headView()));
        QVERIFY(centre->rightBtn()->isHidden());
        QCOMPARE(row(centre, 0, 0)->TipLabel()->text(), QStringLiteral("未进行风险测评"));
        renderToPng(m_fixture->window.get(), "user_centre_signed_out");
        // Both rows of the first section lead to sign-in while nobody is signed in. The sheet has
        // to be gone before the next round, or the second selection would be checked against the
        // first round's sheet.
        for (int item : {0, 1}) {
            centre->contentTableView()->selectRow({0, item});
            WAIT_COMPARE(CentreFixture::screenName(m_fixture->presented()), QStringLiteral("LoginViewController"));
            finishPresented(2);
            WAIT_VERIFY(!m_fixture->presented());
        }
        // Neither drawing the page nor two abandoned sign-ins may ask the server for user data.
        QVERIFY(m_fixture->requests(AccountApi::UserInfoPath).isEmpty());
        // Feedback is open to a signed-out user: it is pushed on the stack directly, with no
        // sign-in sheet in between.
        centre->contentTableView()->selectRow({1, 1});
        QCOMPARE(CentreFixture::screenName(m_fixture->top()), QStringLiteral("FeedbackViewController"));
    }

    void signedInShowsTheUserOverFourSections() {
        UserCenterViewController *centre = openSignedIn();
        QVERIFY(centre);
        auto *header = qobject_cast<UserCenterHeaderView *>(centre->headView());
        // The phone alone was awaited by the helper, so the header's text gets a wait of its own
        // before the plain comparisons that follow.
        WAIT_COMPARE(header->nameLable()->text(), QStringLiteral("澄岚投资者"));
        // The total the real account's own page is sent.
        const QJsonObject assets =
            m_fixture->signedInResult(QStringLiteral("userAssets/getUserAssets"))["assets"].toObject();
        // The expected amount is taken from the seeded assets reply and passed through the
        // formatter, so a change of the seeded figure needs no change here.
        QCOMPARE(header->amountLabel()->text(), Utils::toFormatPriceString(assets["countAmount"].toString()));
        QCOMPARE(User::shareInstance()->bank_name, QStringLiteral("澄岚银行"));
        QCOMPARE(centre->numberOfSections(centre->contentTableView()), 4);
        QVERIFY(centre->isRiskTest());
        // With a risk level known the tip is empty. The risk row now sits at {1, 0}, as the
        // signed-in page has other rows in section 0.
        QCOMPARE(row(centre, 1, 0)->TipLabel()->text(), QString());
        renderToPng(m_fixture->window.get(), "user_centre_signed_in");
        // Reloading must reuse or replace what is there: a count above 0 would mean that widgets
        // pile up with each reload.
        QCOMPARE(widgetsAddedByReloads(centre), 0);
    }

    void nameFallsBackToThePhoneAndUnreadShowsTheDots() {
        // The unread count is set before the page exists, so the dots are checked on a page that
        // opens with messages waiting.
        User::shareInstance()->msgCnt = QStringLiteral("2");
        // This reply holds a phone and no name, which is what makes the header fall back to the
        // phone.
        UserCenterViewController *centre = openSignedIn(QStringLiteral("20001"), {{"user_mobile", "13800138000"}});
        auto *header = qobject_cast<UserCenterHeaderView *>(centre->headView());
        WAIT_COMPARE(header->nameLable()->text(), QStringLiteral("13800138000"));
        QVERIFY(!centre->notifImageTop()->isHidden());
        QVERIFY(centre->notifImage());
        QCOMPARE(centre->notifImage()->geometry(), QRect(60, 0, 6, 6));
    }

    // Each row gives the identity number and level the server sends, then the tip, the page on top
    // after the risk row is selected, and the toast. For "level 2" the tip is empty and the result
    // page opens; for "id of 1" the number "3" counts as no real name, so the centre itself stays
    // on top and a toast explains why.
    void riskRowFollowsTheLevelAndTheRealName_data() {
        QTest::addColumn<QString>("idNumber");
        QTest::addColumn<QString>("riskLevel");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no level") << "330106199001011234"
                                  << "0"
                                  << "未进行风险测评"
                                  << "RiskTestViewController"
                                  << "";
        QTest::newRow("level 2") << "330106199001011234"
                                 << "2"
                                 << ""
                                 << "RiskTestResultViewController"
                                 << "";
        QTest::newRow("id of 1") << "3"
                                 << "0"
                                 << "未进行风险测评"
                                 << "UserCenterViewController"
                                 << "请您先实名认证再进行测评";
    }

    void riskRowFollowsTheLevelAndTheRealName() {
        QFETCH(QString, idNumber);
        QFETCH(QString, riskLevel);
        QFETCH(QString, tip);
        QFETCH(QString, opened);
        QFETCH(QString, toast);
        UserCenterViewController *centre =
            openSignedIn(QStringLiteral("20001"),
                         {{"user_mobile", "13800138000"}, {"id_number", idNumber}, {"risk_level", riskLevel}});
        // The tip is awaited before the row is selected, because the selection acts on the level
        // and identity number that the reply brings.
        WAIT_COMPARE(row(centre, 1, 0)->TipLabel()->text(), tip);
        centre->contentTableView()->selectRow({1, 0});
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->top()), opened);
        // The whole toast history is compared, so an unexpected toast fails the rows that expect
        // none.
        QCOMPARE(Toast::history(), toast.isEmpty() ? QStringList() : QStringList{toast});
        // The level is asked for on the way to the result page only: one request for level "2",
        // none for the two rows with "0".
        QCOMPARE(m_fixture->requests(AssetsApi::RiskLevelPath).size(), riskLevel == "2" ? 1 : 0);
    }

    // Signed in, row {0, 1} is the real-name row, while signed out the same position asks for
    // sign-in. An identity number of one character is treated as not yet verified, so the form
    // opens at its first step.
    void realNameRowOpensTheFormForAOneCharacterId() {
        UserCenterViewController *centre =
            openSignedIn(QStringLiteral("20002"), {{"user_mobile", "13800138001"}, {"id_number", "3"}});
        WAIT_COMPARE(User::shareInstance()->id_card, QStringLiteral("3"));
        centre->contentTableView()->selectRow({0, 1});
        QCOMPARE(CentreFixture::screenName(m_fixture->top()), QStringLiteral("AuthMeViewController"));
        QCOMPARE(m_fixture->top()->property("authorStyle").toString(), QStringLiteral("step1"));
    }

    // The two rows sit on either side of the limit: 5 characters still lead to WeChat sign-up, 6
    // are enough to stay on the centre.
    void signInFromTheHeaderSendsAShortIdToWeChatSignUp_data() {
        QTest::addColumn<QString>("idNumber");
        QTest::addColumn<QString>("next");
        QTest::newRow("5 characters") << "12345"
                                      << "WxRegistViewController";
        QTest::newRow("6 characters") << "123456"
                                      << "UserCenterViewController";
    }

    void signInFromTheHeaderSendsAShortIdToWeChatSignUp() {
        QFETCH(QString, idNumber);
        QFETCH(QString, next);
        auto *centre = m_fixture->push(new UserCenterViewController);
        static_cast<UserCenterUnloginHeaderView *>(centre->headView())->LoginButton()->click();
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->presented()), QStringLiteral("LoginViewController"));
        m_fixture->signInSeeded(QStringLiteral("20001"));
        // Written after the seeding and before the sheet reports 0, so that this is the number the
        // centre finds when it decides where to go next.
        User::shareInstance()->id_card = idNumber;
        finishPresented(0);
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->top()), next);
        if (next == QLatin1String("WxRegistViewController"))
            QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->builder(), QStringLiteral("step1"));
    }

    // WeChat sign-up, pushed after a sign-in whose identity is short, is left by its 返回, Esc or Alt+Left alike:
    // the user is signed out and the centre shows signed out again.
    void weChatSignUpPushedFromTheCentreCanBeLeft_data() {
        // A key of 0 means that no key is pressed and the page's left button is clicked instead.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("返回") << 0 << Qt::KeyboardModifiers();
        QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void weChatSignUpPushedFromTheCentreCanBeLeft() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // Key events go to the application's focus widget, and there is none unless a window is
        // active, so activation is checked before anything else.
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
        auto *centre = m_fixture->push(new UserCenterViewController);
        QTest::mouseClick(static_cast<UserCenterUnloginHeaderView *>(centre->headView())->LoginButton(),
                          Qt::LeftButton);
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->presented()), QStringLiteral("LoginViewController"));
        m_fixture->signInSeeded(QStringLiteral("20001"));
        User::shareInstance()->id_card = QStringLiteral("12345");
        finishPresented(0);
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->top()), QStringLiteral("WxRegistViewController"));
        auto *signUp = qobject_cast<FullScreenViewController *>(m_fixture->top());
        // Focus must have moved into the sign-up page first; a key sent earlier would reach a
        // widget of the page below.
        WAIT_VERIFY(signUp->isAncestorOf(QApplication::focusWidget()));
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        else
            QTest::mouseClick(signUp->leftbtn(), Qt::LeftButton);
        // Compared by pointer: leaving must uncover the same centre that was pushed, not a new
        // one. That same page must then have swapped its header for the signed-out one.
        WAIT_COMPARE(m_fixture->top(), centre);
        QVERIFY(!MobileSession::shareInstance()->isLogin());
        QVERIFY(User::shareInstance()->userId.isEmpty());
        QVERIFY(qobject_cast<UserCenterUnloginHeaderView *>(centre->headView()));
    }

    // Sign-up finished with status 0 raises an alert instead of opening a page at once; its button
    // at index 1 leads on to the real-name form.
    void signUpFromTheHeaderOffersRealName() {
        auto *centre = m_fixture->push(new UserCenterViewController);
        static_cast<UserCenterUnloginHeaderView *>(centre->headView())->RegistButton()->click();
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->presented()), QStringLiteral("RegistCommitViewController"));
        QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->presented())->builder(), QStringLiteral("regist"));
        finishPresented(0);
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->title(), QStringLiteral("注册成功!"));
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        QCOMPARE(CentreFixture::screenName(m_fixture->top()), QStringLiteral("AuthMeViewController"));
    }

    void signOutLeavesNothingOfTheUserAndRedrawsSignedOut() {
        UserCenterViewController *centre = openSignedIn();
        WAIT_VERIFY(centre->isRiskTest());
        // The alert is answered twice. Button 0 must leave the session untouched, and only then
        // does a second selection with button 1 sign the user out.
        centre->contentTableView()->selectRow({3, 0});
        QCOMPARE(AlertView::visibleAlerts().first()->message(), QStringLiteral("确定退出当前账号吗?"));
        AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
        QVERIFY(MobileSession::shareInstance()->isLogin());
        centre->contentTableView()->selectRow({3, 0});
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        QVERIFY(!MobileSession::shareInstance()->isLogin());
        const User *user = User::shareInstance();
        QVERIFY(user->userId.isEmpty() && user->userAuthStr.isEmpty() && user->phone.isEmpty() &&
                user->id_card.isEmpty() && user->bank_card.isEmpty());
        // An empty user in memory says nothing about what was kept, so the stored archive is
        // searched too, for the seeded user's id and phone.
        const QByteArray archive = Utils::getNSDataForKey(MobileSession::ArchiveKey);
        QVERIFY(!archive.contains("20001"));
        QVERIFY(!archive.contains("13800138000"));
        QCOMPARE(centre->numberOfSections(centre->contentTableView()), 2);
        QVERIFY(qobject_cast<UserCenterUnloginHeaderView *>(centre->headView()));
        QCOMPARE(row(centre, 0, 0)->TipLabel()->text(), QStringLiteral("未进行风险测评"));
    }

private:
    std::unique_ptr<CentreFixture> m_fixture;
};

// The test class is declared in a .cpp file, so its moc output is included here; without it the
// Q_OBJECT class would not link.
ORBELUNE_TEST_MAIN(tst_UserCenter)
#include "tst_usercenter.moc"
