/*
 * Takes a programme order through amount entry, order detail, payment and the record page, all on
 * one navigation stack against a development server. Every test starts from a reset fixture with a
 * user signed in. The programme id goes into the entry page; the order made from it has an id of
 * its own, which the payment and the record page receive as orderId. Amounts appear as typed text,
 * as text with two decimals in requests and payments, and as whole cents in the detail page's
 * total.
 */
#include "ProgrammeOrderTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/LineLabel.h"
#include "platform/NavigationItem.h"
#include "programmes/BuyProResultViewController.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PlanMoneyInputViews.h"
#include "programmes/PurchasePlanDetailViewController.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "trading/TradingScreens.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

class TestProgrammeOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The trading screens are registered once for the run, before a test needs the payment page.
    // Signing in is repeated for each test instead.
    void initTestCase() {
        m_fixture = std::make_unique<ProgrammeFixture>();
        registerTradingScreens();
    }
    // Signing in comes after the reset, so the reset cannot undo it and each test begins with the
    // same user.
    void init() {
        m_fixture->reset();
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
    }
    void cleanup() { m_fixture->close(); }

    void amountRules_data();
    void amountRules();
    void confirmWaitsForTheMinimum();
    void oneOrderPerDoubleTap();
    void payingOneFundLeavesTheRemainder();
    void fundRows();
    void resultModes_data();
    void resultModes();
    void resultBackReturnsToStep();

private:
    // The default programme has a minimum of 1000.00, which the amount rules rely on. The step
    // travels on with the order and arrives in the detail page's passDic().
    PlanMoneyInputViewController *openEntry(const QString &programmeId = QStringLiteral("1001")) {
        auto *entry = new PlanMoneyInputViewController;
        entry->setPassDic(
            {{QStringLiteral("step"), QStringLiteral("0")}, {QStringLiteral("programmeId"), programmeId}});
        m_fixture->nav->pushViewController(entry, false);
        return entry;
    }

    PurchasePlanDetailViewController *placeOrder(const QString &amount) {
        return ProgrammeOrderTesting::placeOrder(*m_fixture, amount);
    }

    // Joins the texts in the order findChildren() yields the labels, not by their place on screen,
    // so the unit can precede its amount, as in 元|300.00. Visibility is asked relative to the
    // direct parent, so a label hidden itself is left out, while the state of widgets further up
    // does not matter.
    static QString rowTexts(TableView *table, const IndexPath &indexPath) {
        QStringList texts;
        for (QLabel *label : table->cellForRow(indexPath)->findChildren<QLabel *>()) {
            if (label->isVisibleTo(label->parentWidget()) && !label->text().isEmpty())
                texts.append(label->text());
        }
        return texts.join('|');
    }

    // Funds sit in section 1, on the detail page and on the record page alike. The static_cast
    // checks nothing at run time, so row must be one that holds a fund.
    static Button *payButton(TableView *table, int row) {
        return static_cast<PurchasePlanDetailCell1_x *>(table->cellForRow({1, row}))->payBtn;
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

// Each row gives the keys typed, whether consent is ticked, the text the field keeps, the visible
// hint and whether confirm is enabled. Confirm needs both consent and an amount that reaches the
// minimum; the hint does not decide it.
void TestProgrammeOrder::amountRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const QString minimum = "最低起购金额1000.00元";
    // One cent short of the minimum, the closest amount that must fail.
    QTest::newRow("below the minimum") << "999.99" << true << "999.99" << minimum << false;
    QTest::newRow("the minimum") << "1000" << true << "1000"
                                 << "" << true;
    // Missing consent keeps confirm disabled without any hint.
    QTest::newRow("without consent") << "1000" << false << "1000"
                                     << "" << false;
    // An empty field is not reported as below the minimum; it just leaves confirm disabled.
    QTest::newRow("empty") << "" << true << ""
                           << "" << false;
    // The hint line says why the last key was refused, until the next change rewrites it.
    QTest::newRow("letters refused") << "abc" << true << ""
                                     << "只能输入数字和小数点" << false;
    // The refused letters leave 1000 in the field, which meets the minimum, so confirm is enabled
    // even while the hint is showing.
    QTest::newRow("trailing letters refused") << "1000abc" << true << "1000"
                                              << "只能输入数字和小数点" << true;
    // The 5 is refused as a third decimal and 1200.34 remains.
    QTest::newRow("third decimal refused") << "1200.345" << true << "1200.34"
                                           << "最多输入两位小数" << true;
    // Only the second point is dropped. The 5 after it is accepted as the second decimal, giving
    // 1000.55, and that accepted key leaves no hint behind.
    QTest::newRow("second point refused alone") << "1000.5.5" << true << "1000.55"
                                                << "" << true;
    QTest::newRow("leading zeros count for nothing") << "0001000" << true << "1000"
                                                     << "" << true;
}

void TestProgrammeOrder::amountRules() {
    QFETCH(QString, typed);
    QFETCH(bool, agreed);
    QFETCH(QString, shown);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    PlanMoneyInputViewController *entry = openEntry();
    // The minimum has to be there before typing, because both the hint and the confirm button
    // depend on it.
    WAIT_COMPARE(entry->minPrice(), QString("1000.00"));
    QCOMPARE(entry->cell()->buyPriceTF->placeholderText(), QString("1000.00元起购"));
    if (agreed)
        entry->footer()->agreeBtn->click();
    // Real key events are needed here: the field refuses input key by key, and setText() would get
    // past that.
    QTest::keyClicks(entry->cell()->buyPriceTF, typed);
    QCOMPARE(entry->cell()->buyPriceTF->text(), shown);
    QLabel *hintLine = entry->footer()->hintLB;
    // A hidden hint line counts as no hint, whatever text it still holds.
    QCOMPARE(hintLine->isVisibleTo(entry->footer()) ? hintLine->text() : QString(), hint);
    QCOMPARE(entry->footer()->button->isEnabled(), enabled);
    if (enabled) {
        // Unticking the consent disables confirm whatever the amount.
        entry->footer()->agreeBtn->click();
        QVERIFY(!entry->footer()->button->isEnabled());
    }
    if (QByteArray(QTest::currentDataTag()) == "below the minimum")
        renderToPng(m_fixture->window.get(), "programme-amount-entry");
}

// The reply is held back for 400 ms, which leaves time to tick consent and type 1500 while no
// minimum is known. In that gap confirm stays disabled and no hint shows.
void TestProgrammeOrder::confirmWaitsForTheMinimum() {
    m_fixture->server->script(
        "programme/checkMinPrice",
        DevServer::Reply::delayed(400, R"({"code":"100","data":{"result":{"minPrice":"2000"}}})"));
    PlanMoneyInputViewController *entry = openEntry();
    entry->footer()->agreeBtn->click();
    QTest::keyClicks(entry->cell()->buyPriceTF, "1500");
    QVERIFY(!entry->footer()->button->isEnabled());
    QVERIFY(!entry->footer()->hintLB->isVisibleTo(entry->footer()));
    WAIT_COMPARE(entry->minPrice(), QString("2000"));
    // The minimum of 2000 now exceeds the 1500 already typed, so the hint must appear without
    // another key press.
    QVERIFY(entry->footer()->hintLB->isVisibleTo(entry->footer()));
    QVERIFY(!entry->footer()->button->isEnabled());

    // Text that slipped past the field (set in code) counts as no amount at all.
    entry->cell()->buyPriceTF->setText(QStringLiteral("3000abc"));
    // If only the leading digits counted, 3000 would pass the minimum of 2000 and enable confirm.
    QVERIFY(!entry->footer()->button->isEnabled());
    // Reloading the page must reuse its widgets; any growth in their number fails.
    QCOMPARE(widgetsAddedByReloads(entry), 0);
}

// The two clicks run back to back, before the reply to the first order can be handled, so the page
// itself has to hold back the second one.
void TestProgrammeOrder::oneOrderPerDoubleTap() {
    PlanMoneyInputViewController *entry = openEntry();
    WAIT_VERIFY(!entry->minPrice().isEmpty());
    // One decimal is typed on purpose: the order request must carry 1000.00, while the detail page
    // must receive 1000.0 just as it was typed.
    QTest::keyClicks(entry->cell()->buyPriceTF, "1000.0");
    entry->footer()->agreeBtn->click();
    entry->footer()->button->click();
    entry->footer()->button->click();
    WAIT_COMPARE(ProgrammeFixture::screenName(m_fixture->top()), QString("PurchasePlanDetailViewController"));
    const QList<DevServer::Request> sent = m_fixture->requests("programme/userBuyProgramme");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QString("POST"));
    QCOMPARE(sent.first().params.value("buyPrice"), QString("1000.00"));
    QCOMPARE(sent.first().params.value("programmeId"), QString("1001"));

    // The screen name was checked just above, which is what allows the static_cast.
    auto *detail = static_cast<PurchasePlanDetailViewController *>(m_fixture->top());
    QCOMPARE(detail->passDic().value("buyPrice").toString(), QString("1000.0"));
    QCOMPARE(detail->passDic().value("step").toString(), QString("0"));
    QCOMPARE(detail->passDic().value("programmeName").toString(), QString("澄岚稳健增利组合"));
    WAIT_COMPARE(detail->fundInfoList().size(), qsizetype(4));
    QCOMPARE(rowTexts(detail->tableView(), {0, 0}), QString("计划投资金额|1000.0元"));
}

// Follows the total through two payments: 100000 cents at first, 55000 once the first fund's
// 450.00 is paid, and 0 after the rest. The same detail page stays on the stack throughout and has
// to pick up the new state each time it is returned to.
void TestProgrammeOrder::payingOneFundLeavesTheRemainder() {
    PurchasePlanDetailViewController *detail = placeOrder("1000");
    QVERIFY(detail);
    QCOMPARE(detail->navigationItem()->title(), QString("购买方案明细"));
    QCOMPARE(detail->wholeOrderCents(), 100000);
    QVERIFY(detail->footer()->confirBtn->isEnabled());
    renderToPng(m_fixture->window.get(), "programme-order-detail");

    // The first fund (45 %) alone.
    payButton(detail->tableView(), 0)->click();
    auto *payment = qobject_cast<PayMentViewController *>(m_fixture->top());
    QVERIFY(payment);
    QCOMPARE(payment->passDic().value("price").toString(), QString("450.00"));
    QCOMPARE(payment->passDic().value("fundCode").toString(), QString("510301"));
    QCOMPARE(payment->passDic().value("orderId").toString(), detail->info1().programmeOrderId);
    QVERIFY(ProgrammeOrderTesting::pay(*m_fixture, "BuyProResultViewController"));
    const DevServer::Request paid = m_fixture->requests("programme/payProgrammeFund").last();
    QCOMPARE(paid.params.value("fundCode"), QString("510301"));
    QCOMPARE(paid.params.value("orderId"), detail->info1().programmeOrderId);

    // The record page shows the fund paid; coming back, so does the detail, and the whole order costs what is left.
    auto *record = static_cast<BuyProResultViewController *>(m_fixture->top());
    // The emptiness test must come first, because first() may not be called on an empty list. The
    // wait covers both the loading of the record and the fund turning to paid.
    WAIT_VERIFY(!record->fundInfoList().isEmpty() && record->fundInfoList().first().isPaid());
    QVERIFY(!payButton(record->tableView(), 0)->isVisibleTo(record->tableView()));
    QVERIFY(payButton(record->tableView(), 1)->isVisibleTo(record->tableView()));
    // Back goes past the used payment form: a finished payment is not offered again.
    record->leftbtn()->click();
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(detail));
    // 100000 less the 45000 just paid. The wait is needed because the page is on top again before
    // its new figures are in.
    WAIT_COMPARE(detail->wholeOrderCents(), 55000);
    QVERIFY(!payButton(detail->tableView(), 0)->isVisibleTo(detail->tableView()));

    detail->footer()->confirBtn->click();
    payment = qobject_cast<PayMentViewController *>(m_fixture->top());
    QVERIFY(payment);
    QCOMPARE(payment->passDic().value("price").toString(), QString("550.00"));
    // A payment for all that is left names no fund; the missing fundCode is what sets it apart
    // from the single payment above.
    QVERIFY(!payment->passDic().contains("fundCode"));
    QCOMPARE(payment->passDic().value("programmeName").toString(), QString("澄岚稳健增利组合"));
    QVERIFY(ProgrammeOrderTesting::pay(*m_fixture, "BuyProResultViewController"));
    // Pops straight to the detail page, without the record page's back button, so the refresh must
    // not depend on that button.
    m_fixture->nav->popToViewController(detail, false);
    WAIT_VERIFY(!detail->footer()->confirBtn->isEnabled());
    QCOMPARE(detail->wholeOrderCents(), 0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(!payButton(detail->tableView(), row)->isVisibleTo(detail->tableView()));
    // Confirm is disabled by now, so this click must not open another payment.
    detail->footer()->confirBtn->click();
    QCOMPARE(m_fixture->top(), detail);
}

// The names are 12 and 13 characters long: the first fits whole, the second loses its last
// character with no ellipsis. In the first fund price and fundAmount differ, 300 against 300.5,
// and the row must show the price.
void TestProgrammeOrder::fundRows() {
    const QJsonObject order{{"programmeOrderId", "9001"},
                            {"programmeName", "星桥均衡成长组合"},
                            {"fundList", QJsonArray{QJsonObject{{"fundName", "一二三四五六七八九十甲乙"},
                                                                {"fundCode", "520101"},
                                                                {"is_pay", "0"},
                                                                {"price", "300"},
                                                                {"fundAmount", "300.5"}},
                                                    QJsonObject{{"fundName", "一二三四五六七八九十甲乙丙"},
                                                                {"fundCode", "520102"},
                                                                {"is_pay", "1"},
                                                                {"price", "700"},
                                                                {"fundAmount", "700"}}}}};
    m_fixture->server->script("programme/buyProgrammeDetail", DevServer::Reply::success(order));
    auto *detail = new PurchasePlanDetailViewController;
    // The page is opened here by order id and planned amount alone, with no entry page before it.
    detail->setPassDic({{"programmeOrderId", "9001"}, {"buyPrice", "1000"}});
    m_fixture->nav->pushViewController(detail, false);
    WAIT_COMPARE(detail->fundInfoList().size(), qsizetype(2));
    QCOMPARE(rowTexts(detail->tableView(), {1, 0}), QString("一二三四五六七八九十甲乙|元|300.00"));
    QCOMPARE(rowTexts(detail->tableView(), {1, 1}), QString("一二三四五六七八九十甲乙|元|700.00"));
    QVERIFY(payButton(detail->tableView(), 0)->isVisibleTo(detail->tableView()));
    QVERIFY(!payButton(detail->tableView(), 1)->isVisibleTo(detail->tableView()));
    // One fund is paid: the whole order now costs the unpaid rest, not the planned amount.
    QCOMPARE(detail->wholeOrderCents(), 30000);
}

// The builder decides the type sent to the server, the page title, the wording of the first row
// and the height of the footer under the funds.
void TestProgrammeOrder::resultModes_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleRow");
    QTest::addColumn<qreal>("footerHeight");
    QTest::addColumn<int>("funds");
    // Nothing of a fresh order is redeemed yet: its redemption record lists no fund.
    QTest::newRow("buy") << "buy"
                         << "1"
                         << "购买记录"
                         << "买入 澄岚稳健增利组合" << 0.0 << 4;
    QTest::newRow("sale") << "sale"
                          << "2"
                          << "赎回记录"
                          << "赎回 澄岚稳健增利组合(PO2026000001)" << 260.0 << 0;
}

void TestProgrammeOrder::resultModes() {
    QFETCH(QString, builder);
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(QString, titleRow);
    QFETCH(qreal, footerHeight);
    QFETCH(int, funds);
    PurchasePlanDetailViewController *detail = placeOrder("2000");
    QVERIFY(detail);
    const QString orderId = detail->info1().programmeOrderId;
    // Drops what placing the order sent, so that first() below picks up the request made by the
    // record page.
    m_fixture->server->clearRequests();
    auto *record = new BuyProResultViewController;
    record->setBuilder(builder);
    // The key depends on the mode: programmName for a sale, programmeName for a purchase. The
    // spelling is part of what is handed over, so the two must not be merged here. The sale's name
    // also carries an order number in brackets, which the title row has to repeat.
    record->setPassDic({{"orderId", orderId},
                        {builder == "sale" ? "programmName" : "programmeName",
                         builder == "sale" ? "澄岚稳健增利组合(PO2026000001)" : "澄岚稳健增利组合"}});
    m_fixture->nav->pushViewController(record, false);
    // An order id shows that the reply has arrived. Waiting for funds would not do, since the sale
    // record has none.
    WAIT_VERIFY(!record->info1().programmeOrderId.isEmpty());
    QCOMPARE(record->fundInfoList().size(), qsizetype(funds));
    QCOMPARE(record->navigationItem()->title(), title);
    const DevServer::Request asked = m_fixture->requests("userAssets/buyOrderFundDetail").first();
    QCOMPARE(asked.params.value("type"), type);
    QCOMPARE(asked.params.value("orderId"), orderId);
    QCOMPARE(seenText(rowTexts(record->tableView(), {0, 0})), titleRow);
    QCOMPARE(record->heightForFooter(record->tableView(), 1), footerHeight);
    // The first fund takes 45 % of the 2000 ordered, hence 900.00. The sale record has no fund row
    // to read.
    if (funds > 0)
        QCOMPARE(rowTexts(record->tableView(), {1, 0}), QString("青屿纯债A|元|900.00"));
    renderToPng(m_fixture->window.get(), "programme-result-" + builder);
}

// Step 1 stands for the first page pushed here, so going back has to skip the plain page lying
// between it and the record.
void TestProgrammeOrder::resultBackReturnsToStep() {
    auto *second = new FullScreenViewController;
    m_fixture->nav->pushViewController(second, false);
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    auto *record = new BuyProResultViewController;
    record->setBuilder("buy");
    record->setPassDic({{"orderId", "none"}, {"step", "1"}});
    m_fixture->nav->pushViewController(record, false);
    record->leftbtn()->click();
    // The cast gives both sides the same pointer type, which the comparison needs.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(second));

    // A step beyond the stack pops just the record page.
    auto *other = new BuyProResultViewController;
    other->setBuilder("buy");
    other->setPassDic({{"orderId", "none"}, {"step", "9"}});
    m_fixture->nav->pushViewController(other, false);
    other->leftbtn()->click();
    // The page in between went with the first return, so the second record lay directly on this
    // one and popping it alone ends here again.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(second));
}

QTEST_MAIN(TestProgrammeOrder)
#include "tst_programmeorder.moc"
