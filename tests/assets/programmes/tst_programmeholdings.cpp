/*
 * Drives the screens of bought programmes against the development server: the list of orders, one
 * order's page with its assets card, and the profit pages by day and by order. One fixture serves
 * the whole class, and each test starts with it reset, in a new world and with a new sign-in. Some
 * tests really place and pay an order and then move the world's clock; others script a reply with
 * chosen figures and check how they are shown. Replies arrive later than the push that asks for
 * them, so tests wait for a reply's effect before they read cells or count requests.
 */
#include "devserver/world/DevWorld.h"
#include "tests/programmes/ProgrammeOrderTesting.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReadyAccountFixture.h"

#include "account/AccountScreens.h"
#include "account/realname/AuthMeViewController.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/AssetScreens.h"
#include "assets/programmes/CaseRichDetailViewController.h"
#include "assets/programmes/MyCombinedViewController.h"
#include "assets/programmes/MyRichCaseCells.h"
#include "assets/programmes/MyRichCaseViewController.h"
#include "assets/programmes/MyRichHeadView.h"
#include "assets/programmes/MyRichTableViewCell.h"
#include "assets/programmes/SingleDealDetailViewController.h"
#include "assets/programmes/SingleDetailHeadView.h"
#include "assets/programmes/TotalProfitCells.h"
#include "assets/programmes/TotalProfitDetailViewController.h"
#include "core/screens/NetworkErrorView.h"
#include "core/screens/NoDataView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/NavigationItem.h"
#include "platform/Toast.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "programmes/RedeemListCells.h"
#include "programmes/RedeemListViewController.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "tests/support/Settle.h"
#include "trading/TradingScreens.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSlider>

// The server, the signed-in User and the toast history outlive a single test. A test may change
// them freely only because init sets them up again before the next one.
class TestProgrammeHoldings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first init, so the registrations hold for all tests here
    // while init renews the state that they change.
    void initTestCase() {
        m_fixture = std::make_unique<ProgrammeFixture>();
        registerAccountScreens();
        registerTradingScreens();
        registerAssetScreens();
    }
    void init() {
        m_fixture->reset();
        // A fresh world for every test, on a Tuesday morning before the exchanges open.
        m_fixture->server->startOver(ReadyAccountFixture::WorldNow);
        // Signing in follows the restart, so the session is made in the world that the test runs
        // in. The toasts are cleared last, which keeps the history checked by reminderSave to
        // messages of its own run.
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
        Toast::clearHistory();
    }
    // Qt Test also calls this after a failed test, so a check that returns early still leaves the
    // fixture closed.
    void cleanup() { m_fixture->close(); }

    void holdingsListFromTheServer();
    void holdingsFigures_data();
    void holdingsFigures();
    void holdingsWithoutListShowNoData();
    void boughtOrderFromTheServer();
    void valueColumnAndProfitSentence();
    void fundRowsOpenTheirFunds();
    void payWithoutRealNameOpensAuthentication();
    void redeemFollowsEveryReply();
    void reminderSave_data();
    void reminderSave();
    void orderNeedsItsOwner();
    void assetsCard();
    void totalProfitFoldsOneDayAtATime();
    void totalProfitEmptyAndMissingTotal();
    void singleOrderProfit();

private:
    // The exchanges' opening `days` days after the test's morning, when payments made then hold their shares.
    void openingAfter(int days) {
        // Counts in seconds from the test's start, not from the world's current time, so two calls
        // do not add up. For days = 2 the clock stands 2 * 86400 + 1800 = 174600 seconds after
        // WorldNow.
        m_fixture->server->world().setNow(ReadyAccountFixture::WorldNow + days * 86400 + 30 * 60);
    }

    // An order of 1,000.00 of the first programme with its first fund paid; its id.
    QString partlyPaidOrder() {
        // An empty id tells the caller that placing or paying failed. Callers check it with
        // QVERIFY themselves, because a failed QVERIFY returns only from the function it stands
        // in.
        PurchasePlanDetailViewController *detail = ProgrammeOrderTesting::placeOrder(*m_fixture, "1000");
        if (!detail)
            return {};
        const QString orderId = detail->info1().programmeOrderId;
        static_cast<PurchasePlanDetailCell1_x *>(detail->tableView()->cellForRow({1, 0}))->payBtn->click();
        if (!ProgrammeOrderTesting::pay(*m_fixture, QStringLiteral("BuyProResultViewController")))
            return {};
        // Going back to the home screen takes the order and payment screens off the stack, so the
        // test's own screen is pushed straight onto home.
        m_fixture->nav->popToViewController(m_fixture->home, false);
        return orderId;
    }

    // The push is not animated, but the data the screen asks for still comes later, so callers
    // wait for it before they read the tables.
    template <class Screen> Screen *open(const QVariant &passValue = {}) {
        auto *screen = new Screen;
        if (passValue.isValid())
            screen->setPassValue(passValue);
        m_fixture->nav->pushViewController(screen, false);
        return screen;
    }

    // Every test of the order page uses this same hand-over and varies only the id. Its
    // countAmount of 1000 differs from the 9 in orderReply, so the two sources can be told apart.
    MyRichCaseViewController *openOrder(const QString &orderId) {
        CaseModel order;
        order.orderId = orderId;
        order.countAmount = QStringLiteral("1000");
        order.name = QStringLiteral("澄岚稳健增利组合");
        order.programmeId = QStringLiteral("1001");
        return open<MyRichCaseViewController>(QVariant::fromValue(order));
    }

    static QJsonObject fund(const QString &name, const QString &code) {
        return {{"fundName", name}, {"fundCode", code}, {"fundMoneyType", "0"}};
    }

    // A full reply with one held fund; the arguments vary whether the order may be redeemed and
    // which funds are unpaid or being redeemed. The raw strings are picked to show formatting at
    // work: the name has blanks around it and 455.5 has one decimal. The reminder starts switched
    // on with reduce 10 and rise 20, and reminderSave's rows are measured against these values.
    static QJsonObject orderReply(const QString &canSale, const QJsonArray &unpay = {}, const QJsonArray &sale = {}) {
        QJsonObject bought = fund(" 青屿纯债A ", "510301");
        bought.insert("currentPrice", "455.5");
        bought.insert("buyRate", "45");
        bought.insert("share", "450");
        bought.insert("profitRate", "1.22");
        return {{"isRemind", "1"},
                {"reduce", "10"},
                {"rise", "20"},
                {"countAmount", "9"},
                {"lastProfit", "0"},
                {"countProfit", "12.5"},
                {"profitRate", "1.25"},
                {"programRate", "6.5"},
                {"days", "30"},
                {"planPrice", "1000"},
                {"haveBuy", "450"},
                {"canSale", canSale},
                {"detail", QJsonObject{{"buy", QJsonArray{bought}}, {"unpay", unpay}, {"sale", sale}}}};
    }

    // Takes the six digits after the first '#' of the style sheet, so expected colours are written
    // without it, as in 333333. If there is no '#', indexOf gives -1 and the sheet's first six
    // characters come back, which makes the comparison fail rather than the access.
    static QString colour(const QLabel *label) {
        const QString sheet = label->styleSheet();
        return sheet.mid(sheet.indexOf('#') + 1, 6);
    }

    void scriptHoldings(const QJsonObject &assets, const QJsonArray &list) {
        m_fixture->server->script("userassets/getProAssets",
                                  DevServer::Reply::success(QJsonObject{{"assets", assets}, {"list", list}}));
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

void TestProgrammeHoldings::holdingsListFromTheServer() {
    const QString orderId = partlyPaidOrder();
    QVERIFY(!orderId.isEmpty());
    auto *list = open<MyCombinedViewController>();
    WAIT_VERIFY(!list->orders().isEmpty());
    QCOMPARE(list->navigationItem()->title(), QString("我购买的组合"));
    const DevServer::Request sent = m_fixture->requests("userassets/getProAssets").last();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("10"));
    // Newest order first; only the paid fund counts.
    const CaseModel newest = list->orders().first();
    QCOMPARE(newest.orderId, orderId);
    auto *card = static_cast<MyRichTableViewCell *>(list->tableView()->cellForRow({1, 0}));
    // The card puts at most 11 characters of the serial after the name; left(11) returns a shorter
    // serial whole.
    QCOMPARE(seenText(card->nameLabel->text()), "澄岚稳健增利组合" + newest.orderSn.left(11));
    QCOMPARE(card->planPriceLabel->text(), QString("1,000.00元"));
    // Only the ending is compared here. The date in front of it is checked in holdingsFigures,
    // where the reply's addTime is known.
    QVERIFY(card->timeLabel->text().endsWith("计划购入"));
    QCOMPARE(list->headView()->totalPriceButton()->text(), Utils::toFormatPriceString(list->userAsset().countAmount));
    renderToPng(m_fixture->window.get(), "programme-holdings");
    // Reloading the table must not leave more widgets behind each time, so the count of added ones
    // has to be 0.
    QCOMPARE(widgetsAddedByReloads(list), 0);

    // Back from its own order page the list stays; shown again otherwise, it reloads page 1.
    const qsizetype asked = m_fixture->requests("userassets/getProAssets").size();
    list->tableView()->selectRow({1, 0});
    auto *order = qobject_cast<MyRichCaseViewController *>(m_fixture->top());
    QVERIFY(order);
    QCOMPARE(order->userCaseModel().orderId, orderId);
    m_fixture->nav->popViewController(false);
    // Gives a request time to go out if the page wrongly sends one; without this pause the
    // unchanged count below would prove nothing.
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests("userassets/getProAssets").size(), asked);
    // An unrelated screen stands in for any other trip away from the list. Unlike the return from
    // the order page, this one must send exactly one more request.
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_COMPARE(m_fixture->requests("userassets/getProAssets").size(), asked + 1);

    list->headView()->profitButton()->click();
    QCOMPARE(ProgrammeFixture::screenName(m_fixture->top()), QString("TotalProfitDetailViewController"));
    m_fixture->nav->popViewController(false);
    QWidget *caption = list->viewForHeader(list->tableView(), 1);
    caption->findChild<Button *>()->click();
    QCOMPARE(ProgrammeFixture::screenName(m_fixture->top()), QString("DealListViewController"));
}

// Each row pairs raw figures from the reply with the text they must turn into: the last profit in
// the head, and the total profit, its colour and the name with serial on the card.
void TestProgrammeHoldings::holdingsFigures_data() {
    QTest::addColumn<QString>("lastProfit");
    QTest::addColumn<QString>("headLast");
    QTest::addColumn<QString>("countProfit");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("cardColour");
    QTest::addColumn<QString>("orderSn");
    QTest::addColumn<QString>("name");
    // The 17 characters of PO2026000001XYZAB are cut to the first 11, PO202600000. In the head,
    // -3.456 is rounded to -3.46, and a total of 0 takes the neutral colour without a sign.
    QTest::newRow("loss, long serial") << "-3.456"
                                       << "-3.46"
                                       << "0"
                                       << "0.00"
                                       << "333333"
                                       << "PO2026000001XYZAB"
                                       << "明湾组合PO202600000";
    // Eight characters are under the limit, so this serial stays whole. Gains get a plus sign, and
    // thousands are separated: 1234.5 becomes +1,234.50.
    QTest::newRow("gain, short serial") << "1234.5"
                                        << "+1,234.50"
                                        << "88"
                                        << "+88.00"
                                        << "ef443b"
                                        << "PO202612"
                                        << "明湾组合PO202612";
    // With an empty serial the name stands alone, with nothing appended.
    QTest::newRow("fall") << "0"
                          << "0.00"
                          << "-5"
                          << "-5.00"
                          << "3fae30"
                          << ""
                          << "明湾组合";
    // Sign and colour must follow the rounded figure, not the raw one: 0.004 is above zero but
    // shows as 0.00, so it gets neither the plus sign nor the gain's colour.
    QTest::newRow("a gain that rounds to nothing") << "0"
                                                   << "0.00"
                                                   << "0.004"
                                                   << "0.00"
                                                   << "333333"
                                                   << ""
                                                   << "明湾组合";
}

void TestProgrammeHoldings::holdingsFigures() {
    QFETCH(QString, lastProfit);
    QFETCH(QString, headLast);
    QFETCH(QString, countProfit);
    QFETCH(QString, card);
    QFETCH(QString, cardColour);
    QFETCH(QString, orderSn);
    QFETCH(QString, name);
    // The profits are given twice, for the account as a whole and for its single order, because
    // the head reads the first and the card reads the second.
    scriptHoldings({{"countAmount", "12345.6"}, {"lastProfit", lastProfit}, {"countProfit", countProfit}},
                   {QJsonObject{{"orderId", "1"},
                                {"name", "明湾组合"},
                                {"orderSn", orderSn},
                                {"planPrice", "2000"},
                                {"countAmount", "2100"},
                                {"addTime", "2026-12-01"},
                                {"countProfit", countProfit},
                                {"lastProfit", lastProfit}}});
    auto *list = open<MyCombinedViewController>();
    WAIT_COMPARE(list->orders().size(), qsizetype(1));
    QCOMPARE(list->headView()->totalPriceButton()->text(), QString("12,345.60"));
    QCOMPARE(list->headView()->lastProfitLabel()->text(), headLast);
    auto *cell = static_cast<MyRichTableViewCell *>(list->tableView()->cellForRow({1, 0}));
    QCOMPARE(seenText(cell->nameLabel->text()), name);
    QCOMPARE(cell->countPriceLabel->text(), card);
    QCOMPARE(colour(cell->countPriceLabel), cardColour);
    QCOMPARE(cell->timeLabel->text(), QString("2026-12-01计划购入"));
}

void TestProgrammeHoldings::holdingsWithoutListShowNoData() {
    // This reply has assets but no list at all. The page must treat that as an empty list: the
    // no-data view is on, and only the first section is left, without rows.
    m_fixture->server->script("userassets/getProAssets",
                              DevServer::Reply::success(QJsonObject{{"assets", QJsonObject{{"countAmount", "0"}}}}));
    auto *list = open<MyCombinedViewController>();
    WAIT_VERIFY(list->showNoData());
    QCOMPARE(list->tableView()->numberOfSections(), 1);
    QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
    renderToPng(m_fixture->window.get(), "programme-holdings-empty");
}

void TestProgrammeHoldings::boughtOrderFromTheServer() {
    const QString orderId = partlyPaidOrder();
    QVERIFY(!orderId.isEmpty());
    // The paid fund holds its shares from the next opening, then it may be redeemed; its first day's profit is known
    // the day after.
    openingAfter(2);
    MyRichCaseViewController *page = openOrder(orderId);
    // The programme has four funds, so one paid leaves three unpaid. The paid one took 450.00 of
    // the order's 1,000.00, which is the haveBuy checked below.
    WAIT_COMPARE(page->unpayfunds().size(), qsizetype(3));
    const DevServer::Request sent = m_fixture->requests("userAssets/findUserProgramme").last();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("orderId"), orderId);
    QCOMPARE(page->navigationItem()->title(), QString("我的资产配置方案"));
    QCOMPARE(page->buyfunds().size(), qsizetype(1));
    QVERIFY(page->redeemButton()->isEnabled());
    // The hand-over's name and value stand, whatever the reply says.
    QCOMPARE(page->userCaseModel().name, QString("澄岚稳健增利组合"));
    QCOMPARE(page->userCaseModel().haveBuy, QString("450.00"));
    renderToPng(m_fixture->window.get(), "programme-holding-order");

    // The unpaid fund is paid on its own; back on the page the lists are replaced, not added to.
    auto *unpaid = static_cast<MyRichCaseStyleFourCell *>(page->tableView()->cellForRow({3, 0}));
    QCOMPARE(unpaid->valueLabel->text(), QString("300.00元"));
    unpaid->payButton->click();
    auto *payment = qobject_cast<PayMentViewController *>(m_fixture->top());
    QVERIFY(payment);
    QCOMPARE(payment->builder(), QString("buy"));
    // The payment is handed a bare amount, 300.00, although the row shows it with its unit. The
    // order's id goes with it, so that the fund is paid within this order.
    QCOMPARE(payment->passDic().value("fundCode").toString(), QString("510302"));
    QCOMPARE(payment->passDic().value("price").toString(), QString("300.00"));
    QCOMPARE(payment->passDic().value("orderId").toString(), orderId);
    QVERIFY(ProgrammeOrderTesting::pay(*m_fixture, "BuyProResultViewController"));
    m_fixture->nav->popToViewController(page, false);
    // Returning to the page asks for the order again. Were the new lists appended to the old ones,
    // there would be 3 + 2 = 5 unpaid funds and this wait would run out.
    WAIT_COMPARE(page->unpayfunds().size(), qsizetype(2));
    QCOMPARE(page->buyfunds().size(), qsizetype(2));

    static_cast<MyRichCaseStyleHeadCell *>(page->tableView()->cellForRow({0, 0}))->amountButton->click();
    auto *assets = qobject_cast<CaseRichDetailViewController *>(m_fixture->top());
    QVERIFY(assets);
    // The card is given the order as the last reply left it, not as it was when the page opened:
    // 450.00 + 300.00 = 750.00.
    QCOMPARE(assets->userCaseModel().haveBuy, QString("750.00"));
    renderToPng(m_fixture->window.get(), "programme-holding-assets");
    QCOMPARE(widgetsAddedByReloads(assets), 0);
    m_fixture->nav->popToViewController(page, false);
    WAIT_COMPARE(page->unpayfunds().size(), qsizetype(2));

    page->tableView()->selectRow({0, 1});
    auto *profit = qobject_cast<SingleDealDetailViewController *>(m_fixture->top());
    QVERIFY(profit);
    // The daily figures exist only because the clock was moved two days on; on the first opening
    // after the payment there would be none yet.
    WAIT_VERIFY(!profit->details().isEmpty());
    m_fixture->nav->popToViewController(page, false);
    WAIT_COMPARE(page->unpayfunds().size(), qsizetype(2));

    page->redeemButton()->click();
    auto *redeem = qobject_cast<RedeemListViewController *>(m_fixture->top());
    QVERIFY(redeem);
    QCOMPARE(redeem->userCaseModel().orderId, orderId);
}

void TestProgrammeHoldings::valueColumnAndProfitSentence() {
    m_fixture->server->script("userAssets/findUserProgramme", DevServer::Reply::success(orderReply("1")));
    MyRichCaseViewController *page = openOrder("1");
    WAIT_COMPARE(page->buyfunds().size(), qsizetype(1));
    // The gap is the plain difference of the two rates, 6.50 - 1.25 = 5.25. The 30 days are shown
    // in the sentence but do not scale either rate.
    QCOMPARE(page->profitSentence(), QString("已持有30天总收益1.25%,离预期年化收益率(6.50%)还差5.25%"));
    auto *profits = static_cast<MyRichStyleTwoCell *>(page->tableView()->cellForRow({0, 1}));
    QCOMPARE(profits->lastProfitLabel->text(), QString("0.00"));
    QCOMPARE(profits->countAmountLabel->text(), QString("+12.50(1.25%)"));
    // There are four kinds of value but five entries: after the fourth, advanceValueIndex must
    // come round to the first again, so the amount is expected twice.
    const QStringList titles{"金额(元)", "百分比", "份额", "涨跌幅", "金额(元)"};
    const QStringList values{"455.50", "45.00%", "450.00份", "1.22%", "455.50"};
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(page->valueTitle(), titles.at(i));
        // The row is fetched anew in each turn, so that the text read belongs to the value chosen
        // last.
        auto *row = static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow({2, 0}));
        // The reply's name has a blank on both sides, and neither may reach the row.
        QCOMPARE(row->titleLable()->text(), QString("青屿纯债A"));
        QCOMPARE(row->valueLabel()->text(), values.at(i));
        page->advanceValueIndex();
    }
    QCOMPARE(widgetsAddedByReloads(page), 0);
}

void TestProgrammeHoldings::fundRowsOpenTheirFunds() {
    QJsonObject redeeming = fund("远帆价值精选", "510303");
    redeeming.insert("buyStatus", "4");
    m_fixture->server->script(
        "userAssets/findUserProgramme",
        DevServer::Reply::success(orderReply(
            "1", {fund("明湾信用增利", "510302"), fund("禾丰货币A一个很长很长的名字", "000000")}, {redeeming})));
    MyRichCaseViewController *page = openOrder("1");
    WAIT_COMPARE(page->salefunds().size(), qsizetype(1));
    // Section 3 lists the unpaid funds first and those being redeemed after them, here 2 + 1 rows.
    // The two kinds use different cell classes, and static_cast does not check them, so the row
    // numbers below must keep to this order.
    QCOMPARE(page->tableView()->numberOfRowsInSection(3), 3);
    // The name has 14 characters and the row shows the first 12.
    QCOMPARE(static_cast<MyRichCaseStyleFourCell *>(page->tableView()->cellForRow({3, 1}))->titleLabel->text(),
             QString("禾丰货币A一个很长很长的"));
    auto *redeemed = static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow({3, 2}));
    QCOMPARE(redeemed->valueLabel()->text(), QString("赎回中"));
    page->tableView()->selectRow({3, 2});
    auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(ProgrammeFixture::screenName(fundPage), QString("StockAndFundsDetail2ViewController"));
    // The code tells which row was opened: 510303 belongs to the fund being redeemed, not to
    // either of the unpaid ones above it.
    QCOMPARE(fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fundCode, QString("510303"));
}

void TestProgrammeHoldings::payWithoutRealNameOpensAuthentication() {
    m_fixture->server->script("userAssets/findUserProgramme",
                              DevServer::Reply::success(orderReply("1", {fund("明湾信用增利", "510302")})));
    // Emptying id_card on the shared User makes the signed-in account count as one without
    // real-name authentication. The pay button must then lead to the first step of authentication
    // instead of the payment.
    User::shareInstance()->id_card.clear();
    MyRichCaseViewController *page = openOrder("1");
    WAIT_COMPARE(page->unpayfunds().size(), qsizetype(1));
    static_cast<MyRichCaseStyleFourCell *>(page->tableView()->cellForRow({3, 0}))->payButton->click();
    auto *auth = qobject_cast<AuthMeViewController *>(m_fixture->top());
    QVERIFY(auth);
    QCOMPARE(auth->authorStyle(), QString("step1"));
}

void TestProgrammeHoldings::redeemFollowsEveryReply() {
    m_fixture->server->script("userAssets/findUserProgramme", DevServer::Reply::success(orderReply("1")));
    MyRichCaseViewController *page = openOrder("1");
    WAIT_VERIFY(page->redeemButton()->isEnabled());
    // The new script has to be in place before the page is shown again, since popping back is what
    // sends the next request. Here canSale goes from 1 to 0, and the button must follow it down as
    // well as up.
    m_fixture->server->script("userAssets/findUserProgramme", DevServer::Reply::success(orderReply("0")));
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_VERIFY(!page->redeemButton()->isEnabled());
    // Still one fund after two replies, so the second list took the place of the first.
    QCOMPARE(page->buyfunds().size(), qsizetype(1));
}

// The column reduce is the slider's new value, to be compared with the 10 in the reply. The column
// saved holds isRemind, reduce and rise as they must be sent, and an empty list means that no
// request may go out.
void TestProgrammeHoldings::reminderSave_data() {
    QTest::addColumn<int>("reduce");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<bool>("goesAwayFirst");
    QTest::newRow("unchanged leaves without saving") << 10 << false << QStringList() << false;
    QTest::newRow("a change is saved") << 30 << false << QStringList{"1", "30", "20"} << false;
    // Switching off by the slider still sends both thresholds: isRemind and reduce become 0 while
    // rise keeps its 20.
    QTest::newRow("a slider at 0 turns it off") << 0 << false << QStringList{"0", "0", "20"} << false;
    QTest::newRow("a failed save is told and leaves") << 30 << true << QStringList{"1", "30", "20"} << false;
    QTest::newRow("a change survives a trip away") << 30 << false << QStringList{"1", "30", "20"} << true;
}

void TestProgrammeHoldings::reminderSave() {
    QFETCH(int, reduce);
    QFETCH(bool, saveFails);
    QFETCH(QStringList, saved);
    QFETCH(bool, goesAwayFirst);
    m_fixture->server->script("userAssets/findUserProgramme", DevServer::Reply::success(orderReply("1")));
    m_fixture->server->script("userAssets/updateOrder", saveFails ? DevServer::Reply::failure("201", "保存失败")
                                                                  : DevServer::Reply::success(QJsonObject()));
    MyRichCaseViewController *page = openOrder("1");
    // With the reminder on, section 4 has three rows, and row 1 holds the reduce threshold. With
    // it off, a single row is left, which is what the slider at 0 is checked for below.
    WAIT_COMPARE(page->tableView()->numberOfRowsInSection(4), 3);
    auto *threshold = static_cast<MyRichCaseStyleSixCell *>(page->tableView()->cellForRow({4, 1}));
    QCOMPARE(threshold->valueLabel->text(), QString("10%"));
    threshold->slider->setValue(reduce);
    if (reduce == 0)
        WAIT_COMPARE(page->tableView()->numberOfRowsInSection(4), 1);
    else
        renderToPng(m_fixture->window.get(), "programme-holding-reminder");
    if (goesAwayFirst) {
        // Coming back asks for the order again; its reply must not undo the edit.
        m_fixture->server->script("userAssets/findUserProgramme", DevServer::Reply::success(orderReply("0")));
        m_fixture->nav->pushViewController(new FullScreenViewController, false);
        m_fixture->nav->popViewController(false);
        // The canSale of 0 marks the second reply: once the button goes off, that reply has been
        // taken in. It also carries the old reduce of 10, so a label that still reads 30% proves
        // that the edit was kept.
        WAIT_VERIFY(!page->redeemButton()->isEnabled());
        threshold = static_cast<MyRichCaseStyleSixCell *>(page->tableView()->cellForRow({4, 1}));
        QCOMPARE(threshold->valueLabel->text(), QString("%1%").arg(reduce));
    }
    // The page's own left button is what triggers the save; popping the screen through the
    // navigation would pass it by. The page must reach home whether or not the save succeeds.
    page->leftbtn()->click();
    WAIT_VERIFY(m_fixture->top() == m_fixture->home);
    const QList<DevServer::Request> sent = m_fixture->requests("userAssets/updateOrder");
    // One request at most, however the slider was moved and whether or not the page was left and
    // shown again in between.
    QCOMPARE(sent.size(), saved.isEmpty() ? 0 : 1);
    if (!saved.isEmpty()) {
        const QMap<QString, QString> params = sent.first().params;
        QCOMPARE(QStringList({params.value("isRemind"), params.value("reduce"), params.value("rise")}), saved);
        QCOMPARE(params.value("userId"), User::shareInstance()->userId);
    }
    // Checks both directions: the message must be there after a failed save and must be absent in
    // all other rows.
    QCOMPARE(Toast::history().contains("保存失败"), saveFails);
}

void TestProgrammeHoldings::orderNeedsItsOwner() {
    const QString orderId = partlyPaidOrder();
    QVERIFY(!orderId.isEmpty());
    // Changed only after the order has been placed and paid, so it is the order page's request
    // that carries the wrong string.
    User::shareInstance()->userAuthStr = QStringLiteral("forged");
    MyRichCaseViewController *page = openOrder(orderId);
    // The refusal takes the order's place.
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(page->networkErrorView()->message(), QStringLiteral("请先登录"));
    // A refused request must leave nothing to act on: no funds to pay and no way to redeem.
    QVERIFY(page->unpayfunds().isEmpty());
    QVERIFY(!page->redeemButton()->isEnabled());
}

void TestProgrammeHoldings::assetsCard() {
    // No reply is scripted, as the card works from the handed-over model. Only two figures are
    // set; the three left out must read 0.00元 rather than stay blank.
    CaseModel order;
    order.planPrice = QStringLiteral("1000");
    order.countProfit = QStringLiteral("-120.5");
    auto *card = open<CaseRichDetailViewController>(QVariant::fromValue(order));
    QCOMPARE(card->navigationItem()->title(), QString("本方案持有的资产明细"));
    QStringList values;
    for (int row = 0; row < 5; ++row) {
        auto *cell = static_cast<MyRichCaseStyleThreeCell *>(card->tableView()->cellForRow({0, row}));
        values.append(cell->titleLable()->text() + '=' + cell->valueLabel()->text());
        // A loss keeps the neutral colour on this card, even the -120.50 in the fourth row.
        QCOMPARE(cell->valueLabel()->textColor().name(), QString("#333333"));
    }
    QCOMPARE(values, QStringList({"计划买入=1,000.00元", "已买入=0.00元", "总市值=0.00元", "总盈利=-120.50元",
                                  "今日收益=0.00元"}));
}

void TestProgrammeHoldings::totalProfitFoldsOneDayAtATime() {
    // The serial doubles as the order's id, so the last check of this test can tell which child
    // row was opened. The third day below has no dataList at all, unlike a day with an empty one.
    const auto child = [](const QString &sn, const QString &profit) {
        return QJsonObject{{"programmeName", "澄岚组合"}, {"orderSn", sn}, {"orderId", sn}, {"profit", profit}};
    };
    m_fixture->server->script(
        "userAssets/getUserAssetsCountDetail",
        DevServer::Reply::success(QJsonObject{
            {"countProfit", "-8"},
            {"detail",
             QJsonArray{QJsonObject{{"date", "2026-12-10"},
                                    {"dayProfit", "3.5"},
                                    {"dataList", QJsonArray{child("PO202600001", "3.5"), child("PO2026000002", "0")}}},
                        QJsonObject{{"date", "2026-12-09"},
                                    {"dayProfit", "-1.2"},
                                    {"dataList", QJsonArray{child("PO202600003", "-1.2")}}},
                        QJsonObject{{"date", "2026-12-08"}, {"dayProfit", "0"}}}}}));
    auto *page = open<TotalProfitDetailViewController>();
    WAIT_COMPARE(page->dataList().size(), qsizetype(3));
    QCOMPARE(page->navigationItem()->title(), QString("总收益明细"));
    auto *total = static_cast<MyRichCaseStyleOneCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(total->casePriceButton->text(), QString("-8.00"));
    TableView *table = page->tableView();
    // Fetches the day's cell at each call, because folding changes the table and an earlier
    // pointer might not be the cell now shown.
    const auto arrowUp = [table](int section) {
        return static_cast<TotalProfitFatherCell *>(table->cellForRow({section, 0}))->isArrowUp();
    };

    // Section 0 holds the total, so days begin at section 1. Row 0 is the day itself and its
    // orders follow, which makes 1 + 2 = 3 rows once it is open.
    table->selectRow({1, 0});
    QCOMPARE(page->selectSection(), 1);
    QCOMPARE(table->numberOfRowsInSection(1), 3);
    QVERIFY(arrowUp(1));
    auto *first = static_cast<TotalProfitChildCell *>(table->cellForRow({1, 1}));
    auto *second = static_cast<TotalProfitChildCell *>(table->cellForRow({1, 2}));
    QCOMPARE(seenText(first->titleLabel->text()), QString("澄岚组合PO202600001"));
    // The serial PO2026000002 has 12 characters and loses its last one, while the first order's
    // has 11 and stays whole.
    QCOMPARE(seenText(second->titleLabel->text()), QString("澄岚组合PO202600000"));
    QCOMPARE(first->valueLabel->text(), QString("+3.50"));
    QCOMPARE(colour(second->valueLabel), QString("333333"));
    renderToPng(m_fixture->window.get(), "programme-total-profit");

    // Opening the second day must fold the first in the same step: section 1 falls from 3 rows to
    // 1, and section 2 grows to 1 + 1 = 2.
    table->selectRow({2, 0});
    QCOMPARE(page->selectSection(), 2);
    QCOMPARE(table->numberOfRowsInSection(1), 1);
    QCOMPARE(table->numberOfRowsInSection(2), 2);
    QVERIFY(!arrowUp(1));
    QVERIFY(arrowUp(2));
    // Selecting the open day once more closes it, and no other day opens in its place.
    table->selectRow({2, 0});
    QVERIFY(!page->isOpen());
    QCOMPARE(table->numberOfRowsInSection(2), 1);

    // A day without orders turns its arrow but shows no rows.
    table->selectRow({3, 0});
    QVERIFY(arrowUp(3));
    QCOMPARE(table->numberOfRowsInSection(3), 1);

    table->selectRow({1, 0});
    table->selectRow({1, 2});
    auto *single = qobject_cast<SingleDealDetailViewController *>(m_fixture->top());
    QVERIFY(single);
    // The full id is handed on, although the row's title shows the serial cut short.
    QCOMPARE(single->passValue().value<CaseModel>().orderId, QString("PO2026000002"));
}

void TestProgrammeHoldings::totalProfitEmptyAndMissingTotal() {
    m_fixture->server->script("userAssets/getUserAssetsCountDetail",
                              DevServer::Reply::success(QJsonObject{{"detail", QJsonArray{}}}));
    auto *page = open<TotalProfitDetailViewController>();
    // Becomes true once the reply has been taken in, even though that reply holds no total.
    WAIT_VERIFY(page->isCountProfitKnown());
    auto *total = static_cast<MyRichCaseStyleOneCell *>(page->tableView()->cellForRow({0, 0}));
    // A total the reply does not give is unknown, not zero.
    QCOMPARE(total->casePriceButton->text(), QString("--"));
    QCOMPARE(total->casePriceButton->titleColor(Button::Disabled).name(), QString("#333333"));
    // An empty detail list does not bring up the no-data view; a reply without the detail key, as
    // scripted next, does.
    QVERIFY(page->noDataView()->isHidden());

    m_fixture->server->script("userAssets/getUserAssetsCountDetail", DevServer::Reply::success(QJsonObject()));
    auto *empty = open<TotalProfitDetailViewController>();
    WAIT_VERIFY(!empty->noDataView()->isHidden());
}

void TestProgrammeHoldings::singleOrderProfit() {
    const QString orderId = partlyPaidOrder();
    QVERIFY(!orderId.isEmpty());
    // A week and a half of the paid fund's daily moves since its shares were confirmed.
    openingAfter(10);
    CaseModel order;
    order.orderId = orderId;
    auto *page = open<SingleDealDetailViewController>(QVariant::fromValue(order));
    WAIT_VERIFY(!page->details().isEmpty());
    QCOMPARE(page->navigationItem()->title(), QString("收益明细"));
    QCOMPARE(m_fixture->requests("userAssets/getUserAssetsDetail").last().params.value("orderId"), orderId);
    QVERIFY(seenText(page->headView()->nameLabel()->text()).startsWith("澄岚稳健增利组合PO"));
    auto *day = static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(day->titleLable()->text().size(), 10);
    // Days are shown by date alone: the first 10 characters of profit_time, so 2026-12-10 15:00:00
    // becomes 2026-12-10.
    QCOMPARE(day->titleLable()->text(), page->details().first().profit_time.left(10));
    // Losing days come as plain negative figures.
    bool anyLoss = false;
    for (const FundModel &entry : page->details()) {
        bool ok = false;
        const double price = entry.price.toDouble(&ok);
        anyLoss = anyLoss || price < 0;
        QVERIFY2(ok, qPrintable(entry.price));
    }
    // Without at least one losing day in the period, the loop would say nothing about negative
    // figures.
    QVERIFY(anyLoss);
    renderToPng(m_fixture->window.get(), "programme-order-profit");

    // Shown again, it asks again and replaces the days.
    m_fixture->server->script(
        "userAssets/getUserAssetsDetail",
        DevServer::Reply::success(
            QJsonObject{{"programmeName", "澄岚组合"},
                        {"orderSn", "PO2026"},
                        {"orderProfit", "15.5"},
                        {"detail", QJsonArray{QJsonObject{{"profit_time", "2026-12-10 15:00:00"}, {"price", "0"}}}}}));
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    // The scripted reply has one day, so exactly one must be left; adding it to the earlier days
    // would give more.
    WAIT_COMPARE(page->details().size(), qsizetype(1));
    QCOMPARE(seenText(page->headView()->nameLabel()->text()), QString("澄岚组合PO2026"));
    QCOMPARE(page->headView()->countProfitLabel()->text(), QString("+15.50"));
    QCOMPARE(colour(page->headView()->countProfitLabel()), QString("ef443b"));
    day = static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(day->titleLable()->text(), QString("2026-12-10"));
    // A day at zero has no sign, unlike the order's total of +15.50 above.
    QCOMPARE(day->valueLabel()->text(), QString("0.00"));
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestProgrammeHoldings)
#include "tst_programmeholdings.moc"
