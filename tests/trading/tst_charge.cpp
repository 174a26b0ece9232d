/*
 * Drives the charge screen in its two modes, "charge" for paying in and "withdraw" for paying out,
 * against a development server that logs requests and can be scripted. The usual path is to open
 * the screen through openLoaded(), type an amount, confirm, enter the password in the sheet, then
 * check toasts, logged requests and the screen on top. The fixture is built once and shared by the
 * tests, so its reset before every run keeps request counts and the balance independent of test
 * order. Replies have to be scripted before the screen is pushed, because opening it already asks
 * for the data.
 */
#include "TradingTesting.h"

#include "core/screens/NetworkErrorView.h"
#include "platform/ProgressHUD.h"
#include "platform/TableView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/models/AmountRecordInfo.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

class TestCharge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    // Qt Test calls init() and cleanup() around every data row, not just around every test
    // function, so each row begins with a reset fixture.
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void confirmFollowsTheRules_data();
    void confirmFollowsTheRules();
    void topUpChecksBeforeTheLimitCall_data();
    void topUpChecksBeforeTheLimitCall();
    void refusedLimitShowsItsMessage();
    void aLimitThatFailedSaysSoUntilTheRetryBringsIt();
    void topUpOpensTheRecord();
    void withdrawBounds_data();
    void withdrawBounds();
    void withdrawLowersTheBalance();
    void shortPasswordClosesTheSheet_data();
    void shortPasswordClosesTheSheet();

private:
    // Pushes the screen and returns once its first data is on show. The request count is taken
    // before the push, so an earlier visit can't satisfy the wait: with one balance request
    // already logged, it waits for the second to be answered. Withdraw mode skips the test for
    // 50000, as that text belongs to the card limit of a top-up.
    ChargeViewController *openLoaded(const QString &builder) {
        const qsizetype asked = m_fixture->requests("money/GetWithdrawData").size();
        auto *screen = m_fixture->push(new ChargeViewController, {}, builder);
        waitOrFail([&] {
            // Both the balance and the card's limit are in.
            return answered(*m_fixture->server, "money/GetWithdrawData", asked + 1) && !screen->HUD()->isShowing() &&
                   (screen->builder() == "withdraw" || plain(screen->infoLabel()).contains("50000")) &&
                   !plain(screen->ruleLabel()).isEmpty();
        });
        return screen;
    }
    // What a label shows, without the colours of its rich text.
    static QString plain(QLabel *label) { return QTextDocumentFragment::fromHtml(label->text()).toPlainText(); }
    // Clears the field first, since key clicks add to what is there. An empty amount leaves the
    // field blank, which the "top-up empty" row relies on.
    static void typeAmount(ChargeViewController *screen, const QString &amount) {
        screen->moneyTF()->clear();
        QTest::keyClicks(screen->moneyTF(), amount);
    }
    // Needs an enabled confirm button, because click() does nothing on a disabled one. The sheet
    // is waited for because a top-up asks the server about the limit before the password input
    // appears.
    static void confirmWith(ChargeViewController *screen, const QString &password) {
        screen->footerView()->confirmBtn()->click();
        WAIT_VERIFY(screen->sheet()->passwordInputView());
        TradingFixture::type(screen->sheet(), password);
        screen->sheet()->passwordInputView()->fireButton()->click();
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestCharge::confirmFollowsTheRules_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("enabled");
    // Both ends of the top-up range are inclusive: 500 and 50000 enable the button, while 499.99
    // and 50000.01, a cent outside, don't.
    QTest::newRow("top-up minimum") << "charge"
                                    << "500" << true;
    QTest::newRow("top-up card limit") << "charge"
                                       << "50000" << true;
    QTest::newRow("top-up below 500") << "charge"
                                      << "499.99" << false;
    QTest::newRow("top-up above the limit") << "charge"
                                            << "50000.01" << false;
    QTest::newRow("top-up empty") << "charge"
                                  << "" << false;
    // Enabling is looser than submitting. One cent lights the button here, yet withdrawBounds()
    // shows that 0.5 is refused after the password because the minimum is 1 yuan.
    QTest::newRow("withdraw a cent") << "withdraw"
                                     << "0.01" << true;
    // "cash" is the world's balance, "above" a cent more.
    QTest::newRow("withdraw the balance") << "withdraw"
                                          << "cash" << true;
    QTest::newRow("withdraw zero") << "withdraw"
                                   << "0" << false;
    QTest::newRow("withdraw above the balance") << "withdraw"
                                                << "above" << false;
}

void TestCharge::confirmFollowsTheRules() {
    QFETCH(QString, builder);
    QFETCH(QString, amount);
    QFETCH(bool, enabled);
    ChargeViewController *screen = openLoaded(builder);
    // The placeholder words are turned into amounts here and not in the table, because Qt Test
    // runs the _data function before init() has reset the fixture for the first row.
    typeAmount(screen, amount == "cash" ? m_fixture->cash() : amount == "above" ? m_fixture->centAboveCash() : amount);
    QCOMPARE(screen->footerView()->confirmBtn()->isEnabled(), enabled);
}

void TestCharge::topUpChecksBeforeTheLimitCall_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("toast");
    QTest::newRow("below 500") << "499"
                               << "请输入不少于500元的金额";
    QTest::newRow("above the card limit") << "60000"
                                          << "输入金额不能超过最高可支付金额";
}

void TestCharge::topUpChecksBeforeTheLimitCall() {
    QFETCH(QString, amount);
    QFETCH(QString, toast);
    ChargeViewController *screen = openLoaded("charge");
    typeAmount(screen, amount);
    // Calls the handler directly, as these amounts leave the button disabled and a click would
    // never reach the check behind it.
    screen->didClickInView(screen->footerView()->confirmBtn(), screen->footerView());
    QVERIFY(Toast::history().contains(toast));
    // The one request is the one made on opening. A confirm that passes the local checks sends
    // another with the amount, so a count of 2 would mean the check came too late.
    QCOMPARE(m_fixture->requests("Money/GetBankLimit").size(), 1);
    QVERIFY(!screen->sheet()->passwordInputView());
}

void TestCharge::refusedLimitShowsItsMessage() {
    // The refusal still carries a limit of 50000.00, so openLoaded() finds its text and returns.
    // 800 lies within 500 to 50000, which leaves pass "0" as the reason the sheet stays away.
    m_fixture->server->script(
        "Money/GetBankLimit",
        TradingFixture::reply(
            "100", QJsonObject{{"max_per_txn", "50000.00"}, {"pass", "0"}, {"error_msg", "该卡暂不支持转入"}}));
    ChargeViewController *screen = openLoaded("charge");
    QVERIFY(plain(screen->ruleLabel()).contains("该卡暂不支持转入"));
    typeAmount(screen, "800");
    screen->footerView()->confirmBtn()->click();
    WAIT_VERIFY(Toast::history().contains("该卡暂不支持转入"));
    QVERIFY(!screen->sheet()->passwordInputView());
}

// The balance that comes after the card's limit failed leaves the failure on show, and the confirm takes an amount
// once the retry has brought the limit.
void TestCharge::aLimitThatFailedSaysSoUntilTheRetryBringsIt() {
    // openLoaded() is no use here: it waits for the 50000 limit, which this reply withholds. The
    // test waits for the balance alone.
    m_fixture->server->script("Money/GetBankLimit", TradingFixture::reply("101", QJsonValue(), "服务器忙,请稍后再试"));
    const qsizetype asked = m_fixture->requests("money/GetWithdrawData").size();
    auto *screen = m_fixture->push(new ChargeViewController, {}, "charge");
    WAIT_VERIFY(answered(*m_fixture->server, "money/GetWithdrawData", asked + 1) && !screen->HUD()->isShowing());
    QVERIFY(settle());
    NetworkErrorView *error = screen->networkErrorView();
    QVERIFY(error->isVisible());
    QCOMPARE(error->message(), QString("服务器忙,请稍后再试"));

    // The script must go before the retry, or the retry would meet the same failure.
    m_fixture->server->clearScripts();
    error->refreshNetworkBtn()->click();
    // Checked straight after the click, with no wait, so the progress display has to appear before
    // the reply is handled.
    QVERIFY(screen->HUD()->isShowing());
    WAIT_VERIFY(!error->isVisible());
    QVERIFY(settle());
    QVERIFY(plain(screen->infoLabel()).contains("该卡本次最多可转入50000.00元"));
    typeAmount(screen, "800");
    QVERIFY(screen->footerView()->confirmBtn()->isEnabled());
}

void TestCharge::topUpOpensTheRecord() {
    ChargeViewController *screen = openLoaded("charge");
    QCOMPARE(screen->navigationItem()->title(), QString("转入"));
    QVERIFY(plain(screen->infoLabel()).contains("该卡本次最多可转入50000.00元"));
    QVERIFY(plain(screen->ruleLabel()).contains("最少转入500元,预计收益到账时间"));
    typeAmount(screen, "800");
    renderToPng(m_fixture->window.get(), "charge-top-up");
    confirmWith(screen, TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("DemandRecordViewController"));
    QVERIFY(Toast::history().contains("充值成功"));
    // Opening the screen asks for the limit too, so last() picks the request made by the confirm.
    // The typed 800 travels as 800.00.
    QCOMPARE(m_fixture->requests("Money/GetBankLimit").last().params.value("money"), QString("800.00"));
    const DevServer::Request sent = m_fixture->requests("money/ReCharge").first();
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(sent.params.value("reChargeMoney"), QString("800.00"));
    QCOMPARE(sent.params.value("pwd"), QString(TradingFixture::TradePassword));
    // The record reaches the next screen as a QVariant. value() gives a default-constructed record
    // if another type was passed, so the checks on its fields also catch a wrong type.
    const AmountRecordInfo record =
        qobject_cast<FullScreenViewController *>(m_fixture->top())->passValue().value<AmountRecordInfo>();
    QVERIFY(!record.recordId.isEmpty());
    QVERIFY(!record.create_date.isEmpty());
}

void TestCharge::withdrawBounds_data() {
    QTest::addColumn<QString>("amount");
    QTest::newRow("zero") << "0";
    QTest::newRow("half a yuan") << "0.5";
    QTest::newRow("above the balance") << "above";
}

// Withdraw amounts are checked when the password is submitted, not when the sheet opens. That is
// why the sheet is filled in even for 0 and for a cent above the balance, and why the test ends by
// proving that no withdrawal was sent.
void TestCharge::withdrawBounds() {
    QFETCH(QString, amount);
    ChargeViewController *screen = openLoaded("withdraw");
    typeAmount(screen, amount == "above" ? m_fixture->centAboveCash() : amount);
    screen->didClickInView(screen->footerView()->confirmBtn(), screen->footerView());
    // There is no wait as in confirmWith(): in withdraw mode the sheet must be ready as soon as
    // the handler returns.
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    QVERIFY(Toast::history().contains(QString("请输入不少于1元不大于%1元的金额").arg(m_fixture->cash())));
    QVERIFY(m_fixture->requests("money/Withdraw").isEmpty());
}

void TestCharge::withdrawLowersTheBalance() {
    ChargeViewController *screen = openLoaded("withdraw");
    QCOMPARE(screen->navigationItem()->title(), QString("转出"));
    // Works in whole cents, rounded because a decimal balance times 100 can land just beside the
    // integer as a double.
    const qint64 cash = std::llround(m_fixture->cash().toDouble() * 100);
    QVERIFY(plain(screen->ruleLabel()).contains(QString("最多可转出金额%1元").arg(m_fixture->cash())));
    typeAmount(screen, "1200.5");
    renderToPng(m_fixture->window.get(), "charge-withdraw");
    confirmWith(screen, TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("DemandRecordViewController"));
    QVERIFY(Toast::history().contains("提现成功"));
    // Going back to the root and pushing a new screen makes the balance load again, so the next
    // check reads the server's figure and not a label left from before.
    m_fixture->nav->popToRootViewController(false);
    ChargeViewController *again = openLoaded("withdraw");
    // 1200.5 yuan is 120050 cents. A balance of 10000.00 would give 1000000 - 120050 = 879950,
    // shown as 8799.50; the two fixed decimals keep the trailing zero.
    QVERIFY(plain(again->ruleLabel())
                .contains(QString("最多可转出金额%1元").arg(QString::number((cash - 120050) / 100.0, 'f', 2))));
}

void TestCharge::shortPasswordClosesTheSheet_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("toast");
    QTest::newRow("top-up") << "charge"
                            << "请输入正确密码";
    QTest::newRow("withdraw") << "withdraw"
                              << "请输入6位数字密码";
}

void TestCharge::shortPasswordClosesTheSheet() {
    QFETCH(QString, builder);
    QFETCH(QString, toast);
    ChargeViewController *screen = openLoaded(builder);
    // 600 is valid in both modes, above the 500 minimum for a top-up and below the balance, so the
    // five-digit password is the sole reason for refusal.
    typeAmount(screen, "600");
    confirmWith(screen, "13579");
    QVERIFY(Toast::history().contains(toast));
    QVERIFY(!screen->sheet()->passwordInputView());
    // Both paths are checked in both modes, so a confirm sent to the wrong one would fail as well.
    QVERIFY(m_fixture->requests("money/ReCharge").isEmpty());
    QVERIFY(m_fixture->requests("money/Withdraw").isEmpty());
}

// The .moc include after this is needed because a Q_OBJECT class declared in a .cpp file has its
// generated code compiled in that same file.
ORBELUNE_TEST_MAIN(TestCharge)
#include "tst_charge.moc"
