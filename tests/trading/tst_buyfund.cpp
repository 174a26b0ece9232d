/*
 * Drives the buy screen against the development server, from loading the fund's limits to the page
 * that follows the order, and checks both what the screen shows and which requests the server
 * noted. Each test starts from a reset fixture and in most cases opens the screen with openLoaded,
 * then uses the small helpers to choose the source, type the amount, agree and enter the password.
 * Where a test needs a special answer, it scripts the reply of one path before the step that asks
 * for it. Paying by card asks the server about the card's limit on confirm, paying by cash does
 * not, and several tests choose cash for that reason.
 */
#include "TradingTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/FormCells.h"
#include "devserver/world/PasswordGuesses.h"
#include "platform/TableView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/models/DealItemModel.h"
#include "trading/pay/PaySelectCells.h"
#include "trading/pay/PaySelectView.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/PasswordView.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

// QTest runs init before and cleanup after each test and each row of its data, so a balance
// lowered or a script set in one does not have to be undone by hand at its end.
class TestBuyFund : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void loadsTermsCardAndTips();
    void liveChecks_data();
    void liveChecks();
    void cardBuyOpensOrderProgress();
    void amountSentIsTheAmountShown_data();
    void amountSentIsTheAmountShown();
    void cashBuyLowersTheBalance();
    void confirmRecheckesTheCardLimit();
    void aSmallerAmountClearsTheCardsRefusal();
    void nothingIsOfferedUntilTheLimitsCome();
    void oneOrderPerDoubleTap();
    void wrongPasswordOpensFailurePage();
    void aWaitAfterWrongPasswordsIsSaid();
    void timeOutAfterSendingIsUnknown();
    void shortPasswordSendsNothing();
    void paySourceChangeClearsTheBox();
    void nonDictionarySuccessStillSucceeds();
    void reloadsMakeNoNewSectionViews();
    void keysBuyAsTapsDo_data();
    void keysBuyAsTapsDo();
    void keyboardBackClosesThePasswordPanelAlone();
    void keyboardBackPutsThePaySheetAway();

private:
    BuyFundInputViewController *openLoaded(const QVariantMap &extra = {}) {
        QVariantMap passDic{{"code", "960004"},
                            {"name", "澄岚新兴动力股票证券投资基金"},
                            {"state", "real"},
                            {"fund_money_type", "0"},
                            {"step", "0"}};
        passDic.insert(extra);
        auto *screen = m_fixture->push(new BuyFundInputViewController, passDic);
        // Row 0 is the source of payment and row 2 the tip about fees; the three rows are there
        // once the limits have loaded, and the tests read them without waiting again.
        waitOrFail([&] { return screen->tableView()->numberOfRowsInSection(0) == 3; });
        return screen;
    }
    static void typeAmount(BuyFundInputViewController *screen, const QString &amount) {
        // Cleared first, since the keys are added to what the field holds: 3000 typed after 8000
        // would otherwise read 80003000.
        screen->buyTF()->clear();
        QTest::keyClicks(screen->buyTF(), amount);
    }
    static void agree(BuyFundInputViewController *screen) {
        // A click on a ticked box would untick it and so disable confirm; checking first lets a
        // test call this more than once on the same screen.
        if (!screen->viewFooter()->agreeBtn()->isSelected())
            screen->viewFooter()->agreeBtn()->click();
    }
    static void chooseCash(BuyFundInputViewController *screen) {
        // Selecting the row acts as a tap on it and opens the chooser, which has to come before a
        // row of the chooser is picked.
        screen->tableView()->selectRow({0, 0});
        screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    }
    // Types the amount, agrees, confirms and, once the panel is up, types the password and fires.
    void buy(BuyFundInputViewController *screen, const QString &amount, const QString &password) {
        typeAmount(screen, amount);
        agree(screen);
        screen->viewFooter()->sureButton()->click();
        // With a card the panel opens only after the server has passed the amount, so the password
        // cannot be typed straight after the tap.
        WAIT_VERIFY(screen->sheet()->passwordInputView());
        TradingFixture::type(screen->sheet(), password);
        screen->sheet()->passwordInputView()->fireButton()->click();
    }

    // Activates the window for the keys, then types the amount into its focused field and presses Return, as a
    // tap on the confirm button does; the panel comes up with the focus in its box.
    void confirmByKeys(BuyFundInputViewController *screen, const QString &amount) {
        // Without an active window QApplication::focusWidget() is null, and the check of the focus
        // at the end of this helper could not hold.
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
        agree(screen);
        screen->buyTF()->setFocus();
        screen->buyTF()->clear();
        QTest::keyClicks(screen->buyTF(), amount);
        QTest::keyClick(screen->buyTF(), Qt::Key_Return);
        WAIT_VERIFY(screen->sheet()->passwordInputView());
        // The digits that the callers type next go to this box, so the test also proves that a
        // user need not click into it first.
        QCOMPARE(QApplication::focusWidget(), screen->sheet()->inputView());
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestBuyFund::loadsTermsCardAndTips() {
    BuyFundInputViewController *screen = openLoaded();
    // The name handed over has 14 characters; the title keeps the first 12 and puts three dots for
    // the rest.
    QCOMPARE(seenText(screen->titleView()->titleLB()->text()), QString("澄岚新兴动力股票证券投资..."));
    QCOMPARE(screen->titleView()->subTtitleLB()->text(), QString("960004"));
    auto *source = qobject_cast<ChargeBankCell *>(screen->tableView()->cellForRow({0, 0}));
    QVERIFY(seenText(source->bankNameAndTrailNumLB()->text()).contains("尾号4567"));
    QCOMPARE(source->trailNumLB()->text(), QString("单次最多支付50,000.00"));
    // The fund's own minimum, as the world holds it.
    QCOMPARE(screen->buyTF()->placeholderText(), QString("最低买入金额10.00元"));
    QCOMPARE(screen->viewFooter()->tipOneLabel()->text(), QString("15:00前买入,按当日净值确认份额"));
    typeAmount(screen, "1000");
    auto *tip = qobject_cast<BuyFundTipCell *>(screen->tableView()->cellForRow({0, 2}));
    // For 1000 the fee shown is 1.50 and the saving 13.50, together 15.00, which is 1.5% of the
    // amount.
    QVERIFY(tip->tipLabel()->text().contains("估算费用1.50元 省13.50元"));
    QCOMPARE(screen->buyTF()->text(), QString("1000"));
    renderToPng(m_fixture->window.get(), "buy-fund-input");
    // A tap on the bank's name, text in two colours, opens the chooser as a tap anywhere on the row does.
    QLabel *bank = source->bankNameAndTrailNumLB();
    // A label can take a mouse press for itself and keep it from the row beneath, so the press is
    // made on the label and not on the table.
    QTest::mouseClick(bank, Qt::LeftButton, {}, QPoint(10, bank->height() / 2));
    QVERIFY(screen->paySelectView()->isVisible());
    renderToPng(m_fixture->window.get(), "buy-fund-pay-source");
    screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    // The same cell is read again after the choice, so the row has to be updated in place. The
    // amount typed before must survive the change as well.
    QCOMPARE(source->bankNameAndTrailNumLB()->text(), QString("zev"));
    QCOMPARE(source->trailNumLB()->text(), "可用余额" + m_fixture->cash());
    QCOMPARE(screen->buyTF()->text(), QString("1000"));
}

void TestBuyFund::liveChecks_data() {
    QTest::addColumn<bool>("cash");
    QTest::addColumn<QString>("amount");
    // An empty warning stands for two expectations at once: no line is shown, and confirm is
    // enabled.
    QTest::addColumn<QString>("warning");
    QTest::newRow("card within limits") << false << "1000"
                                        << "";
    // One cent above the card's 50000.00 is enough to be refused.
    QTest::newRow("card over its limit") << false << "50000.01"
                                         << "买入金额超过银行卡限额";
    // This amount breaks both the card's limit of 50000.00 and the fund's maximum of 1000000.00;
    // the row fixes that the fund's message is the one shown.
    QTest::newRow("over the fund's maximum first") << false << "1000000.01"
                                                   << "已超出最大购买金额1000000.00";
    // One cent below the fund's minimum of 10.00.
    QTest::newRow("below the minimum") << false << "9.99"
                                       << "输入金额小于最少购买金额10.00";
    // A number of this length must still be compared as an amount and get the same message as one
    // just over the maximum.
    QTest::newRow("fourteen digits over the maximum") << false << "12345678901234"
                                                      << "已超出最大购买金额1000000.00";
    // "cash" is the world's balance, "above" a cent more.
    QTest::newRow("cash within the balance") << true << "cash"
                                             << "";
    QTest::newRow("cash over the balance") << true << "above"
                                           << "买入金额超过zev余额";
    // 60000 lies above the card's 50000.00 as well, but with cash chosen the message is about the
    // balance, not about the card.
    QTest::newRow("cash above the card limit is fine") << true << "60000"
                                                       << "买入金额超过zev余额";
}

void TestBuyFund::liveChecks() {
    QFETCH(bool, cash);
    QFETCH(QString, amount);
    QFETCH(QString, warning);
    BuyFundInputViewController *screen = openLoaded();
    if (cash)
        chooseCash(screen);
    // Agreed before the amount is typed, so that the state of the confirm button depends on the
    // amount alone.
    agree(screen);
    // The two words stand for amounts known only at run time. With 12345.67 in cash, "above"
    // becomes 12345.68, worked out in whole cents so that no rounding error of a double hides the
    // difference.
    typeAmount(screen, amount == "cash" ? m_fixture->cash() : amount == "above" ? m_fixture->centAboveCash() : amount);
    QLabel *line = screen->viewFooter()->warningLabel();
    QCOMPARE(line->isHidden() ? QString() : line->text(), warning);
    QCOMPARE(screen->viewFooter()->sureButton()->isEnabled(), warning.isEmpty());
}

void TestBuyFund::cardBuyOpensOrderProgress() {
    BuyFundInputViewController *screen = openLoaded();
    buy(screen, "2000.5", TradingFixture::TradePassword);
    // value(0) gives an empty request when none was noted, so a missing one fails the comparisons
    // below and does not crash the test.
    const DevServer::Request limit = m_fixture->requests("Money/GetBankLimit").value(0);
    QCOMPARE(limit.method, QString("POST"));
    // Typed as 2000.5, the amount goes out with two decimals, in the question about the limit and
    // in the order alike.
    QCOMPARE(limit.params.value("money"), QString("2000.50"));
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    const DevServer::Request order = m_fixture->requests("fundInfo/userBuyFund").value(0);
    QCOMPARE(order.method, QString("POST"));
    QCOMPARE(order.params.value("price"), QString("2000.50"));
    // The card is sent as payType 2; the cash test below expects 1.
    QCOMPARE(order.params.value("payType"), QString("2"));
    QCOMPARE(order.params.value("fundCode"), QString("960004"));
    QCOMPARE(order.params.value("password"), QString(TradingFixture::TradePassword));
    auto *progress = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The progress page gets the order's numbers from the server's reply as a DealItemModel, and
    // the fund's code and step from the buy screen's own hand-over.
    const DealItemModel deal = progress->passValue().value<DealItemModel>();
    QCOMPARE(deal.amountType, QString("1"));
    QVERIFY(deal.ttyId.startsWith("TT"));
    QVERIFY(!deal.detailId.isEmpty());
    QCOMPARE(progress->passDic().value("step").toString(), QString("0"));
    QCOMPARE(progress->passDic().value("code").toString(), QString("960004"));
    // The buy screen is still on the stack under the progress page, so its password panel must
    // have been taken down by then.
    QVERIFY(!screen->sheet()->passwordInputView());
}

void TestBuyFund::amountSentIsTheAmountShown_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("price");
    QTest::newRow("full-width point") << "2000．5"
                                      << "2000.5"
                                      << "2000.50";
    // The e is dropped alone and the 5 after it counts, so the order is for 20005.00; reading the
    // text as an exponent or stopping at the e would order another amount.
    QTest::newRow("refused letter alone") << "2000e5"
                                          << "20005"
                                          << "20005.00";
}

void TestBuyFund::amountSentIsTheAmountShown() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, price);
    BuyFundInputViewController *screen = openLoaded();
    // QTest::keyClicks converts each character to Latin-1, which has no full-width point, so this
    // test types through typeKeys.
    typeKeys(screen->buyTF(), keys);
    QCOMPARE(screen->buyTF()->text(), shown);
    agree(screen);
    screen->viewFooter()->sureButton()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    WAIT_COMPARE(m_fixture->requests("fundInfo/userBuyFund").size(), qsizetype(1));
    QCOMPARE(m_fixture->requests("fundInfo/userBuyFund").first().params.value("price"), price);
}

void TestBuyFund::cashBuyLowersTheBalance() {
    // Read before the order, in cents: 12345.67 becomes 1234567. The sum at the end is then done
    // on whole numbers.
    const qint64 cash = std::llround(m_fixture->cash().toDouble() * 100);
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    buy(screen, "2500", TradingFixture::TradePassword);
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    // The card's limit has no part in a cash order, so the server must not have been asked about
    // it.
    QVERIFY(m_fixture->requests("Money/GetBankLimit").isEmpty());
    QCOMPARE(m_fixture->requests("fundInfo/userBuyFund").value(0).params.value("payType"), QString("1"));

    // The first screen loaded the old balance; a new one has to be opened to show what the server
    // holds after the order.
    m_fixture->nav->popToRootViewController(false);
    BuyFundInputViewController *again = openLoaded();
    chooseCash(again);
    auto *source = qobject_cast<ChargeBankCell *>(again->tableView()->cellForRow({0, 0}));
    // 2500 is 250000 cents, so a balance of 12345.67 would now read 9845.67.
    QCOMPARE(source->trailNumLB()->text(), "可用余额" + QString::number((cash - 250000) / 100.0, 'f', 2));
}

void TestBuyFund::confirmRecheckesTheCardLimit() {
    BuyFundInputViewController *screen = openLoaded();
    // Scripted after the screen has loaded. 1000 is well within the 50000.00 it knows, so the live
    // check passes and only the answer on confirm, with pass 0, can refuse.
    m_fixture->server->script(
        "Money/GetBankLimit",
        TradingFixture::reply(
            "100", QJsonObject{{"max_per_txn", "50000.00"}, {"pass", "0"}, {"error_msg", "该卡今日已达支付上限"}}));
    typeAmount(screen, "1000");
    agree(screen);
    screen->viewFooter()->sureButton()->click();
    WAIT_COMPARE(screen->viewFooter()->warningLabel()->text(), QString("该卡今日已达支付上限"));
    // The refusal must come before the password is asked for, with confirm disabled and no order
    // sent.
    QVERIFY(!screen->sheet()->passwordInputView());
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());
    QVERIFY(m_fixture->requests("fundInfo/userBuyFund").isEmpty());
}

void TestBuyFund::aSmallerAmountClearsTheCardsRefusal() {
    BuyFundInputViewController *screen = openLoaded();
    m_fixture->server->script(
        "Money/GetBankLimit",
        TradingFixture::reply(
            "100", QJsonObject{{"max_per_txn", "50000.00"}, {"pass", "0"}, {"error_msg", "今日累计已超该卡限额"}}));
    typeAmount(screen, "8000");
    agree(screen);
    screen->viewFooter()->sureButton()->click();
    WAIT_COMPARE(screen->viewFooter()->warningLabel()->text(), QString("今日累计已超该卡限额"));
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());

    // The server answers by its own rules again, so the second confirm can pass.
    m_fixture->server->clearScripts();
    typeAmount(screen, "3000");
    // The warning goes as soon as the amount changes, before the server is asked again, because
    // its refusal was about 8000 and not about 3000.
    QVERIFY(screen->viewFooter()->warningLabel()->isHidden());
    QVERIFY(screen->viewFooter()->sureButton()->isEnabled());
    screen->viewFooter()->sureButton()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    // The new amount needs an answer of its own: this shows that the panel opened after a question
    // about 3000.00.
    QVERIFY(wasSent(m_fixture->requests("Money/GetBankLimit"), {{"money", "3000.00"}}));
}

void TestBuyFund::nothingIsOfferedUntilTheLimitsCome() {
    m_fixture->server->script("money/MergeBuyApi", DevServer::Reply::httpError(500));
    // Pushed without openLoaded, which waits for the rows of a loaded screen. The hand-over brings
    // an amount of 500, so the field is filled before any limit is known.
    auto *screen = m_fixture->push(new BuyFundInputViewController,
                                   QVariantMap{{"code", "960004"}, {"name", "澄岚新兴动力股票"}, {"amount", "500"}});
    WAIT_VERIFY(screen->networkErrorView() && screen->networkErrorView()->isVisible());
    QCOMPARE(screen->buyTF()->placeholderText(), QString("最低买入金额--元"));
    QCOMPARE(screen->viewFooter()->warningLabel()->text(), QString("购买限额尚未获取,请稍后再试"));
    agree(screen);
    // Amount and agreement are both there, so only the missing limits can be holding the button
    // back.
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());

    // The script has to go before the tap on the error view, or the second request would fail with
    // 500 like the first.
    m_fixture->server->clearScripts();
    QTest::mouseClick(screen->networkErrorView(), Qt::LeftButton);
    WAIT_COMPARE(screen->buyTF()->placeholderText(), QString("最低买入金额10.00元"));
    QVERIFY(!screen->networkErrorView()->isVisible());
    QVERIFY(screen->viewFooter()->warningLabel()->isHidden());
    // Nothing was typed or ticked again: the 500 and the agreement from before are checked against
    // the new limits, and 500 is above the minimum of 10.00.
    QVERIFY(screen->viewFooter()->sureButton()->isEnabled());
}

void TestBuyFund::oneOrderPerDoubleTap() {
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    // The answer takes 600 ms, which leaves the order under way while the second tap is made.
    m_fixture->server->script("fundInfo/userBuyFund",
                              DevServer::Reply::delayed(600, R"({"code":"100","message":"","data":{"result":
                                  {"third_part_order_id":"TT9","detailId":"79"}}})"));
    buy(screen, "1000", TradingFixture::TradePassword);
    QVERIFY(!screen->viewFooter()->sureButton()->isEnabled());
    // A second tap on confirm while the order is out opens no new panel and sends nothing.
    screen->footerBtnDidClick(screen->viewFooter()->sureButton());
    QVERIFY(!screen->sheet()->passwordInputView());
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    // Counted after the progress page has opened, when a second order sent by the tap would have
    // had its time to arrive.
    QCOMPARE(m_fixture->requests("fundInfo/userBuyFund").size(), 1);
}

void TestBuyFund::wrongPasswordOpensFailurePage() {
    BuyFundInputViewController *screen = openLoaded();
    // Six digits, so the panel lets them through and it is the server that refuses them.
    buy(screen, "1000", "000000");
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    auto *result = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    QCOMPARE(result->outcome(), WebSuccessViewController::Outcome::Failure);
    QCOMPARE(result->hintMessage(), QString("失败原因:交易密码错误"));
    QCOMPARE(result->passDic().value("builder").toString(), QString("rich"));
    QCOMPARE(result->passDic().value("step").toString(), QString("0"));
    renderToPng(m_fixture->window.get(), "buy-fund-refused");
}

// Wrong trade passwords from this machine came before: the failure page says the server's wait as it says it.
void TestBuyFund::aWaitAfterWrongPasswordsIsSaid() {
    const User *user = User::shareInstance();
    // The guesses are handed to the server directly, with the address that the app's own requests
    // come from, so they count against the same source. They are made on a withdrawal, yet the
    // wait they cause holds for a buy too.
    for (int i = 0; i < PasswordGuesses::FromSource; ++i)
        m_fixture->server->answer({"POST",
                                   "money/Withdraw",
                                   {{"userId", user->userId},
                                    {"userAuthStr", user->userAuthStr},
                                    {"withdrawMoney", "100.00"},
                                    {"pwd", "000000"}},
                                   {},
                                   QStringLiteral("127.0.0.1")});
    BuyFundInputViewController *screen = openLoaded();
    // The password is the right one here, so the failure can only come from the wait.
    buy(screen, "1000", TradingFixture::TradePassword);
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    auto *result = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    QCOMPARE(result->outcome(), WebSuccessViewController::Outcome::Failure);
    QCOMPARE(result->hintMessage(), QString("失败原因:交易密码错误次数过多，请1分钟后再试"));
    renderToPng(m_fixture->window.get(), "buy-fund-waiting");
}

void TestBuyFund::timeOutAfterSendingIsUnknown() {
    BuyFundInputViewController *screen = openLoaded();
    // Answered only once the server stops, long after the app gave up: the app's time-out counts from the moment the
    // order went out, so it cannot fire before the server has the order, however busy the machine.
    m_fixture->server->script("fundInfo/userBuyFund",
                              DevServer::Reply::delayed(600000, R"({"code":"100","data":{"result":{}}})"));
    typeAmount(screen, "1000");
    agree(screen);
    // Confirming a cash order asks for no card limit, so the short time-out set next meets the
    // order itself and not a question before it.
    chooseCash(screen);
    // Set only after the screen has loaded, so that 300 ms do not cut off the loading.
    HttpClient::shared()->setTransferTimeout(300);
    screen->viewFooter()->sureButton()->click();
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    auto *result = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    // The server may have carried out the order although no answer came, so the page must claim
    // neither success nor failure, and it offers the records for the user to look it up.
    QCOMPARE(result->outcome(), WebSuccessViewController::Outcome::Unknown);
    QVERIFY(result->recordsButton());
    // The server notes a request once a thread of its own takes it, which on a busy machine may be after the app gave
    // up on it: the one order sent is waited for, never counted at once.
    WAIT_COMPARE(m_fixture->requests("fundInfo/userBuyFund").size(), 1);
}

void TestBuyFund::shortPasswordSendsNothing() {
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    typeAmount(screen, "1000");
    agree(screen);
    screen->viewFooter()->sureButton()->click();
    // One digit short of six. The panel must stay open with the five digits kept, so that the user
    // has only to add the last one.
    TradingFixture::type(screen->sheet(), "13579");
    screen->sheet()->passwordInputView()->fireButton()->click();
    QVERIFY(Toast::history().contains("请输入6位数字交易密码"));
    QVERIFY(screen->sheet()->passwordInputView());
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString("13579"));
    QVERIFY(m_fixture->requests("fundInfo/userBuyFund").isEmpty());
}

void TestBuyFund::paySourceChangeClearsTheBox() {
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    typeAmount(screen, "1000");
    agree(screen);
    screen->viewFooter()->sureButton()->click();
    TradingFixture::type(screen->sheet(), "135");
    // The panel is open while the source changes from cash to card; digits typed to pay from one
    // source must not be left to confirm the other.
    screen->tableView()->selectRow({0, 0});
    screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CardRow});
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());

    // Leaving the screen takes the panel and its digits with it.
    TradingFixture::type(screen->sheet(), "13");
    // Leaving may destroy the box or only empty it, and the QPointer lets the check accept both
    // without touching a deleted widget.
    QPointer<ZCTradeInputView> box = screen->sheet()->inputView();
    m_fixture->nav->popViewController(false);
    QVERIFY(!box || box->nums().isEmpty());
}

void TestBuyFund::nonDictionarySuccessStillSucceeds() {
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    // The result is a plain string, so it holds no order numbers for the progress page; code 100
    // still means success, and the plain result page has to say so.
    m_fixture->server->script("fundInfo/userBuyFund", TradingFixture::reply("100", QJsonValue("ok"), "购买成功"));
    buy(screen, "1000", TradingFixture::TradePassword);
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    QCOMPARE(qobject_cast<WebSuccessViewController *>(m_fixture->top())->outcome(),
             WebSuccessViewController::Outcome::Success);
}

void TestBuyFund::reloadsMakeNoNewSectionViews() {
    BuyFundInputViewController *screen = openLoaded();
    // Reloading has to reuse the views of the sections. If each reload made new ones, the widgets
    // would pile up for as long as the screen is open.
    QCOMPARE(widgetsAddedByReloads(screen), 0);
}

void TestBuyFund::keysBuyAsTapsDo_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("taps") << false;
    QTest::newRow("keys") << true;
}

// Six digits typed on the computer's keyboard and Return send the order that taps on the keypad and the confirm
// button send.
void TestBuyFund::keysBuyAsTapsDo() {
    QFETCH(bool, byKeys);
    BuyFundInputViewController *screen = openLoaded();
    if (byKeys) {
        confirmByKeys(screen, "2000.5");
        QTest::keyClicks(screen->sheet()->inputView(), "135");
        // The digits are typed in two halves so that the picture shows a box partly filled; settle
        // lets the screen come to rest before it is taken.
        QVERIFY(settle());
        renderToPng(m_fixture->window.get(), "buy-fund-password-by-keyboard");
        QTest::keyClicks(screen->sheet()->inputView(), "790");
        QTest::keyClick(screen->sheet()->inputView(), Qt::Key_Return);
    } else {
        buy(screen, "2000.5", TradingFixture::TradePassword);
    }
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    const QList<DevServer::Request> orders = m_fixture->requests("fundInfo/userBuyFund");
    // Both rows go through the same checks, which is what makes the two ways equal: one order,
    // with the same price, source, fund and password.
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.at(0).params.value("price"), QString("2000.50"));
    QCOMPARE(orders.at(0).params.value("payType"), QString("2"));
    QCOMPARE(orders.at(0).params.value("fundCode"), QString("960004"));
    QCOMPARE(orders.at(0).params.value("password"), QString(TradingFixture::TradePassword));
}

// Esc over the password panel cancels the panel, digits and all, and leaves the buy screen on top; Return with
// fewer than six digits asks for them as the confirm button does and sends nothing.
void TestBuyFund::keyboardBackClosesThePasswordPanelAlone() {
    BuyFundInputViewController *screen = openLoaded();
    chooseCash(screen);
    confirmByKeys(screen, "1000");
    QTest::keyClicks(screen->sheet()->inputView(), "13579");
    QTest::keyClick(screen->sheet()->inputView(), Qt::Key_Return);
    QVERIFY(Toast::history().contains("请输入6位数字交易密码"));
    QVERIFY(screen->sheet()->passwordInputView());
    // Sent to whatever has the focus, which must still be inside the panel after the refused
    // Return for Esc to cancel it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    WAIT_VERIFY(!screen->sheet()->passwordInputView());
    QCOMPARE(m_fixture->top(), screen);
    QVERIFY(screen->isAncestorOf(QApplication::focusWidget()));
    // Return reaches the buy screen's own control only if the focus really came back to it, and it
    // then opens the panel anew.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    // The 13579 from before must not be there: a cancelled panel leaves no digits for the next
    // one.
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());
    QVERIFY(m_fixture->requests("fundInfo/userBuyFund").isEmpty());
}

// The sheet of pay sources takes the focus as it shows; Esc over it puts it away with the source unchanged and leaves
// the buy screen on top.
void TestBuyFund::keyboardBackPutsThePaySheetAway() {
    BuyFundInputViewController *screen = openLoaded();
    auto *source = qobject_cast<ChargeBankCell *>(screen->tableView()->cellForRow({0, 0}));
    const QString bank = source->bankNameAndTrailNumLB()->text();
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    screen->tableView()->selectRow({0, 0});
    QVERIFY(screen->paySelectView()->isVisible());
    // The focus is in the sheet, on its first control.
    QWidget *focus = QApplication::focusWidget();
    // isAncestorOf is also true for the widget itself, so the second condition is needed to show
    // that the focus is on a control inside the sheet.
    QVERIFY(screen->paySelectView()->isAncestorOf(focus) && focus != screen->paySelectView());
    // The control is known by the name that a screen reader would speak, here the close button's.
    QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), QString("关闭"));
    QTest::keyClick(m_fixture->window.get(), Qt::Key_Escape);
    QVERIFY(!screen->paySelectView()->isVisible());
    QCOMPARE(m_fixture->top(), screen);
    // Compared with the text read before the sheet opened, since closing it without a choice must
    // leave the source as it was.
    QCOMPARE(source->bankNameAndTrailNumLB()->text(), bank);
}

ORBELUNE_TEST_MAIN(TestBuyFund)
#include "tst_buyfund.moc"
