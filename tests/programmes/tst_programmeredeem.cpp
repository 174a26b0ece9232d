/*
 * Drives the list of redeemable funds in one order, from the server's reply through its rows to
 * the two ways on: a web page for a single fund, or the payment screen for the order. The first
 * two tests script the fund list, so their rows are fixed; the last one buys a programme first and
 * works on the development server's own figures. They share one fixture, reset and signed in
 * before each test. The list fills asynchronously, so a test waits for datalist() to reach its
 * size before it touches a row.
 */
#include "ProgrammeOrderTesting.h"

#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "devserver/world/DevWorld.h"
#include "platform/NavigationItem.h"
#include "platform/Toast.h"
#include "programmes/BuyProResultViewController.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "programmes/RedeemListCells.h"
#include "programmes/RedeemListViewController.h"
#include "tests/support/PageTap.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/SeenText.h"
#include "tests/support/WorldSession.h"
#include "trading/TradingScreens.h"

#include <QJsonArray>
#include <QJsonObject>

class TestProgrammeRedeem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One fixture serves the whole run, and the trading screens are registered once, before a test
    // can need the payment screen.
    void initTestCase() {
        m_fixture = std::make_unique<ProgrammeFixture>();
        registerTradingScreens();
    }
    // The toast history is emptied last, because foreignPageRefused() reads its first entry and
    // must not find a message left over from an earlier test or from signing in.
    void init() {
        m_fixture->reset();
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
        Toast::clearHistory();
    }
    void cleanup() { m_fixture->close(); }

    void rowsByState();
    void foreignPageRefused_data();
    void foreignPageRefused();
    void redeemFundThenOrder();

private:
    // Hands over nothing but the order's id, set before the push. The programme's name, the
    // order's number and the funds come with the reply, so the returned list may still be empty.
    RedeemListViewController *openList(const QString &orderId) {
        CaseModel order;
        order.orderId = orderId;
        auto *list = new RedeemListViewController;
        list->setPassValue(QVariant::fromValue(order));
        m_fixture->nav->pushViewController(list, false);
        return list;
    }

    // The funds are section 1; section 0 holds the head cell. The cast is unchecked, so the index
    // must belong to a row that has already loaded.
    static MyRichCaseStyleFourCell *row(RedeemListViewController *list, int index) {
        return static_cast<MyRichCaseStyleFourCell *>(list->tableView()->cellForRow({1, index}));
    }

    // Code and order fund id are the same for each fund built here, so rows differ by name, share
    // and status alone. foreignPageRefused() expects these two constants back in the request it
    // inspects.
    static QJsonObject fund(const QString &name, const QString &share, const QString &status) {
        return {
            {"fundName", name}, {"fundCode", "510301"}, {"orderFundId", "F1"}, {"share", share}, {"status", status}};
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

void TestProgrammeRedeem::rowsByState() {
    // One fund for each button state, in row order: status 3 offers redemption, 4 is in progress,
    // 5 is redeemed, and 0 leaves the button without text.
    m_fixture->server->script(
        "userAssets/redemptionOrderFundList",
        DevServer::Reply::success(QJsonObject{
            {"orderId", "77"},
            {"programmeName", "澄岚稳健增利组合"},
            {"orderSn", "PO2026000001XYZ"},
            {"fundList", QJsonArray{fund("青屿纯债A", "987.65", "3"), fund("明湾信用增利", "0", "4"),
                                    fund("一二三四五六七八九十甲乙丙", "300", "5"), fund("禾丰货币A", "1e30", "0")}}}));
    RedeemListViewController *list = openList("77");
    WAIT_COMPARE(list->datalist().size(), qsizetype(4));
    QCOMPARE(list->navigationItem()->title(), QString("赎回确认"));
    // Here the 15-character number PO2026000001XYZ is expected cut to its first 11 characters,
    // PO202600000. The title passed on to payment, checked at the end, carries it whole.
    auto *head = static_cast<ReedHeadCell *>(list->tableView()->cellForRow({0, 0}));
    // The order's number stands apart from the programme's name.
    QCOMPARE(seenText(head->nameLable->text()), QString("澄岚稳健增利组合PO202600000"));
    QCOMPARE(row(list, 0)->valueLabel->text(), QString("987.65"));
    QCOMPARE(row(list, 0)->payButton->text(), QString("赎回"));
    QVERIFY(row(list, 0)->payButton->isEnabled());
    // No shares held is a figure too.
    QCOMPARE(row(list, 1)->valueLabel->text(), QString("0.00"));
    QCOMPARE(row(list, 1)->payButton->text(), QString("进行中"));
    QVERIFY(!row(list, 1)->payButton->isEnabled());
    QCOMPARE(row(list, 2)->payButton->text(), QString("已赎回"));
    QVERIFY(!row(list, 2)->payButton->isEnabled());
    // The name sent has thirteen characters and the row keeps twelve, so the last one, 丙, is gone.
    QCOMPARE(row(list, 2)->titleLabel->text(), QString("一二三四五六七八九十甲乙"));
    QCOMPARE(row(list, 2)->valueLabel->text(), QString("300.00"));
    QCOMPARE(row(list, 3)->payButton->text(), QString());
    // A share no order can hold is not turned into a number.
    QCOMPARE(row(list, 3)->valueLabel->text(), QString());
    renderToPng(m_fixture->window.get(), "programme-redeem-list");

    // The whole order goes to the payment screen named with its number.
    QCOMPARE(seenText(list->orderTitle()), QString("澄岚稳健增利组合(PO2026000001XYZ)"));
}

// Three kinds of address the app must not open: another host over plain HTTP, a script instead of
// a page, and none at all. Each runs as a test of its own, with a fresh init().
void TestProgrammeRedeem::foreignPageRefused_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http elsewhere") << "http://pages.invalid/redeem";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("empty") << "";
}

void TestProgrammeRedeem::foreignPageRefused() {
    QFETCH(QString, address);
    m_fixture->server->script(
        "userAssets/redemptionOrderFundList",
        DevServer::Reply::success(QJsonObject{{"orderId", "77"},
                                              {"programmeName", "澄岚稳健增利组合"},
                                              {"orderSn", "PO1"},
                                              {"fundList", QJsonArray{fund("青屿纯债A", "100", "3")}}}));
    m_fixture->server->script("userAssets/postRedemptionOrderFund", DevServer::Reply::success(address));
    RedeemListViewController *list = openList("77");
    WAIT_COMPARE(list->datalist().size(), qsizetype(1));
    // Two clicks with no wait between them, as from an impatient finger. The request count below
    // shows that the second one sends nothing.
    row(list, 0)->payButton->click();
    row(list, 0)->payButton->click();
    // The toast comes after the server's reply, so once it is there the request has been made and
    // can be counted.
    WAIT_VERIFY(!Toast::history().isEmpty());
    QCOMPARE(Toast::history().first(), QString("赎回页面地址无效"));
    // The cast gives both sides of the comparison the same pointer type. The list still being on
    // top means that no web page was pushed.
    QCOMPARE(m_fixture->top(), static_cast<ViewController *>(list));
    const QList<DevServer::Request> sent = m_fixture->requests("userAssets/postRedemptionOrderFund");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().params.value("orderFundId"), QString("F1"));
    // The share goes back as the server wrote it, "100", without the two decimals that a row adds
    // for display.
    QCOMPARE(sent.first().params.value("share"), QString("100"));
    QCOMPARE(sent.first().params.value("fundCode"), QString("510301"));
}

void TestProgrammeRedeem::redeemFundThenOrder() {
    // A Tuesday morning: the funds paid hold their shares from Wednesday's opening, when they may be redeemed.
    m_fixture->server->startOver(ReadyAccountFixture::WorldNow);
    // A world of another day than the system's is seeded afresh, its accounts with credentials of their own.
    m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
    // The helper's result is checked for null before use, since everything after it needs the
    // order's detail screen.
    PurchasePlanDetailViewController *detail = ProgrammeOrderTesting::placeOrder(*m_fixture, "1000");
    QVERIFY(detail);
    const QString orderId = detail->info1().programmeOrderId;
    detail->footer()->confirBtn->click();
    QVERIFY(ProgrammeOrderTesting::pay(*m_fixture, "BuyProResultViewController"));
    // 86400 + 1800 seconds later: a day and half an hour after the purchase. The clock has to move
    // before the list is opened, because the state of the funds comes with the reply to that first
    // request.
    m_fixture->server->world().setNow(ReadyAccountFixture::WorldNow + 86400 + 30 * 60);

    RedeemListViewController *list = openList(orderId);
    WAIT_COMPARE(list->datalist().size(), qsizetype(4));
    QCOMPARE(row(list, 0)->payButton->text(), QString("赎回"));
    // 450.00 of the bond fund bought at Tuesday's net value.
    const User *user = User::shareInstance();
    const QJsonObject held = WorldSession{*m_fixture->server, user->userId, user->userAuthStr}
                                 .result("userAssets/redemptionOrderFundList", {{"orderId", orderId}})
                                 .toObject()
                                 .value("fundList")
                                 .toArray()
                                 .first()
                                 .toObject();
    QCOMPARE(held.value("fundCode").toString(), QString("510301"));
    // Shares are money divided by net value. A share of exactly 450.00 would mean that the amount
    // paid had been passed through undivided.
    QVERIFY(held.value("share").toString() != "450.00");
    QCOMPARE(row(list, 0)->valueLabel->text(), held.value("share").toString());

    // One fund on the partner's page of the app's own site, sold once the page has the trade password.
    row(list, 0)->payButton->click();
    WAIT_VERIFY(qobject_cast<WebViewController *>(m_fixture->top()));
    auto *page = static_cast<WebViewController *>(m_fixture->top());
    QCOMPARE(page->builder(), QString("redeem"));
    QVERIFY(page->reqUrlStr().startsWith(m_fixture->server->webBasePath() + "/redeem/confirm"));
    // Polled while the page is still loading, when there may be no body yet; the script then
    // yields an empty string and the wait simply goes on.
    const auto shows = [page](const QString &text) {
        return PageTap::evaluated(page->webView(), "document.body ? document.body.innerText : ''")
            .toString()
            .contains(text);
    };
    // Fills in and submits the form by script. The password is put between single quotes as it is,
    // so it must be plain digits like those used here.
    const auto confirm = [page](const QString &password) {
        PageTap::evaluated(page->webView(), QString("document.getElementById('password').value = '%1';"
                                                    "document.getElementById('confirm').click(); true")
                                                .arg(password));
    };
    // The fund's name shows that the form is there. Run any earlier, confirm() could look up
    // elements that do not exist yet.
    WAIT_VERIFY(shows(held.value("fundName").toString()));
    // The wrong password comes first: the page must report it and still accept the right one
    // afterwards.
    confirm("000000");
    WAIT_VERIFY(shows("交易密码错误"));
    renderToPng(m_fixture->window.get(), "programme-redeem-fund-refused");
    confirm("135790");
    WAIT_VERIFY(shows("赎回申请已提交"));
    renderToPng(m_fixture->window.get(), "programme-redeem-fund-page");
    // Returns to the same list object, so the new button text proves that an open list takes up
    // the changed state without being opened again.
    m_fixture->nav->popToViewController(list, false);
    WAIT_COMPARE(row(list, 0)->payButton->text(), QString("进行中"));

    // The rest of the order through the payment screen, which shows the redemption's record.
    list->nextButton()->click();
    // Checked without waiting: the payment screen has to be on top as soon as the click returns.
    auto *payment = qobject_cast<PayMentViewController *>(m_fixture->top());
    QVERIFY(payment);
    QCOMPARE(payment->builder(), QString("sale"));
    QCOMPARE(payment->passDic().value("orderId").toString(), orderId);
    // The server gave this order its number, so the test can rely on no more of it than the
    // prefix.
    QVERIFY(seenText(payment->passDic().value("programmName").toString()).startsWith("澄岚稳健增利组合(PO"));
    QVERIFY(ProgrammeOrderTesting::pay(*m_fixture, "BuyProResultViewController"));
    auto *record = static_cast<BuyProResultViewController *>(m_fixture->top());
    WAIT_COMPARE(record->fundInfoList().size(), qsizetype(4));
    QCOMPARE(record->navigationItem()->title(), QString("赎回记录"));
    // Buying and redeeming end on the same class of screen, so the title and this type tell them
    // apart. The last request is taken because the purchase earlier in the test ended there as
    // well.
    QCOMPARE(m_fixture->requests("userAssets/buyOrderFundDetail").last().params.value("type"), QString("2"));
    renderToPng(m_fixture->window.get(), "programme-redeem-record");
}

QTEST_MAIN(TestProgrammeRedeem)
#include "tst_programmeredeem.moc"
