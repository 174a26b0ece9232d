/*
 * Drives the registration form in its three modes, regist, findpwd and find: asking for a code,
 * the checks before sending, signing up, and setting a new password. A sign-up sends the
 * registration, then signs in with the same phone and password, then shows suggestions, and the
 * opener gets its report once those are closed. The form is shown both ways, presented and pushed,
 * since the way back differs. Tests of the countdown put a ManualClock in place before they open
 * the form and move the seconds themselves.
 */
#include "AccountTesting.h"

#include "account/common/AccountField.h"
#include "account/common/SmsCountdown.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "account/regist/RegistCommitViewController.h"
#include "account/regist/registFooterView.h"
#include "platform/Button.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SentRequests.h"

class TestSignUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AccountScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void signUpWithCodeSignsIn();
    void signUpFromSignInEndsTheSignIn();
    void pushedSignUpReturnsToOpener();
    void formChecks_data();
    void formChecks();
    void wrongCodeLeavesUserSignedOut();
    void resetPasswordThenSignIn();
    void findModeShowsAgreement();
    void countdownTicksAndRestores();
    void countdownEndsWithItsScreen();
    void getCodeByKeyboardHandsTheFocusToTheCode();

private:
    RegistCommitViewController *open(const QString &builder, bool presented) {
        FullScreenViewController *screen = m_fixture->create("RegistCommitViewController");
        // The mode is set before the form is shown, as its title, its button and the agreement
        // line depend on it.
        screen->setBuilder(builder);
        // A presented form gets a navigation stack of its own, while a pushed one joins the
        // opener's stack.
        if (presented)
            m_fixture->nav->presentViewController(new NavigationController(screen), false);
        else
            m_fixture->nav->pushViewController(screen, false);
        return qobject_cast<RegistCommitViewController *>(screen);
    }
    // Does not ask for a code. An empty string types nothing, so that field stays empty.
    static void fill(RegistCommitViewController *form, const QString &phone, const QString &code,
                     const QString &password) {
        QTest::keyClicks(form->nickNameTF(), phone);
        QTest::keyClicks(form->keyCodeTF(), code);
        QTest::keyClicks(form->passwordTF(), password);
    }

    std::unique_ptr<AccountScreenFixture> m_fixture;
};

void TestSignUp::signUpWithCodeSignsIn() {
    RegistCommitViewController *form = open("regist", true);
    QTest::keyClicks(form->nickNameTF(), "13912340001");
    form->getKeyCodeButton()->click();
    WAIT_COMPARE(Toast::history(), QStringList{"已成功发送验证码"});
    QCOMPARE(m_fixture->requests("account/GetCodeForRegister").first().method, QString("POST"));
    // The code is typed after the button was clicked and not before, because asking for a code
    // empties the code field.
    QTest::keyClicks(form->keyCodeTF(), DevAccounts::DevelopmentSmsCode);
    QTest::keyClicks(form->passwordTF(), "newpass88");
    renderToPng(m_fixture->window.get(), "signup");
    form->footerView()->regBtn()->click();

    // Signed in at once, then the first-sign-in suggestions.
    WAIT_COMPARE(AccountScreenFixture::screenName(m_fixture->presented()), QString("RecommendAttentionViewController"));
    // Two requests are expected: the registration, and after it an ordinary sign-in with the phone
    // and password just registered.
    const DevServer::Request registered = m_fixture->requests("account/register").first();
    QCOMPARE(registered.method, QString("POST"));
    QCOMPARE(registered.params.value("pwd"), QString("newpass88"));
    const DevServer::Request signedIn = m_fixture->requests("account/login").first();
    QCOMPARE(signedIn.method, QString("POST"));
    QCOMPARE(ownFields(signedIn), (QMap<QString, QString>{{"user_mobile", "13912340001"}, {"pwd", "newpass88"}}));
    QVERIFY(MobileSession::shareInstance()->isLogin());
    QCOMPARE(User::shareInstance()->phone, QString("13912340001"));
    QCOMPARE(User::shareInstance()->is_first, QString("1"));
    QVERIFY(User::shareInstance()->passwod.isEmpty());
    QVERIFY(!AccountScreenFixture::settingsFileHolds("newpass88"));
    // The user is signed in, but the suggestions are still up, and the opener is not told before
    // they are closed.
    QVERIFY(m_fixture->reports.isEmpty());

    auto *suggestions = qobject_cast<FullScreenViewController *>(m_fixture->presented());
    suggestions->leftbtn()->click();
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    QCOMPARE(m_fixture->reports, QList<int>{0});
}

void TestSignUp::signUpFromSignInEndsTheSignIn() {
    auto *login = qobject_cast<LoginViewController *>(m_fixture->present("LoginViewController"));
    login->footerView()->regbtn()->click();
    // The form now lies over the sign-in, and presented() gives the topmost of the two.
    auto *form = qobject_cast<RegistCommitViewController *>(m_fixture->presented());
    QVERIFY(form);
    QCOMPARE(form->builder(), QString("regist"));
    QTest::keyClicks(form->nickNameTF(), "13912340002");
    form->getKeyCodeButton()->click();
    WAIT_VERIFY(answered(*m_fixture->server, "account/GetCodeForRegister"));
    QTest::keyClicks(form->keyCodeTF(), DevAccounts::DevelopmentSmsCode);
    QTest::keyClicks(form->passwordTF(), "newpass99");
    form->footerView()->regBtn()->click();
    WAIT_COMPARE(AccountScreenFixture::screenName(m_fixture->presented()), QString("RecommendAttentionViewController"));
    qobject_cast<FullScreenViewController *>(m_fixture->presented())->leftbtn()->click();
    // Closing the suggestions takes the sign-in beneath them away as well, and the two screens
    // together make one report.
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    QCOMPARE(m_fixture->reports, QList<int>{0});
    QVERIFY(!AccountScreenFixture::settingsFileHolds("newpass99"));
}

void TestSignUp::pushedSignUpReturnsToOpener() {
    RegistCommitViewController *form = open("regist", false);
    QTest::keyClicks(form->nickNameTF(), "13912340006");
    form->getKeyCodeButton()->click();
    WAIT_VERIFY(answered(*m_fixture->server, "account/GetCodeForRegister"));
    QTest::keyClicks(form->keyCodeTF(), DevAccounts::DevelopmentSmsCode);
    QTest::keyClicks(form->passwordTF(), "newpass66");
    form->footerView()->regBtn()->click();
    WAIT_COMPARE(AccountScreenFixture::screenName(m_fixture->top()), QString("RecommendAttentionViewController"));
    qobject_cast<FullScreenViewController *>(m_fixture->top())->leftbtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    // A pushed form has no sheet to close, so the sign of its end is the opener's screen back on
    // top.
    WAIT_COMPARE(m_fixture->top(), m_fixture->home);
    QVERIFY(MobileSession::shareInstance()->isLogin());
}

void TestSignUp::formChecks_data() {
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("toast");
    // Each row spoils one thing and leaves the rest acceptable, so the toast tells which check
    // spoke. The code "1" passes because only an empty code is refused here.
    QTest::newRow("ten digits") << "1391234000"
                                << "1"
                                << "abcdef"
                                << "请输入正确的手机号";
    // Eleven digits, so the length is right and the 6 in second place is what gets the number
    // refused.
    QTest::newRow("second digit 6") << "16912340000"
                                    << "1"
                                    << "abcdef"
                                    << "请输入正确的手机号";
    QTest::newRow("no code") << "13912340000"
                             << ""
                             << "abcdef"
                             << "请输入验证码";
    // Seven characters lie within 6 to 18, so it is the blank that is refused, though the toast
    // speaks of the length.
    QTest::newRow("blank in password") << "13912340000"
                                       << "1"
                                       << "abc def"
                                       << "密码长度应为6-18个字符";
}

void TestSignUp::formChecks() {
    QFETCH(QString, phone);
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, toast);
    RegistCommitViewController *form = open("regist", false);
    fill(form, phone, code, password);
    form->footerView()->regBtn()->click();
    // Compared without a wait: the checks run within the click itself and stop at the first that
    // fails, so there is a single toast.
    QCOMPARE(Toast::history(), QStringList{toast});
    QVERIFY(m_fixture->requests("account/register").isEmpty());
}

void TestSignUp::wrongCodeLeavesUserSignedOut() {
    RegistCommitViewController *form = open("regist", false);
    QTest::keyClicks(form->nickNameTF(), "13912340003");
    form->getKeyCodeButton()->click();
    WAIT_VERIFY(answered(*m_fixture->server, "account/GetCodeForRegister"));
    QTest::keyClicks(form->keyCodeTF(), "000000");
    QTest::keyClicks(form->passwordTF(), "newpass77");
    form->footerView()->regBtn()->click();
    // The toast about the code being sent may be in the history too, so it is searched and not
    // compared as a whole.
    WAIT_VERIFY(Toast::history().contains("验证码错误"));
    QVERIFY(!MobileSession::shareInstance()->isLogin());
    // The sign-in that follows a registration must not be sent when the registration was refused.
    QVERIFY(m_fixture->requests("account/login").isEmpty());
    QCOMPARE(m_fixture->top(), form);
    QCOMPARE(form->getKeyCodeButton()->text(), QString("获取验证码"));
}

void TestSignUp::resetPasswordThenSignIn() {
    auto *login = qobject_cast<LoginViewController *>(m_fixture->present("LoginViewController"));
    login->footerView()->forgetButton()->click();
    auto *form = qobject_cast<RegistCommitViewController *>(m_fixture->presented());
    QVERIFY(form);
    QCOMPARE(form->builder(), QString("findpwd"));
    QCOMPARE(form->footerView()->regBtn()->text(), QString("完成"));
    // In this mode the agreement line is hidden; in the find mode it is shown.
    QVERIFY(form->footerView()->proLabel()->isHidden());
    QTest::keyClicks(form->nickNameTF(), "13800138001");
    form->getKeyCodeButton()->click();
    WAIT_VERIFY(answered(*m_fixture->server, "account/GetCodeForForget"));
    QTest::keyClicks(form->keyCodeTF(), DevAccounts::DevelopmentSmsCode);
    QTest::keyClicks(form->passwordTF(), "fresh2026");
    renderToPng(m_fixture->window.get(), "reset-password");
    form->footerView()->regBtn()->click();
    // Setting a new password does not sign the user in: the form goes and the sign-in is on top
    // again.
    WAIT_COMPARE(m_fixture->presented(), login);
    QVERIFY(Toast::history().contains("新密码设置成功"));
    QCOMPARE(m_fixture->requests("account/forgetPwd").first().params.value("new_pwd"), QString("fresh2026"));

    // Signing in with the new password shows that the server took it, which the toast alone would
    // not.
    QTest::keyClicks(login->PhoneInput(), "13800138001");
    QTest::keyClicks(login->PasswordInput(), "fresh2026");
    login->footerView()->loginBtn()->click();
    WAIT_COMPARE(m_fixture->reports, QList<int>{0});
    QCOMPARE(User::shareInstance()->userId, QString("20002"));
}

// find and findpwd are two modes: this one shows the agreement line and its button says 提交, where
// the other hides the line and says 完成.
void TestSignUp::findModeShowsAgreement() {
    RegistCommitViewController *form = open("find", false);
    QCOMPARE(form->navigationItem()->title(), QString("找回密码"));
    QVERIFY(!form->footerView()->proLabel()->isHidden());
    QCOMPARE(form->footerView()->regBtn()->text(), QString("提交"));
}

void TestSignUp::countdownTicksAndRestores() {
    // Stands before the form is made, so the countdown runs on it and no real second has to pass.
    ManualClock clock;
    RegistCommitViewController *form = open("regist", false);
    Button *getCode = form->getKeyCodeButton();
    QTest::keyClicks(form->nickNameTF(), "13912340004");
    // A leftover code, typed so that there is something for the click to empty.
    QTest::keyClicks(form->keyCodeTF(), "99");
    getCode->click();
    QCOMPARE(form->keyCodeTF()->text(), QString());
    clock.advance(1000);
    // The count starts at 60, so the first second shows 59.
    QCOMPARE(getCode->text(), QString("再次获取(59)"));
    QVERIFY(!getCode->isEnabled());
    // After 60 seconds in all the button still reads 0; it takes one more to bring its own text
    // back.
    clock.advance(59000);
    QCOMPARE(getCode->text(), QString("再次获取(0)"));
    clock.advance(1000);
    QCOMPARE(getCode->text(), QString("获取验证码"));
    QVERIFY(getCode->isEnabled());

    // A failure restores the button at once.
    m_fixture->server->script("account/GetCodeForRegister", DevServer::Reply::failure("110", "发送过于频繁"));
    getCode->click();
    // The count starts with the click and does not wait for the reply: three seconds on it shows
    // 57, as the refusal has not been handled yet.
    clock.advance(3000);
    QCOMPARE(getCode->text(), QString("再次获取(57)"));
    // The wait runs the event loop, so the refusal is handled here; the button comes back although
    // 57 seconds were left.
    WAIT_VERIFY(Toast::history().contains("发送过于频繁"));
    QCOMPARE(getCode->text(), QString("获取验证码"));
    QVERIFY(getCode->isEnabled());
    QVERIFY(!form->countdown()->isRunning());
}

void TestSignUp::countdownEndsWithItsScreen() {
    ManualClock clock;
    RegistCommitViewController *form = open("regist", false);
    QTest::keyClicks(form->nickNameTF(), "13912340005");
    form->getKeyCodeButton()->click();
    clock.advance(2000);
    // A QPointer turns null when its object is destroyed, so it can be asked about the countdown
    // after the form has gone.
    QPointer<SmsCountdown> countdown = form->countdown();
    QVERIFY(countdown->isRunning());
    m_fixture->nav->popViewController(false);
    // The form need not be destroyed within the pop itself, so its end is waited for.
    WAIT_VERIFY(!countdown);
    clock.advance(5000);
    // A timer that outlived the form would still be pending on the clock, or would have fired into
    // a destroyed countdown during the advance above.
    QCOMPARE(clock.pendingTimers(), 0);
}

// Pressed from the keyboard, 获取验证码 hands the focus on to the code field, the user's next step, which keeps it as
// the button goes grey.
void TestSignUp::getCodeByKeyboardHandsTheFocusToTheCode() {
    // With the clock in hand the button goes grey when the test says so, and the focus can be
    // looked at before and after.
    ManualClock clock;
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    RegistCommitViewController *form = open("regist", false);
    QTest::mouseClick(form->nickNameTF(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "13912340006");
    // The field's clear button is a stop of its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The clear button is a child of the phone field, so it is recognised by its parent.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), form->nickNameTF());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->keyCodeTF());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->getKeyCodeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The focus has moved on with the key press itself, before the first tick of the countdown.
    QCOMPARE(QApplication::focusWidget(), form->keyCodeTF());
    clock.advance(1000);
    QVERIFY(!form->getKeyCodeButton()->isEnabled());
    // Qt takes the focus from a widget that is disabled and may give it to another, so the move
    // must come before the button goes grey.
    QCOMPARE(QApplication::focusWidget(), form->keyCodeTF());
    // Typed into whatever has the focus, as a user would, so the digits show that the code field
    // really takes the keys.
    QTest::keyClicks(QApplication::focusWidget(), "246810");
    QCOMPARE(form->keyCodeTF()->text(), QString("246810"));
}

ORBELUNE_TEST_MAIN(TestSignUp)
#include "tst_signup.moc"
