/*
 * Drives the payment screen through its buy, cancel, sale and simulated-buy modes against a
 * scripted development server. A test opens the screen with a builder string and a dictionary of
 * values, picks the pay source where that matters, types the password and taps confirm. It then
 * checks the rows shown, the requests the server received and the screen left on top. Replies that
 * a test scripts are set before the step that asks for them. Helpers in the class do the opening,
 * choosing and confirming, and all tests share one fixture that is reset between them.
 */
#include "TradingTesting.h"

#include "core/screens/PassValueDelegate.h"
#include "core/toolbox/Utils.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/models/DealItemModel.h"
#include "trading/pay/PayMentCells.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLabel>

namespace {
// The order progress page that opened a cancel, hearing back from it.
class Opener : public QObject, public PassValueDelegate {
public:
    // Counts the calls as well as keeping the value, so a test can tell one report from none or
    // from two.
    void passValue(const QVariant &value) override {
        ++calls;
        last = value;
    }
    void backValue(const QVariant &) override {}
    int calls = 0;
    QVariant last;
};
} // namespace

class TestPayment : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void buyWaitsForTheCardLimit();
    void cashShortOfThePrice();
    void keypadLeavesTheBoxAndConfirmInSight();
    void cardRefusedShowsItsMessage();
    void paySourceChangeClearsTheDigits();
    void fiveDigitsSendNothing();
    void buyByCardOncePerDoubleTap();
    void cancelRefundsAndReportsBack();
    void refusedCancelStays();
    void cancelRows_data();
    void cancelRows();
    void programmeRedemptionSendsOrderOnly();
    void simulatedBuySendsNothing();

private:
    // The builder string picks the mode: "buy", "cancel", "sale" or "simulat_buy" in the tests
    // below.
    PayMentViewController *open(const QString &builder, const QVariantMap &passDic) {
        return m_fixture->push(new PayMentViewController, passDic, builder);
    }
    // Joins the texts of a row's labels with '|' and strips their rich-text tags, so a title
    // beside its figure reads "购买金额|1,000.00元" in one comparison.
    static QString rowText(PayMentViewController *screen, int row) {
        QStringList texts;
        TableViewCell *cell = screen->tableView()->cellForRow({0, row});
        for (QLabel *label : cell->findChildren<QLabel *>()) {
            // isHidden() asks only whether the label itself was hidden, so the result doesn't
            // depend on the window being on show, as isVisible() would.
            if (!label->isHidden() && !label->text().isEmpty())
                texts.append(label->text().remove(QRegularExpression("<[^>]*>")));
        }
        return texts.join('|');
    }
    // The password goes in first, because the tap reads it. On a disabled button click() does
    // nothing, so callers need confirm enabled for an order to go out.
    static void confirm(PayMentViewController *screen, const QString &password) {
        TradingFixture::type(screen->sheet(), password);
        screen->confirmButton()->click();
    }
    PayMentViewController *openBuy(const QString &price) {
        PayMentViewController *screen =
            open("buy", {{"price", price}, {"fundCode", "960004"}, {"share", price}, {"step", "0"}});
        // The card's limit and the account's balance come in either order; the cash choice needs the balance.
        waitOrFail([&] { return screen->confirmButton()->isEnabled() && rowText(screen, 1).contains('('); });
        return screen;
    }
    // Two taps, as a user makes them: the pay row of the screen, then the cash row in the list of
    // pay sources.
    static void chooseCash(PayMentViewController *screen) {
        screen->tableView()->selectRow({0, 1});
        screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestPayment::buyWaitsForTheCardLimit() {
    // Scripted before the screen is pushed, as opening it is what asks for the limit. The 400 ms
    // delay leaves time to see confirm still disabled before the reply enables it.
    m_fixture->server->script("Money/GetBankLimit", DevServer::Reply::delayed(400, R"({"code":"100","data":{"result":
                                  {"max_per_txn":"50000.00","pass":"1","error_msg":""}}})"));
    PayMentViewController *screen = open("buy", {{"price", "1000"}, {"fundCode", "960004"}});
    QCOMPARE(screen->navigationItem()->title(), QString("支付"));
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 2);
    QVERIFY(!screen->confirmButton()->isEnabled());
    WAIT_VERIFY(screen->confirmButton()->isEnabled());
    QCOMPARE(rowText(screen, 0), QString("购买金额|1,000.00元"));
    WAIT_VERIFY(seenText(rowText(screen, 1)).contains("澄岚银行 (4567)"));
    QVERIFY(rowText(screen, 1).contains("单次最多支付50,000.00"));
    // The price was handed over as "1000" and goes out with two decimals.
    QCOMPARE(m_fixture->requests("Money/GetBankLimit").first().params.value("money"), QString("1000.00"));
    renderToPng(m_fixture->window.get(), "payment-buy");
}

void TestPayment::cashShortOfThePrice() {
    // Tests the edge from both sides: one cent more than the balance adds a third row with the
    // shortage and disables confirm, while a price equal to the balance below leaves two rows and
    // confirm enabled.
    PayMentViewController *screen = openBuy(m_fixture->centAboveCash());
    chooseCash(screen);
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 3);
    QCOMPARE(rowText(screen, 2), QString("您的账户余额不足,请充值"));
    QVERIFY(!screen->confirmButton()->isEnabled());
    QVERIFY(rowText(screen, 1).contains("zev (" + Utils::toFormatPriceString(m_fixture->cash()) + ")"));
    renderToPng(m_fixture->window.get(), "payment-cash-short");

    PayMentViewController *exact = openBuy(m_fixture->cash());
    chooseCash(exact);
    QCOMPARE(exact->tableView()->numberOfRowsInSection(0), 2);
    QVERIFY(exact->confirmButton()->isEnabled());
}

void TestPayment::keypadLeavesTheBoxAndConfirmInSight() {
    PayMentViewController *screen = openBuy("1000");
    QWidget *window = m_fixture->window.get();
    // Measures in window coordinates, since the button, the password box and the keypad may have
    // different parents and their own y() values couldn't be compared.
    const auto bottomOf = [window](QWidget *widget) { return widget->mapTo(window, QPoint(0, widget->height())).y(); };
    const int confirmAtRest = bottomOf(screen->confirmButton());
    screen->sheet()->coverClick();
    ZCTradeKeyboard *keypad = screen->sheet()->keyboard();
    // Waits until the keypad has come all the way up. On a screen 600 high with a keypad of 200
    // that is y 400; measured sooner, its top edge would still be lower and the checks below too
    // easy to pass.
    WAIT_COMPARE(keypad->y(), screen->height() - keypad->height());
    const int keypadTop = keypad->mapTo(window, QPoint(0, 0)).y();
    QVERIFY(bottomOf(screen->confirmButton()) <= keypadTop);
    QVERIFY(bottomOf(screen->sheet()->inputView()) <= keypadTop);
    renderToPng(window, "payment-keypad");

    screen->sheet()->hidenKeyboard();
    // A y equal to the screen's height puts the keypad just below the bottom edge. Confirm must
    // then be back at the height noted before the keypad came up.
    WAIT_COMPARE(keypad->y(), screen->height());
    QCOMPARE(bottomOf(screen->confirmButton()), confirmAtRest);
}

void TestPayment::cardRefusedShowsItsMessage() {
    // The reply refuses in two ways at once, with pass "0" and a maximum of 5000.00 under the
    // price of 8000. The text of the third row is the reply's own error_msg.
    m_fixture->server->script(
        "Money/GetBankLimit",
        TradingFixture::reply(
            "100", QJsonObject{{"max_per_txn", "5000.00"}, {"pass", "0"}, {"error_msg", "超出银行卡单笔支付限额"}}));
    PayMentViewController *screen = open("buy", {{"price", "8000"}, {"fundCode", "960004"}});
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 3);
    QCOMPARE(rowText(screen, 2), QString("超出银行卡单笔支付限额"));
    QVERIFY(!screen->confirmButton()->isEnabled());
}

void TestPayment::paySourceChangeClearsTheDigits() {
    PayMentViewController *screen = openBuy("1000");
    TradingFixture::type(screen->sheet(), "1357");
    chooseCash(screen);
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());
    TradingFixture::type(screen->sheet(), "24");
    // Cash is already the source here, so picking the same source again has to empty the box too.
    screen->tableView()->selectRow({0, 1});
    screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());
}

void TestPayment::fiveDigitsSendNothing() {
    PayMentViewController *screen = openBuy("1000");
    confirm(screen, "13579");
    // Checked straight after the tap with no wait: five digits are turned down on the screen
    // itself, before any request.
    QVERIFY(Toast::history().contains("请输入6位数字交易密码"));
    QVERIFY(m_fixture->requests("fundInfo/userBuyFund").isEmpty());
}

void TestPayment::buyByCardOncePerDoubleTap() {
    PayMentViewController *screen = openBuy("1000");
    // The 500 ms delay keeps the first order unanswered while the second tap arrives.
    m_fixture->server->script("fundInfo/userBuyFund", DevServer::Reply::delayed(500, R"({"code":"100","data":{"result":
                                  {"third_part_order_id":"TT7","detailId":"77"}}})"));
    QTest::mouseClick(screen->footer()->findChild<QWidget *>("passwordBox"), Qt::LeftButton);
    QVERIFY(screen->sheet()->isKeyboardShow());
    renderToPng(m_fixture->window.get(), "payment-keypad");
    confirm(screen, TradingFixture::TradePassword);
    // The box is emptied as the order goes out, not when its answer comes.
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());
    // The second tap calls the handler directly, so it arrives even if the button has been
    // disabled, and the count below must still be one.
    screen->didClickInView(screen->confirmButton(), screen->footer());
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    QCOMPARE(m_fixture->requests("fundInfo/userBuyFund").size(), 1);
    const DevServer::Request order = m_fixture->requests("fundInfo/userBuyFund").first();
    QCOMPARE(order.method, QString("POST"));
    QCOMPARE(order.params.value("payType"), QString("2"));
    QCOMPARE(order.params.value("price"), QString("1000.00"));
    auto *progress = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The reply's third_part_order_id reaches the progress page as the deal's ttyId.
    QCOMPARE(progress->passValue().value<DealItemModel>().ttyId, QString("TT7"));
}

void TestPayment::cancelRefundsAndReportsBack() {
    // Read before the buy, so the last check can compare with the balance as it stood before any
    // money moved.
    const QString cash = m_fixture->cash();
    PayMentViewController *buy = openBuy("1000");
    chooseCash(buy);
    confirm(buy, TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    // The cancel needs the id of an order the server knows, so it is taken from the buy just made.
    const DealItemModel deal =
        qobject_cast<FullScreenViewController *>(m_fixture->top())->passValue().value<DealItemModel>();

    Opener opener;
    auto *cancel = new PayMentViewController;
    cancel->setPassDelegate(&opener);
    m_fixture->push(cancel, {{"share", "1000"}, {"amount_type", "1"}, {"tyyid", deal.ttyId}}, "cancel");
    // Counted with the cancel screen already on the stack; one less afterwards means that it alone
    // was popped.
    const int depth = int(m_fixture->nav->viewControllers().size());
    confirm(cancel, TradingFixture::TradePassword);
    WAIT_COMPARE(int(m_fixture->nav->viewControllers().size()), depth - 1);
    QVERIFY(Toast::history().contains("撤销成功"));
    QCOMPARE(opener.calls, 1);
    // The hand-over's tyyid and amount_type are sent under other names, third_part_order_id and
    // amountType.
    const DevServer::Request sent = m_fixture->requests("userAssets/cancel").first();
    QCOMPARE(sent.params.value("third_part_order_id"), deal.ttyId);
    QCOMPARE(sent.params.value("amountType"), QString("1"));

    PayMentViewController *again = openBuy("1000");
    chooseCash(again);
    // The cash the cancelled buy took is back.
    QVERIFY(rowText(again, 1).contains("zev (" + Utils::toFormatPriceString(cash) + ")"));
}

void TestPayment::refusedCancelStays() {
    Opener opener;
    auto *cancel = new PayMentViewController;
    cancel->setPassDelegate(&opener);
    // No order TT404 was placed in this test, so the server refuses the cancel. The user gets a
    // result page showing failure, and the opener hears nothing.
    m_fixture->push(cancel, {{"share", "500"}, {"amount_type", "2"}, {"tyyid", "TT404"}, {"step", "0"}}, "cancel");
    confirm(cancel, TradingFixture::TradePassword);
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    auto *result = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    QCOMPARE(result->passDic().value("builder").toString(), QString("cancel"));
    QCOMPARE(result->outcome(), WebSuccessViewController::Outcome::Failure);
    QCOMPARE(opener.calls, 0);
}

// The money of a buy goes back where it came from: the card when the card paid it, else the cash account "zev",
// where a sale's shares come back too.
void TestPayment::cancelRows_data() {
    QTest::addColumn<QVariantMap>("passDic");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("toCard");
    // Fund orders hand over amount_type, programme orders amountType with an orderId, and the
    // screen must read both spellings. Type 1 shows an amount in 元, type 2 shares in 份.
    QTest::newRow("fund buy from cash") << QVariantMap{{"share", "500"}, {"amount_type", "1"}, {"payType", "1"}}
                                        << "撤销金额|500元" << false;
    QTest::newRow("fund buy by card") << QVariantMap{{"share", "500"}, {"amount_type", "1"}, {"payType", "2"}}
                                      << "撤销金额|500元" << true;
    QTest::newRow("fund sale") << QVariantMap{{"share", "500"}, {"amount_type", "2"}, {"payType", ""}}
                               << "撤销份额|500份" << false;
    QTest::newRow("programme buy by card")
        << QVariantMap{{"share", "500"}, {"amountType", "1"}, {"orderId", "P1"}, {"payType", "2"}} << "撤销金额|500元"
        << true;
    QTest::newRow("programme buy from cash")
        << QVariantMap{{"share", "500"}, {"amountType", "1"}, {"orderId", "P1"}, {"payType", "1"}} << "撤销金额|500元"
        << false;
}

void TestPayment::cancelRows() {
    QFETCH(QVariantMap, passDic);
    QFETCH(QString, row);
    PayMentViewController *screen = open("cancel", passDic);
    QCOMPARE(screen->navigationItem()->title(), QString("撤销"));
    QFETCH(bool, toCard);
    QCOMPARE(rowText(screen, 0), row);
    // The card as the account's balance reply names it.
    const QJsonObject card = m_fixture->truthOf("money/GetWithdrawData").toObject();
    const QString arrival = toCard
                                ? QString("%1 (%2)").arg(card["payment_name"].toString(), card["tail_nuber"].toString())
                                : QString("zev");
    WAIT_COMPARE(seenText(rowText(screen, 1)), QString("到账方式|") + arrival);
    // The balance is asked for only when the card's name is needed: with the card there must be a
    // request, with "zev" none.
    QCOMPARE(m_fixture->requests("money/GetWithdrawData").isEmpty(), !toCard);
    QVERIFY(screen->confirmButton()->isEnabled());
}

void TestPayment::programmeRedemptionSendsOrderOnly() {
    m_fixture->server->script("userAssets/postRedemptionOrderFund", TradingFixture::reply("100", QJsonObject()));
    PayMentViewController *screen =
        open("sale", {{"orderId", "P88"}, {"programmName", "稳健增值(P88)"}, {"step", "0"}});
    QCOMPARE(seenText(rowText(screen, 0)), QString("赎回  稳健增值(P88)"));
    renderToPng(m_fixture->window.get(), "payment-programme-sale");
    confirm(screen, TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("BuyProResultViewController"));
    const DevServer::Request sent = m_fixture->requests("userAssets/postRedemptionOrderFund").first();
    QCOMPARE(sent.method, QString("POST"));
    // Compares the full list of fields, so a price or share sent along with the order would fail
    // here as surely as a missing one.
    QCOMPARE(QStringList(ownFields(sent).keys()), QStringList({"orderId", "password", "userAuthStr", "userId"}));
    QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->builder(), QString("sale"));
}

void TestPayment::simulatedBuySendsNothing() {
    PayMentViewController *screen = open("simulat_buy", {{"price", "100"}});
    confirm(screen, TradingFixture::TradePassword);
    // Nothing went out: a send would have emptied the box.
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString(TradingFixture::TradePassword));
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(m_fixture->top(), static_cast<ViewController *>(screen));
}

ORBELUNE_TEST_MAIN(TestPayment)
#include "tst_payment.moc"
