/*
 * Drives the sign-in screen against the test server, by password and by WeChat, and checks what is
 * sent, what the session then holds and what the opener is told. A test shows the screen through
 * the fixture, types and clicks as a user does, and waits on the event loop for the outcome. The
 * outcome lands in the fixture's reports: 0 after a sign-in, 2 after a cancel, nothing while the
 * sign-in is still open. WeChat tests must hand SocialKit a credential before they click its
 * button, because init takes the last one away.
 */
#include "AccountTesting.h"

#include "account/common/AccountField.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "account/wechat/WxRegistViewController.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/PasswordGuesses.h"
#include "platform/Button.h"
#include "platform/SocialKit.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

class TestSignIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AccountScreenFixture>(); }
    void init() {
        m_fixture->reset();
        // SocialKit is shared by the whole process, so a credential left by one test would make
        // the next one look as if the WeChat app were there.
        SocialKit::shared()->setWeChatCredential(std::nullopt);
    }
    void cleanup() { m_fixture->close(); }

    void signInWithPassword();
    void wrongPasswordStaysSignedOut();
    void aWaitAfterWrongPasswordsIsSaid();
    void closingReportsCancelled_data();
    void closingReportsCancelled();
    void theSheetLandsOnThePhoneField();
    void weChatWithoutItsAppSaysSo();
    void fieldCapsAndButton();
    void pushedSignInReturnsToOpener();
    void weChatWithBoundNumberSignsIn();
    void weChatWithoutNumberSignsUpInTwoSteps();
    void backingOutOfWeChatSignUpSignsOut();
    void weChatNicknameKeepsSixteenCharacters();
    void versionReplyChangesNothing();

private:
    // The WeChat authorisation hands the app its credential for the user, as the WeChat app does.
    static DevWeChat::Credential agree(const DevWeChat::Credential &credential) {
        // Must run before the WeChat button is clicked. The credential is handed back so that a
        // test can compare its token and open id with what was sent.
        SocialKit::shared()->setWeChatCredential(SocialKit::WeChatCredential{credential.token, credential.openId});
        return credential;
    }
    LoginViewController *presentLogin() {
        auto *login = qobject_cast<LoginViewController *>(m_fixture->present("LoginViewController"));
        Q_ASSERT(login);
        return login;
    }
    // Key events are used and not setText, so the fields' caps and the button's state react as
    // they do to a user. The text is added to what the fields already hold.
    static void type(LoginViewController *login, const QString &phone, const QString &password) {
        QTest::keyClicks(login->PhoneInput(), phone);
        QTest::keyClicks(login->PasswordInput(), password);
    }

    std::unique_ptr<AccountScreenFixture> m_fixture;
};

void TestSignIn::signInWithPassword() {
    LoginViewController *login = presentLogin();
    Button *signIn = login->footerView()->loginBtn();
    // The button starts disabled and comes on once both the phone and the password are filled in.
    QVERIFY(!signIn->isEnabled());
    type(login, "13800138000", "abc12345");
    QVERIFY(signIn->isEnabled());
    renderToPng(m_fixture->window.get(), "signin");

    signIn->click();
    // Comparing the whole list also shows that the outcome was reported once. The sheet may still
    // be closing at that moment, so its end has a wait of its own.
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    // first() needs a request in the list, which the wait for the report above makes sure of.
    const DevServer::Request sent = m_fixture->requests("account/login").first();
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(sent.params.value("pwd"), QString("abc12345"));

    const User *user = User::shareInstance();
    QVERIFY(MobileSession::shareInstance()->isLogin());
    QCOMPARE(user->userId, QString("20001"));
    QCOMPARE(user->nick, QString("澄岚投资者"));
    QCOMPARE(user->id_card, QString("3301061990*******11234"));
    QCOMPARE(user->risk_level, QString("3"));
    // The password was sent to the server, but it stays neither in the user nor, as checked below,
    // in the settings file, though the session itself is stored.
    QVERIFY(user->passwod.isEmpty());
    QVERIFY(AccountScreenFixture::archiveStored());
    QVERIFY(!AccountScreenFixture::settingsFileHolds("abc12345"));
}

void TestSignIn::wrongPasswordStaysSignedOut() {
    LoginViewController *login = presentLogin();
    type(login, "13800138000", "wrong999");
    login->footerView()->loginBtn()->click();
    // The whole history is compared, so a second toast for the same failure would fail here.
    WAIT_COMPARE(Toast::history(), QStringList{"手机号或密码错误"});
    QVERIFY(!MobileSession::shareInstance()->isLogin());
    QCOMPARE(m_fixture->presented(), login);
    // A refused password is not an outcome: the sheet stays up, and the opener hears nothing until
    // the user signs in or closes it.
    QVERIFY(m_fixture->reports.isEmpty());
    QVERIFY(!AccountScreenFixture::settingsFileHolds("wrong999"));

    // The failed reply frees the button for a second try.
    login->PasswordInput()->setText("abc12345");
    login->footerView()->loginBtn()->click();
    // The phone stayed in its field, so a new password was enough. A single 0 in the list shows
    // that the first try reported nothing.
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
}

// Wrong passwords from this machine came before: the server's wait is said as it says it, and once the wait is over
// by the world's clock the same tap signs in.
void TestSignIn::aWaitAfterWrongPasswordsIsSaid() {
    for (int i = 0; i < PasswordGuesses::FromSource; ++i)
        m_fixture->server->answer({"POST",
                                   "account/login",
                                   {{"user_mobile", "13800138000"}, {"pwd", "wrong999"}},
                                   {},
                                   QStringLiteral("127.0.0.1")});
    LoginViewController *login = presentLogin();
    type(login, "13800138000", "abc12345");
    login->footerView()->loginBtn()->click();
    // The password typed is the right one, so the refusal comes from the guesses made before and
    // not from this try.
    WAIT_COMPARE(Toast::history(), QStringList{"密码错误次数过多，请1分钟后再试"});
    QVERIFY(!MobileSession::shareInstance()->isLogin());
    QCOMPARE(m_fixture->presented(), login);

    // Moving the world's clock ends the wait without the test sitting through it. The fields keep
    // their text, so a second click is enough.
    m_fixture->server->world().advance(PasswordGuesses::FirstWait);
    login->footerView()->loginBtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
}

// 关闭, and Esc or Alt+Left as they do what it does, end the sign-in unsigned.
void TestSignIn::closingReportsCancelled_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // A key of 0 stands for no key: the test then clicks the close button instead.
    QTest::newRow("关闭") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
}

void TestSignIn::closingReportsCancelled() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Without an active window there is no focus widget, and the key click below would have
    // nothing to go to.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    LoginViewController *login = presentLogin();
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    else
        QTest::mouseClick(login->closeButton(), Qt::LeftButton);
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    // A cancel is reported as 2 and once, whichever of the three ways was taken.
    QCOMPARE(m_fixture->reports, QList<int>{2});
    QVERIFY(m_fixture->requests("account/login").isEmpty());
}

// The sheet slides in from below and lands on its phone field, under its close button: the number is the first step.
void TestSignIn::theSheetLandsOnThePhoneField() {
    // Focus is what is tested here, and a window that is not active gives none to its widgets.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    auto *login = qobject_cast<LoginViewController *>(m_fixture->create("LoginViewController"));
    // Presented with the animation on, so the focus may settle only after the slide; that is why
    // the next line waits for it.
    m_fixture->nav->presentViewController(new NavigationController(login), true);
    WAIT_COMPARE(QApplication::focusWidget(), login->PhoneInput());
    // Typed into whatever has the focus and not into the phone field by name, so the digits arrive
    // there only if the focus is right.
    QTest::keyClicks(QApplication::focusWidget(), "13800138000");
    QCOMPARE(login->PhoneInput()->text(), QString("13800138000"));
    // The phone's clear is met the same both ways: it stays while there is a phone to clear, in the password too.
    const auto heard = [] { return QApplication::focusWidget()->accessibleName(); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(heard(), QString("清除"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), login->PasswordInput());
    // Going back from the password must meet 清除 again. A clear button shown just while the phone
    // field has the focus would be skipped here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(heard(), QString("清除"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), login->PhoneInput());
}

// Without the WeChat app, 微信登录 says so.
void TestSignIn::weChatWithoutItsAppSaysSo() {
    LoginViewController *login = presentLogin();
    // No credential was set since init, and SocialKit takes that as the app not being installed.
    QTest::mouseClick(login->footerView()->wxBtn(), Qt::LeftButton);
    WAIT_COMPARE(Toast::history(), QStringList{"微信登录失败:未安装客户端"});
    QCOMPARE(m_fixture->presented(), login);
    // The sign-in ends on this side: without a credential there is nothing to send to the server.
    QVERIFY(m_fixture->requests("account/loginWx").isEmpty());
}

void TestSignIn::fieldCapsAndButton() {
    LoginViewController *login = presentLogin();
    AccountField *phone = login->PhoneInput();
    // Twelve digits are typed and eleven kept: the last 1 of 138001380001 is dropped.
    QTest::keyClicks(phone, "138001380001");
    QCOMPARE(phone->text(), QString("13800138000"));
    // One backspace must leave ten digits. Had the dropped digit been kept out of sight, the field
    // would still show eleven.
    QTest::keyClick(phone, Qt::Key_Backspace);
    QCOMPARE(phone->text(), QString("1380013800"));
    // Makes the phone whole again, so that from here on the password alone decides whether the
    // button is enabled.
    QTest::keyClick(phone, Qt::Key_0);

    AccountField *password = login->PasswordInput();
    // Five characters are one too few; the sixth, typed below, enables the button.
    QTest::keyClicks(password, "abcde");
    QVERIFY(!login->footerView()->loginBtn()->isEnabled());
    QTest::keyClick(password, Qt::Key_F);
    QVERIFY(login->footerView()->loginBtn()->isEnabled());
    // The field holds what the login-password rule allows, no more.
    QTest::keyClicks(password, "ghijklmnopqrstu");
    // Six characters and fifteen more make 21, of which the field keeps the first 18.
    QCOMPARE(password->text().size(), 18);
    QTest::keyClick(password, Qt::Key_Backspace);
    QCOMPARE(password->text().size(), 17);
}

void TestSignIn::pushedSignInReturnsToOpener() {
    // Pushed onto the opener's stack and not presented over it, so the way back is a pop, and the
    // check below looks at the top screen.
    auto *login = qobject_cast<LoginViewController *>(m_fixture->push("LoginViewController"));
    type(login, "13800138000", "abc12345");
    login->footerView()->loginBtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    WAIT_COMPARE(m_fixture->top(), m_fixture->home);
}

void TestSignIn::weChatWithBoundNumberSignsIn() {
    // Takes the open id of a user the server already knows by phone, so WeChat alone is enough to
    // sign in.
    const QString openId =
        DevAccounts(m_fixture->server->world()).byPhone("13800138000")->user.value("openId").toString();
    const DevWeChat::Credential credential = agree(DevWeChat::authorise(openId));
    LoginViewController *login = presentLogin();
    login->footerView()->wxBtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    const DevServer::Request sent = m_fixture->requests("account/loginWx").first();
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(sent.params.value("access_token"), credential.token);
    QCOMPARE(sent.params.value("open_id"), openId);
    QVERIFY(MobileSession::shareInstance()->isLogin());
    // No phone was typed on this screen: the session's number comes from the account the open id
    // belongs to.
    QCOMPARE(User::shareInstance()->phone, QString("13800138000"));
    QCOMPARE(User::shareInstance()->openId, openId);
}

void TestSignIn::weChatWithoutNumberSignsUpInTwoSteps() {
    const DevWeChat::Credential newcomer = agree(DevWeChat::authoriseNewUser());
    LoginViewController *login = presentLogin();
    login->footerView()->wxBtn()->click();
    WAIT_VERIFY(login->presentedViewController());
    // The server has handed out a user and a credential by now, but the session does not count as
    // signed in until a number is bound.
    QVERIFY(!MobileSession::shareInstance()->isLogin());
    auto *stack = qobject_cast<NavigationController *>(login->presentedViewController());
    QCOMPARE(AccountScreenFixture::screenName(stack->topViewController()), QString("WxRegistViewController"));
    // Kept from before the binding, to be compared with the credential the session holds at the
    // end.
    const QString weChatCredential = User::shareInstance()->userAuthStr;
    auto *stepOne = qobject_cast<WxRegistViewController *>(stack->topViewController());
    // The nickname comes filled in, so the password is all that step one still lacks before its
    // button is enabled.
    QCOMPARE(stepOne->nickNameTF()->text(), QString("微信用户"));
    QCOMPARE(stepOne->nickNameTF()->placeholderText(), QString("请输入昵称"));
    QCOMPARE(stepOne->keyCodeTF()->placeholderText(), QString("请输入6-16字符,区分大小写"));
    QVERIFY(!stepOne->nextButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "wechat-signup-step1-empty");
    QTest::keyClicks(stepOne->keyCodeTF(), "wxpass66");
    QVERIFY(stepOne->nextButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "wechat-signup-step1");
    stepOne->nextButton()->click();

    // Step two is the same class pushed onto the same stack, with its two fields used anew:
    // nickNameTF takes the phone and keyCodeTF the code.
    WAIT_COMPARE(stack->viewControllers().size(), 2);
    auto *stepTwo = qobject_cast<WxRegistViewController *>(stack->topViewController());
    QCOMPARE(stepTwo->nickNameTF()->placeholderText(), QString("请输入手机号"));
    QCOMPARE(stepTwo->keyCodeTF()->placeholderText(), QString("请输入验证码"));
    QVERIFY(!stepTwo->nextButton()->isEnabled());
    QTest::keyClicks(stepTwo->nickNameTF(), "13955550001");
    stepTwo->getKeyCodeButton()->click();
    // Waits until the server has answered the request for a code, so that the code is not used
    // before it was asked for.
    WAIT_VERIFY(answered(*m_fixture->server, "account/GetCodeForRegister"));
    QTest::keyClicks(stepTwo->keyCodeTF(), DevAccounts::DevelopmentSmsCode);
    QVERIFY(stepTwo->nextButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "wechat-signup-step2");
    stepTwo->nextButton()->click();

    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    // The password and the nickname were typed in step one but are sent here, so they must survive
    // the move to step two.
    const DevServer::Request bound = m_fixture->requests("account/WxRegisterStep3").first();
    QCOMPARE(bound.method, QString("POST"));
    QCOMPARE(bound.params.value("pwd"), QString("wxpass66"));
    QCOMPARE(bound.params.value("nickname"), QString("微信用户"));
    QVERIFY(MobileSession::shareInstance()->isLogin());
    QCOMPARE(User::shareInstance()->is_first, QString("1"));
    QVERIFY(!AccountScreenFixture::settingsFileHolds("wxpass66"));
    // Binding the number retired the WeChat sign-in's credential: the session goes on with the one handed out.
    const User *user = User::shareInstance();
    QVERIFY(user->userAuthStr != weChatCredential);
    DevAccounts accounts(m_fixture->server->world());
    // Asks the server's own accounts, since a new credential in the session does not prove that
    // the server stopped taking the old one.
    QVERIFY(accounts.authorised(user->userId, user->userAuthStr));
    QVERIFY(!accounts.authorised(user->userId, weChatCredential));

    // The number is bound: the next WeChat sign-in needs no sign-up.
    m_fixture->reports.clear();
    // The reports were emptied just before, so the 0 awaited below belongs to the second sign-in
    // and not to the first.
    AccountScreenFixture::signOut();
    agree(DevWeChat::authorise(newcomer.openId));
    LoginViewController *again = presentLogin();
    again->footerView()->wxBtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    QCOMPARE(User::shareInstance()->phone, QString("13955550001"));
}

void TestSignIn::backingOutOfWeChatSignUpSignsOut() {
    agree(DevWeChat::authoriseNewUser());
    // A phone from elsewhere is put into the user, to show that backing out empties the whole user
    // and not just what WeChat brought.
    User::shareInstance()->phone = "13700000000";
    LoginViewController *login = presentLogin();
    login->footerView()->wxBtn()->click();
    WAIT_VERIFY(login->presentedViewController());
    auto *stack = qobject_cast<NavigationController *>(login->presentedViewController());
    auto *stepOne = qobject_cast<WxRegistViewController *>(stack->topViewController());
    // The user id is there before backing out; without this the check for an empty one below would
    // prove nothing.
    QVERIFY(!User::shareInstance()->userId.isEmpty());
    stepOne->leftbtn()->click();
    WAIT_VERIFY(!login->presentedViewController());
    QCOMPARE(m_fixture->presented(), login);
    // Backing out of the sign-up returns to the sign-in, which is still open, so there is nothing
    // to report yet.
    QVERIFY(m_fixture->reports.isEmpty());
    QVERIFY(!MobileSession::shareInstance()->isLogin());
    QVERIFY(User::shareInstance()->userId.isEmpty());
    QCOMPARE(User::shareInstance()->phone, QString());
}

void TestSignIn::weChatNicknameKeepsSixteenCharacters() {
    agree(DevWeChat::authoriseNewUser());
    LoginViewController *login = presentLogin();
    login->footerView()->wxBtn()->click();
    WAIT_VERIFY(login->presentedViewController());
    auto *stack = qobject_cast<NavigationController *>(login->presentedViewController());
    auto *stepOne = qobject_cast<WxRegistViewController *>(stack->topViewController());
    // The field comes filled with the WeChat nickname, which would count towards the sixteen
    // characters typed below.
    stepOne->nickNameTF()->clear();
    Toast::clearHistory();
    // The letters a to p are exactly sixteen and bring no toast. The seventeenth, q, is refused
    // and said.
    QTest::keyClicks(stepOne->nickNameTF(), "abcdefghijklmnop");
    QVERIFY(Toast::history().isEmpty());
    QTest::keyClick(stepOne->nickNameTF(), Qt::Key_Q);
    QCOMPARE(stepOne->nickNameTF()->text(), QString("abcdefghijklmnop"));
    QCOMPARE(Toast::history(), QStringList{"输入昵称不可超过16个字符"});

    // Step one's password follows the one login-password rule.
    QTest::keyClicks(stepOne->keyCodeTF(), "abc de");
    stepOne->nextButton()->click();
    // The history still holds the nickname toast, so it is searched and not compared as a whole.
    QVERIFY(Toast::history().contains("密码长度应为6-18个字符"));
    QVERIFY(m_fixture->requests("account/WxRegisterStep2").isEmpty());
}

void TestSignIn::versionReplyChangesNothing() {
    // Forgets a check that was already done, so that presenting the sign-in starts a new one.
    UpdateCheck::reset();
    LoginViewController *login = presentLogin();
    // The check may be over before this line looks, so either sign of it will do; the next line
    // then waits for its end.
    WAIT_VERIFY(UpdateCheck::isDone() || !m_fixture->requests("version/getVersion").isEmpty());
    WAIT_VERIFY(UpdateCheck::isDone());
    resetPromptsAndToasts();
    QCOMPARE(m_fixture->presented(), login);
    QVERIFY(m_fixture->reports.isEmpty());
    QVERIFY(!MobileSession::shareInstance()->isLogin());
}

ORBELUNE_TEST_MAIN(TestSignIn)
#include "tst_signin.moc"
