#include "TradingTesting.h"

#include "core/net/ChangeNotice.h"
#include "core/net/Config.h"
#include "devserver/world/DevWorld.h"
#include "platform/TableView.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PlanMoneyInputViews.h"
#include "programmes/ProgrammeScreens.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "tests/support/DroppingProxy.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/cash/WithDrawViewController.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/WithDrawFooterView.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// The hand-over of a buy or a sale of the fund the ready account holds.
const QVariantMap RealFund{{"code", "960004"},
                           {"name", "澄岚新兴动力股票证券投资基金"},
                           {"state", "real"},
                           {"fund_money_type", "0"},
                           {"step", "0"}};

// Each money screen's order as the user places it, on a screen of its own, up to the tap that sends it.
void placeBuy(TradingFixture &fixture) {
    auto *screen = fixture.push(new BuyFundInputViewController, RealFund);
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 3);
    screen->tableView()->selectRow({0, 0});
    screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    QTest::keyClicks(screen->buyTF(), "1000");
    if (!screen->viewFooter()->agreeBtn()->isSelected())
        screen->viewFooter()->agreeBtn()->click();
    screen->viewFooter()->sureButton()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
}

void placeSale(TradingFixture &fixture) {
    auto *screen = fixture.push(new SaleFundInputViewController, RealFund);
    WAIT_VERIFY(!screen->saleFundMin().share.isEmpty());
    QTest::keyClicks(screen->buyTF(), "500");
    screen->viewFooter()->sureButton()->click();
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
}

void placeTopUp(TradingFixture &fixture) {
    auto *screen = fixture.push(new ChargeViewController, {}, "charge");
    WAIT_VERIFY(!screen->HUD()->isShowing() && !fixture.requests("Money/GetBankLimit").isEmpty());
    QTest::keyClicks(screen->moneyTF(), "500");
    WAIT_VERIFY(screen->footerView()->confirmBtn()->isEnabled());
    screen->footerView()->confirmBtn()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
}

void placeWithdrawal(TradingFixture &fixture) {
    auto *screen = fixture.push(new WithDrawViewController, {});
    WAIT_VERIFY(!screen->HUD()->isShowing() && screen->moneyTF());
    screen->moneyTF()->setText("500");
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->footer()->confirmBtn()->click();
}

void placeProgramme(TradingFixture &fixture) {
    auto *screen = fixture.push(new PlanMoneyInputViewController, {{"step", "0"}, {"programmeId", "1001"}});
    WAIT_VERIFY(!screen->minPrice().isEmpty());
    QTest::keyClicks(screen->cell()->buyPriceTF, "1000");
    screen->footer()->agreeBtn->click();
    screen->footer()->button->click();
}

void placeFollowBuy(TradingFixture &fixture) {
    auto *screen = fixture.push(
        new BuyProCommitOrderViewController,
        {{"ppAmount", "733.30"}, {"price", "1000.00"}, {"code", "000000"}, {"vuserId", "30001"}, {"step", "0"}});
    WAIT_VERIFY(!screen->viewFooter()->tipOneLabel()->text().isEmpty() && !screen->userAsset().amount.isEmpty() &&
                !screen->bankLimit().max_per_txn.isEmpty());
    screen->viewFooter()->agreeBtn()->click();
    screen->viewFooter()->sureButton()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
}

// An order, what it sends and the table of the world that holds its row.
struct Flow {
    void (*place)(TradingFixture &fixture);
    QString path;
    QString table;
};

} // namespace

Q_DECLARE_METATYPE(Flow)

// One tap on a money screen is one order at the server: when the server takes the order and closes the connection
// before answering, the order is not sent again, and a real trade shows that its outcome is unknown. The user who
// places the same order again meanwhile places it once, whether the first reached the server late or its reply was
// lost.
class TestTradeOnce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerProgrammeScreens();
    }
    void init() {
        if (m_proxy)
            m_proxy->closeAll();
        m_fixture->reset();
        // Every request goes through the proxy, pointed at before the first one leaves.
        if (!m_proxy) {
            m_proxy = std::make_unique<DroppingProxy>(m_fixture->server->apiPort());
            m_proxy->setLateDelay(300);
        }
        m_proxy->restoreAll();
        Config::shareInstance()->setHostName(m_proxy->host());
    }
    void cleanup() { m_fixture->close(); }

    void buy();
    void pay_data();
    void pay();
    void redeem();
    void topUp();
    void withdraw();
    void simulated_data();
    void simulated();
    void theSameOrderAgainAfterAnUnknownOutcomeIsOneOrder_data();
    void theSameOrderAgainAfterAnUnknownOutcomeIsOneOrder();

private:
    // Drops the path's requests from now on; answers how many reached the server so far.
    int dropping(const QString &path) {
        m_proxy->drop(path);
        return m_proxy->received(path);
    }
    void expectUnknownOutcome(const QString &path, int before) {
        WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
        QCOMPARE(qobject_cast<WebSuccessViewController *>(m_fixture->top())->outcome(),
                 WebSuccessViewController::Outcome::Unknown);
        QCOMPARE(m_proxy->received(path) - before, 1);
    }

    // The user is told the order's outcome is unknown: on the result page, or in a toast where there is none.
    bool unknownOutcomeShown() const {
        if (auto *page = qobject_cast<WebSuccessViewController *>(m_fixture->top()))
            return page->outcome() == WebSuccessViewController::Outcome::Unknown;
        return Toast::history().contains(FullScreenViewController::OfflineMessage);
    }
    int rows(const QString &table) const {
        return m_fixture->server->world().text(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    std::unique_ptr<TradingFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
};

void TestTradeOnce::buy() {
    const int before = dropping("fundInfo/userBuyFund");
    placeBuy(*m_fixture);
    expectUnknownOutcome("fundInfo/userBuyFund", before);
}

// The payment screen confirms a buy, a sale or a cancellation.
void TestTradeOnce::pay_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QVariantMap>("passDic");
    QTest::addColumn<QString>("path");
    QTest::newRow("buy") << "buy"
                         << QVariantMap{{"price", "1000"}, {"fundCode", "960004"}, {"share", "1000"}, {"step", "0"}}
                         << "fundInfo/userBuyFund";
    QTest::newRow("sale") << "sale" << QVariantMap{{"share", "500"}, {"fundCode", "960004"}, {"step", "0"}}
                          << "fundInfo/redemptionFund";
    QTest::newRow("cancel") << "cancel"
                            << QVariantMap{{"share", "500"}, {"amount_type", "2"}, {"tyyid", "TT9"}, {"step", "0"}}
                            << "userAssets/cancel";
}

void TestTradeOnce::pay() {
    QFETCH(QString, builder);
    QFETCH(QVariantMap, passDic);
    QFETCH(QString, path);
    const int before = dropping(path);
    auto *screen = m_fixture->push(new PayMentViewController, passDic, builder);
    WAIT_VERIFY(screen->confirmButton()->isEnabled() && !screen->HUD()->isShowing());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->confirmButton()->click();
    expectUnknownOutcome(path, before);
}

void TestTradeOnce::redeem() {
    const int before = dropping("fundInfo/redemptionFund");
    placeSale(*m_fixture);
    expectUnknownOutcome("fundInfo/redemptionFund", before);
}

void TestTradeOnce::topUp() {
    const int before = dropping("money/ReCharge");
    placeTopUp(*m_fixture);
    expectUnknownOutcome("money/ReCharge", before);
}

void TestTradeOnce::withdraw() {
    const int before = dropping("money/Withdraw");
    placeWithdrawal(*m_fixture);
    expectUnknownOutcome("money/Withdraw", before);
}

// A simulated trade whose reply was lost shows the unknown outcome too, and its records are the simulated account's.
void TestTradeOnce::simulated_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("amount");
    QTest::newRow("buy") << "simulat_buy"
                         << "simulation/userBuyFund"
                         << "2000";
    QTest::newRow("sale") << "simulat_sale"
                          << "simulation/redemptionFund"
                          << "100";
}

void TestTradeOnce::simulated() {
    QFETCH(QString, builder);
    QFETCH(QString, path);
    QFETCH(QString, amount);
    const int before = dropping(path);
    auto *screen = m_fixture->push(new FundMoneyInputViewController,
                                   {{"code", "960004"},
                                    {"name", "澄岚新兴动力股票"},
                                    {"state", "virtual"},
                                    {"money_type", "0"},
                                    {"share", "500.00"},
                                    {"step", "0"}},
                                   builder);
    WAIT_VERIFY(!m_fixture->requests("simulation/simulationMinPrice").isEmpty() && !screen->HUD()->isShowing());
    QTest::keyClicks(screen->buyTF(), amount);
    screen->confirmBtn()->click();
    expectUnknownOutcome(path, before);
    auto *outcome = qobject_cast<WebSuccessViewController *>(m_fixture->top());
    QVERIFY(outcome);
    outcome->recordsButton()->click();
    QCOMPARE(TradingFixture::screenName(m_fixture->top()), QString("SimulateDealRecordViewController"));
}

void TestTradeOnce::theSameOrderAgainAfterAnUnknownOutcomeIsOneOrder_data() {
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<DroppingProxy::Moment>("link");
    const QList<std::pair<const char *, Flow>> flows{
        {"buy", {placeBuy, "fundInfo/userBuyFund", "ledger_orders"}},
        {"sale", {placeSale, "fundInfo/redemptionFund", "ledger_orders"}},
        {"top-up", {placeTopUp, "money/ReCharge", "ledger_orders"}},
        {"withdrawal", {placeWithdrawal, "money/Withdraw", "ledger_orders"}},
        {"programme buy", {placeProgramme, "programme/userBuyProgramme", "programme_plans"}},
        {"follow-buy", {placeFollowBuy, "fundinfo/buyFundGroup", "follow_buys"}},
    };
    for (const auto &[name, flow] : flows) {
        QTest::addRow("%s, reaching the server late", name) << flow << DroppingProxy::Moment::Late;
        QTest::addRow("%s, its reply lost", name) << flow << DroppingProxy::Moment::HalfReply;
    }
}

void TestTradeOnce::theSameOrderAgainAfterAnUnknownOutcomeIsOneOrder() {
    QFETCH(Flow, flow);
    QFETCH(DroppingProxy::Moment, link);
    // The account's books are written out at their first reading, before the count starts.
    m_fixture->cash();
    const int before = rows(flow.table);
    const int forwardedBefore = m_proxy->forwardedLate(flow.path);
    m_proxy->drop(flow.path, link);
    flow.place(*m_fixture);
    WAIT_VERIFY(unknownOutcomeShown());

    // The user goes back and places the same order again, over a link that now answers.
    m_proxy->restore(flow.path);
    m_fixture->nav->popToRootViewController(false);
    QSignalSpy changes(ChangeNotice::shared(), &ChangeNotice::changed);
    flow.place(*m_fixture);
    WAIT_VERIFY(!changes.isEmpty());
    if (link == DroppingProxy::Moment::Late)
        WAIT_COMPARE(m_proxy->forwardedLate(flow.path) - forwardedBefore, 1);
    QCOMPARE(rows(flow.table) - before, 1);
}

ORBELUNE_TEST_MAIN(TestTradeOnce)
#include "tst_tradeonce.moc"
