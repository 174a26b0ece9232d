/*
 * Tests the screen that sets a trade password and binds a bank card, with a fixture server behind
 * it. The screen gets an AuthorModel, asks for a verification code as soon as it opens, and sends
 * the binding when three six-digit fields are filled and confirmed. Most tests open it with
 * present(), which shows it in a stack of its own and counts its reports; one pushes it onto the
 * main stack. Results are read from the recorded requests, the toasts, the shared User and the
 * server's own data. Tests of the countdown create a ManualClock before the screen, so that
 * seconds pass only when advanced.
 */
#include "TradingTesting.h"

#include "account/realname/AuthorInfoCell.h"
#include "account/realname/AuthorInfoViewController.h"
#include "account/realname/AuthorModel.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReloadedWidgets.h"
#include "trading/bind/SetDealPwdViewController.h"

#include <QLineEdit>

class TestSetDealPwd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() {
        m_fixture->reset();
        m_fixture->signIn("13800138001");
        // The shared User outlives a single test. With the identity number cleared, a value found
        // later must come from the binding, and an empty one proves that nothing was bound.
        User::shareInstance()->id_card.clear();
    }
    void cleanup() { m_fixture->close(); }

    void codeIsRequestedAtOnceAndCountsDown();
    void failedCodeRequestRestoresTheButton();
    void codeAskedAgainByKeyboardTakesTheFocus();
    void fieldsTakeSixDigits();
    void localChecksSendNothing_data();
    void localChecksSendNothing();
    void bindingAuthenticatesAndReportsOnce();
    void returnInAFieldBindsAsDoneDoes();
    void noCardIsBoundToNoBank();
    void pushedFlowReturnsToItsStep();
    void reloadsMakeNoNewSectionViews();

private:
    // The form's model with a bank of the world's list, or with a bank the world does not have.
    static QVariant author(const QString &bankId = "101") {
        AuthorModel model;
        model.name = "苏明远";
        model.cardId = "440301199203154321";
        model.phone = "13900139000";
        model.bank.bank_id = bankId;
        model.bank.bank_name = "澄岚银行";
        model.cardno = "6222020000123456789";
        return QVariant::fromValue(model);
    }
    // The screen presented in its own stack, as the real-name form's "下一步" leaves it.
    SetDealPwdViewController *present(int *reports, const QString &bankId = "101") {
        auto *screen = new SetDealPwdViewController;
        screen->setPassValue(author(bankId));
        screen->setDismissProcess([reports](int status) {
            QCOMPARE(status, 0);
            ++*reports;
        });
        auto *form = new FullScreenViewController;
        auto *stack = new NavigationController(form);
        // The form lies at the bottom of the presented stack with the screen on top, so finishing
        // has to dismiss the whole stack and not just go back one page.
        m_fixture->home->presentViewController(stack, false);
        stack->pushViewController(screen, false);
        return screen;
    }
    // Types into the fields without clearing them, so a second call would add to the first.
    // Nothing is confirmed here; callers click the button or press Return.
    static void fill(SetDealPwdViewController *screen, const QString &code, const QString &password,
                     const QString &confirm) {
        QTest::keyClicks(screen->keyCodeTF(), code);
        QTest::keyClicks(screen->passwordRF(), password);
        QTest::keyClicks(screen->passwordTF(), confirm);
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestSetDealPwd::codeIsRequestedAtOnceAndCountsDown() {
    ManualClock clock;
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    // Nothing has been clicked yet: opening the screen is what sends this request.
    WAIT_COMPARE(m_fixture->requests("account/PrepareBandCard").size(), 1);
    const DevServer::Request prepare = m_fixture->requests("account/PrepareBandCard").first();
    QCOMPARE(prepare.method, QString("POST"));
    QCOMPARE(prepare.params.value("username"), QString("苏明远"));
    QCOMPARE(prepare.params.value("paymentType"), QString("101"));
    QCOMPARE(prepare.params.value("paymentNo"), QString("6222020000123456789"));
    QCOMPARE(prepare.params.value("id_number"), QString("440301199203154321"));
    QCOMPARE(prepare.params.value("user_mobile"), QString("13900139000"));
    WAIT_VERIFY(Toast::history().contains("已成功发送验证码"));
    QCOMPARE(screen->navigationItem()->title(), QString("设置交易密码"));

    // The count starts at 60. One second gives 59, another 59 seconds give 0, and only the second
    // after that brings the button back, so the wait is 61 seconds in all.
    clock.advance(1000);
    QCOMPARE(screen->getKeyCodeButton()->text(), QString("59秒后重发"));
    QVERIFY(!screen->getKeyCodeButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "set-deal-password");
    clock.advance(59000);
    QCOMPARE(screen->getKeyCodeButton()->text(), QString("0秒后重发"));
    clock.advance(1000);
    QCOMPARE(screen->getKeyCodeButton()->text(), QString("获取验证码"));
    QVERIFY(screen->getKeyCodeButton()->isEnabled());
    // The end of the countdown only enables the button again. It must not ask for another code by
    // itself.
    QCOMPARE(m_fixture->requests("account/PrepareBandCard").size(), 1);
}

// Asked again from the keyboard, the code takes the focus from its button, which goes grey.
void TestSetDealPwd::codeAskedAgainByKeyboardTakesTheFocus() {
    ManualClock clock;
    m_fixture->window->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks below depend on this.
    QVERIFY(windowActive(m_fixture->window.get()));
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    WAIT_VERIFY(Toast::history().contains("已成功发送验证码"));
    // Sixty seconds to reach 0 and one more to enable the button, as in the countdown test.
    clock.advance(61000);
    QVERIFY(screen->getKeyCodeButton()->isEnabled());
    QTest::mouseClick(screen->keyCodeTF(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen->getKeyCodeButton());
    // Space presses the focused button. The focus is checked at once, then again after a second
    // when the button is disabled, to see that it does not wander on to another field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), screen->keyCodeTF());
    clock.advance(1000);
    QVERIFY(!screen->getKeyCodeButton()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), screen->keyCodeTF());
}

void TestSetDealPwd::failedCodeRequestRestoresTheButton() {
    ManualClock clock;
    // Has to be in place before present(), which sends the request straight away.
    m_fixture->server->script("account/PrepareBandCard", TradingFixture::reply("201", {}, "银行预留手机号不符"));
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    // Lets a second pass before the refusal is awaited. The failure must then reset the button's
    // text and state at once, without the rest of the minute being waited out.
    clock.advance(1000);
    WAIT_VERIFY(Toast::history().contains("银行预留手机号不符"));
    QCOMPARE(screen->getKeyCodeButton()->text(), QString("获取验证码"));
    QVERIFY(screen->getKeyCodeButton()->isEnabled());
    screen->getKeyCodeButton()->click();
    // The first request was the automatic one, so the click makes two.
    WAIT_COMPARE(m_fixture->requests("account/PrepareBandCard").size(), 2);
}

void TestSetDealPwd::fieldsTakeSixDigits() {
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    // The code is one digit short while both passwords are complete, which is enough to keep the
    // button off.
    fill(screen, "24681", "135790", "135790");
    QVERIFY(!screen->regBtn()->isEnabled());
    // Of the two keys only the 0 fits: 24681 becomes 246810 and the 7 is dropped.
    QTest::keyClicks(screen->keyCodeTF(), "07");
    QCOMPARE(screen->keyCodeTF()->text(), QString("246810"));
    QVERIFY(screen->regBtn()->isEnabled());
    QTest::keyClicks(screen->passwordRF(), "1");
    QCOMPARE(screen->passwordRF()->text(), QString("135790"));
    QCOMPARE(screen->passwordRF()->echoMode(), QLineEdit::Password);
    // The button follows the fields in both directions, so a deleted digit turns it off again.
    QTest::keyClick(screen->keyCodeTF(), Qt::Key_Backspace);
    QVERIFY(!screen->regBtn()->isEnabled());
}

void TestSetDealPwd::localChecksSendNothing_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("toast");
    QTest::newRow("different entries") << "135790"
                                       << "135791"
                                       << "两次输入的密码不一致";
}

void TestSetDealPwd::localChecksSendNothing() {
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, toast);
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    fill(screen, "246810", password, confirm);
    // All fields have six digits, so the button is enabled and the click reaches the comparison of
    // the two passwords. The toast is checked without waiting, as no server is involved.
    screen->regBtn()->click();
    QVERIFY(Toast::history().contains(toast));
    QVERIFY(m_fixture->requests("account/BandCard").isEmpty());
}

void TestSetDealPwd::bindingAuthenticatesAndReportsOnce() {
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    fill(screen, "246810", "246802", "246802");
    screen->regBtn()->click();
    // The second click comes before the reply to the first. It must neither send another binding
    // nor report twice.
    screen->regBtn()->click();
    WAIT_COMPARE(reports, 1);
    QCOMPARE(m_fixture->requests("account/BandCard").size(), 1);
    const DevServer::Request bind = m_fixture->requests("account/BandCard").first();
    QCOMPARE(bind.method, QString("POST"));
    QCOMPARE(bind.params.value("verifyCode"), QString("246810"));
    QCOMPARE(bind.params.value("trade_password"), QString("246802"));
    QCOMPARE(User::shareInstance()->id_card, QString("440301199203154321"));
    QVERIFY(!m_fixture->home->presentedViewController());
    QVERIFY(Toast::history().contains("实名认证成功"));
    const QByteArray archive = Utils::getNSDataForKey("mobileSessionData");
    // The archive may hold text as UTF-8 or as UTF-16, so both forms are searched. The 18
    // characters of the number take 36 bytes in UTF-16, and the six of the password below take 12.
    QVERIFY(archive.contains(QString("440301199203154321").toUtf8()) ||
            archive.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(u"440301199203154321"), 36)));
    // The session is saved to the device after binding, and the trade password must appear in it
    // in neither encoding.
    QVERIFY(!archive.contains("246802"));
    QVERIFY(!archive.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(u"246802"), 12)));

    // The server keeps the bank too, so the pages that ask it name the card's bank.
    QCOMPARE(m_fixture->truth("account/userInfo").value("bank_name").toString(), QString("澄岚银行"));
    QCOMPARE(m_fixture->truth("money/GetWithdrawData").value("payment_name").toString(), QString("澄岚银行"));

    // The details page right after shows what was just bound.
    auto *details = new AuthorInfoViewController;
    m_fixture->nav->pushViewController(details, false);
    QCOMPARE(details->nameCell()->valueLabel()->text(), QString("苏明远"));
    QCOMPARE(details->cardCell()->bankNameLabel()->text(), QString("澄岚银行"));
    QVERIFY(details->cardCell()->bankCardNoLabel()->text().endsWith("6789"));
}

void TestSetDealPwd::returnInAFieldBindsAsDoneDoes() {
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    fill(screen, "246810", "246802", "246802");
    // Return in the last field takes the place of the button and must lead to the same single
    // request and report.
    QTest::keyClick(screen->passwordTF(), Qt::Key_Return);
    WAIT_COMPARE(reports, 1);
    QCOMPARE(m_fixture->requests("account/BandCard").size(), 1);
}

// A bank the server does not know binds no card: the code is not sent, and the binding is refused with the form's
// own words.
void TestSetDealPwd::noCardIsBoundToNoBank() {
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports, "999");
    // The first of two equal toasts, from the automatic code request. Waiting for it here lets the
    // count of 2 below stand for the refused binding.
    WAIT_VERIFY(Toast::history().contains("请选择银行"));
    fill(screen, "246810", "246802", "246802");
    screen->regBtn()->click();
    WAIT_COMPARE(m_fixture->requests("account/BandCard").size(), 1);
    WAIT_COMPARE(Toast::history().count("请选择银行"), 2);
    QCOMPARE(reports, 0);
    QVERIFY(User::shareInstance()->id_card.isEmpty());
    // Looks at the server's data as well as the local User, so a card stored in spite of the
    // refusal would be noticed.
    QVERIFY(m_fixture->truth("account/userInfo").value("id_number").toString().isEmpty());
    QVERIFY(m_fixture->truth("account/userInfo").value("bank_name").toString().isEmpty());
}

void TestSetDealPwd::pushedFlowReturnsToItsStep() {
    auto *form = new FullScreenViewController;
    m_fixture->nav->pushViewController(form, false);
    auto *screen = new SetDealPwdViewController;
    screen->setPassValue(author());
    m_fixture->nav->pushViewController(screen, false);
    fill(screen, "246810", "246802", "246802");
    screen->regBtn()->click();
    // No dismiss callback is set in this flow. The screen must go back past the form to the page
    // where the stack began, not merely to the one before it.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_fixture->home));
}

void TestSetDealPwd::reloadsMakeNoNewSectionViews() {
    int reports = 0;
    SetDealPwdViewController *screen = present(&reports);
    // Reloading must use the existing section views again. A growing count would mean new ones are
    // left behind at each reload.
    QCOMPARE(widgetsAddedByReloads(screen), 0);
}

ORBELUNE_TEST_MAIN(TestSetDealPwd)
#include "tst_setdealpwd.moc"
