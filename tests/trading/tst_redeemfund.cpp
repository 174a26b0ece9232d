/*
 * Drives the fund redemption screen against a scripted test server, from the holding it loads to
 * the page shown after an order. One TradingFixture supplies server, window and navigation stack
 * to the whole class and is reset before each test and closed after it. Most tests open the screen
 * with openLoaded(), which returns once the holding is known, then type shares and read the
 * warning, the button or the figures. The order tests go on through the password sheet with
 * redeem() and wait for the next page. A script must be set before the step that sends the request
 * it answers.
 */
#include "TradingTesting.h"

#include "core/screens/NetworkErrorView.h"
#include "core/widgets/FormCells.h"
#include "platform/TableView.h"
#include "tests/support/EventLoopWait.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/models/DealItemModel.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/PasswordView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

class TestRedeemFund : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    // Runs before every test and every data row, so orders, scripts and pages of one case do not
    // reach the next.
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void shareRules_data();
    void shareRules();
    void estimateUsesNetValue();
    void nothingHeldRedeemsNothing();
    void failedHoldingShowsNoFiguresAndOffersARetry();
    void redeemLowersTheHolding();
    void refusalOpensFailurePage();
    void timeOutAfterSendingIsUnknown();

private:
    // The screen is returned only when the minimum-share data has arrived, so callers can check
    // limits at once. It cannot serve a test in which the holding fails to load, because the share
    // it waits for would stay empty. A holding of "0" is fine, being text.
    SaleFundInputViewController *openLoaded() {
        auto *screen = m_fixture->push(new SaleFundInputViewController, {{"code", "960004"},
                                                                         {"name", "澄岚新兴动力股票"},
                                                                         {"state", "real"},
                                                                         {"fund_money_type", "0"},
                                                                         {"step", "0"}});
        waitOrFail([&] { return !screen->saleFundMin().share.isEmpty(); });
        return screen;
    }
    // Clears first because key clicks add to what is there; a second call would otherwise append
    // to the first amount.
    static void typeShare(SaleFundInputViewController *screen, const QString &share) {
        screen->buyTF()->clear();
        QTest::keyClicks(screen->buyTF(), share);
    }
    // A hidden line counts as no warning, whatever text it still carries, so tests can compare
    // with an empty string.
    static QString warning(SaleFundInputViewController *screen) {
        QLabel *line = screen->viewFooter()->warningLabel();
        return line->isHidden() ? QString() : line->text();
    }
    // Goes the whole way a user does: shares, confirm button, password, then the sheet's own
    // button. The shares must be redeemable, since a disabled confirm button ignores click() and
    // no sheet would open. It returns without waiting for the reply.
    static void redeem(SaleFundInputViewController *screen, const QString &share, const QString &password) {
        typeShare(screen, share);
        screen->viewFooter()->sureButton()->click();
        TradingFixture::type(screen->sheet(), password);
        screen->sheet()->passwordInputView()->fireButton()->click();
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestRedeemFund::shareRules_data() {
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("within the limits") << "500"
                                       << "" << true;
    // 1000 shares are held. Taking 995 leaves 5, too few to keep, so the warning asks for the rest
    // to be redeemed as well. The next row takes all 1000 and is allowed, although both are above
    // the 990.00 named as the maximum.
    QTest::newRow("remainder below the minimum holding") << "995"
                                                         << "剩余5.00份,已小于最低持有份额,需一起赎回" << false;
    QTest::newRow("the whole holding") << "1000"
                                       << "" << true;
    // From here the message changes: 1001 is more than is held, so the maximum is named and not a
    // remainder.
    QTest::newRow("above the holding") << "1001"
                                       << "输入份额大于最大赎回份额990.00份" << false;
    QTest::newRow("below the minimum") << "5"
                                       << "最低赎回10.00份" << false;
    // An amount too long for an exact conversion must still end in the ordinary maximum warning,
    // not in a zero or a silent field.
    QTest::newRow("fourteen digits over the maximum") << "12345678901234"
                                                      << "输入份额大于最大赎回份额990.00份" << false;
    // An empty field is no error: emptied after a warning, it says nothing and confirms nothing.
    QTest::newRow("empty") << ""
                           << "" << false;
    // The warning line says why a key was refused; the shares typed stay as they were, and may be redeemed.
    QTest::newRow("third decimal refused") << "500.555"
                                           << "最多输入两位小数" << true;
    // Longer than the fourteen-digit row, but worth 500, so it is within the limits.
    QTest::newRow("leading zeros count for nothing") << "000000000000000500"
                                                     << "" << true;
}

void TestRedeemFund::shareRules() {
    QFETCH(QString, share);
    QFETCH(QString, warning);
    QFETCH(bool, enabled);
    SaleFundInputViewController *screen = openLoaded();
    QCOMPARE(screen->buyTF()->placeholderText(), QString("最少赎回份额10.00份"));
    QCOMPARE(TestRedeemFund::warning(screen), QString());
    // Typing an empty string would send no key and prove nothing. The empty row types 5, which is
    // below the minimum and raises a warning, and then deletes it, so the warning has to go away
    // again.
    typeShare(screen, share.isEmpty() ? QStringLiteral("5") : share);
    if (share.isEmpty())
        QTest::keyClick(screen->buyTF(), Qt::Key_Backspace);
    QCOMPARE(TestRedeemFund::warning(screen), warning);
    QCOMPARE(screen->viewFooter()->sureButton()->isEnabled(), enabled);
}

void TestRedeemFund::estimateUsesNetValue() {
    SaleFundInputViewController *screen = openLoaded();
    renderToPng(m_fixture->window.get(), "redeem-fund-input-empty");
    typeShare(screen, "100");
    auto *estimate = qobject_cast<BuyFundTipCell *>(screen->tableView()->cellForRow({0, 1}));
    // The two amounts are 184.32 less and plus ten percent, 165.888 and 202.752, rounded to cents.
    // For the 100 shares typed that is 1.8432 a share.
    QVERIFY(estimate->tipLabel()->text().contains("最多可赎回份额1000.00份(预估到账金额165.89元-202.75元)"));
    screen->allSaleButton()->click();
    // The button fills in the full holding of 1000.00, not the maximum of 990.00 used in the
    // warning, and the confirm button accepts it.
    QCOMPARE(screen->buyTF()->text(), QString("1000.00"));
    QVERIFY(screen->viewFooter()->sureButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "redeem-fund-input");
}

void TestRedeemFund::nothingHeldRedeemsNothing() {
    // The script stands before openLoaded(), as the screen asks for the holding when it opens.
    m_fixture->server->script(
        "fundinfo/checkFundShare",
        TradingFixture::reply("100",
                              QJsonObject{{"share", "0"}, {"maxShare", "0"}, {"minShare", "0"}, {"yDate", "0"}}));
    SaleFundInputViewController *screen = openLoaded();
    QCOMPARE(screen->viewFooter()->sureButton()->text(), QString("未持有该基金"));
    QCOMPARE(screen->buyTF()->placeholderText(), QString("输入赎回份额"));
    screen->allSaleButton()->click();
    QCOMPARE(screen->buyTF()->text(), QString("0.00"));
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());
    // A disabled button passes on no click, so the handler is called directly. It has to refuse an
    // empty holding by itself and open no password sheet.
    screen->footerBtnDidClick(screen->viewFooter()->sureButton());
    QVERIFY(!screen->sheet()->passwordInputView());
}

void TestRedeemFund::failedHoldingShowsNoFiguresAndOffersARetry() {
    m_fixture->server->script("fundinfo/checkFundShare", DevServer::Reply::httpError(500));
    // Pushed by hand and not through openLoaded(), which would wait for a share that this reply
    // never brings.
    auto *screen = m_fixture->push(new SaleFundInputViewController, {{"code", "960004"}, {"name", "澄岚新兴动力股票"}});
    WAIT_VERIFY(screen->networkErrorView() && screen->networkErrorView()->isVisible());
    NetworkErrorView *error = screen->networkErrorView();
    auto *estimate = qobject_cast<BuyFundTipCell *>(screen->tableView()->cellForRow({0, 1}));
    // The label holds rich text. Passing it through a document leaves the plain words, so the
    // dashes in place of figures can be compared without the markup.
    QTextDocument shown;
    shown.setHtml(estimate->tipLabel()->text());
    QCOMPARE(shown.toPlainText(), QString("预计--前到账  最多可赎回份额--份(预估到账金额--元)"));
    QVERIFY(!screen->allSaleButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "redeem-fund-input-failed");

    // The script has to go before the click, so that the retry is answered with the server's own
    // holding.
    m_fixture->server->clearScripts();
    QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
    WAIT_VERIFY(!error->isVisible());
    QVERIFY(screen->allSaleButton()->isEnabled());
    QVERIFY(estimate->tipLabel()->text().contains("最多可赎回份额1000.00份"));
}

void TestRedeemFund::redeemLowersTheHolding() {
    SaleFundInputViewController *screen = openLoaded();
    redeem(screen, "400.5", TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    // value(0) gives an empty request if none was sent, so the comparisons below fail properly
    // where first() would be invalid on an empty list.
    const DevServer::Request order = m_fixture->requests("fundInfo/redemptionFund").value(0);
    QCOMPARE(order.method, QString("POST"));
    // Typed as 400.5, the share goes out with two decimals.
    QCOMPARE(order.params.value("share"), QString("400.50"));
    QCOMPARE(order.params.value("password"), QString(TradingFixture::TradePassword));
    auto *progress = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(progress->passValue().value<DealItemModel>().amountType, QString("2"));
    QVERIFY(!progress->passValue().value<DealItemModel>().detailId.isEmpty());

    m_fixture->nav->popToRootViewController(false);
    // A new screen asks the server again, so this shows the holding as the server now has it: 1000
    // less 400.50 is 599.50.
    SaleFundInputViewController *again = openLoaded();
    QCOMPARE(again->saleFundMin().share, QString("599.50"));
}

void TestRedeemFund::refusalOpensFailurePage() {
    SaleFundInputViewController *screen = openLoaded();
    // The wrong password gets past the sheet and is refused in the reply, whose reason the failure
    // page repeats.
    redeem(screen, "500", "000000");
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    auto *result = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    QCOMPARE(result->outcome(), WebSuccessViewController::Outcome::Failure);
    QCOMPARE(result->passDic().value("builder").toString(), QString("redeem"));
    QCOMPARE(result->hintMessage(), QString("失败原因:交易密码错误"));
}

void TestRedeemFund::timeOutAfterSendingIsUnknown() {
    SaleFundInputViewController *screen = openLoaded();
    // Answered only once the server stops: the app's time-out, counted from the moment the order went out, comes
    // first however busy the machine.
    m_fixture->server->script("fundInfo/redemptionFund", DevServer::Reply::delayed(600000, R"({"code":"100"})"));
    // Set only after the screen has loaded, so the short limit does not touch the loading of the
    // holding. It is far below the delay of the scripted reply.
    HttpClient::shared()->setTransferTimeout(300);
    redeem(screen, "500", TradingFixture::TradePassword);
    // Checked straight after sending, while no reply is there: the button is already off, so a
    // second click cannot send a second order.
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    QCOMPARE(qobject_cast<WebSuccessViewController *>(m_fixture->top())->outcome(),
             WebSuccessViewController::Outcome::Unknown);
    // Without an answer the order may or may not have been carried out. It must therefore have
    // gone out once only, with no automatic repeat after the time-out.
    WAIT_COMPARE(m_fixture->requests("fundInfo/redemptionFund").size(), 1);
}

ORBELUNE_TEST_MAIN(TestRedeemFund)
#include "tst_redeemfund.moc"
