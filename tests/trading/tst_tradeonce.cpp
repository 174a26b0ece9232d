#include "TradingTesting.h"

#include "core/net/Config.h"
#include "platform/TableView.h"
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

// One tap on a money screen is one order at the server: when the server takes the order and closes the connection
// before answering, the order is not sent again, and a real trade shows that its outcome is unknown.
class TestTradeOnce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() {
        if (m_proxy)
            m_proxy->closeAll();
        m_fixture->reset();
        // Every request goes through the proxy, pointed at before the first one leaves.
        if (!m_proxy)
            m_proxy = std::make_unique<DroppingProxy>(m_fixture->server->apiPort());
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

    std::unique_ptr<TradingFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
};

void TestTradeOnce::buy() {
    const int before = dropping("fundInfo/userBuyFund");
    auto *screen = m_fixture->push(new BuyFundInputViewController, {{"code", "960004"},
                                                                    {"name", "澄岚新兴动力股票证券投资基金"},
                                                                    {"state", "real"},
                                                                    {"fund_money_type", "0"},
                                                                    {"step", "0"}});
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
    auto *screen = m_fixture->push(new SaleFundInputViewController, {{"code", "960004"},
                                                                     {"name", "澄岚新兴动力股票证券投资基金"},
                                                                     {"state", "real"},
                                                                     {"fund_money_type", "0"},
                                                                     {"step", "0"}});
    WAIT_VERIFY(!screen->saleFundMin().share.isEmpty());
    QTest::keyClicks(screen->buyTF(), "500");
    screen->viewFooter()->sureButton()->click();
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    expectUnknownOutcome("fundInfo/redemptionFund", before);
}

void TestTradeOnce::topUp() {
    const int before = dropping("money/ReCharge");
    auto *screen = m_fixture->push(new ChargeViewController, {}, "charge");
    WAIT_VERIFY(!screen->HUD()->isShowing() && !m_fixture->requests("Money/GetBankLimit").isEmpty());
    QTest::keyClicks(screen->moneyTF(), "500");
    WAIT_VERIFY(screen->footerView()->confirmBtn()->isEnabled());
    screen->footerView()->confirmBtn()->click();
    WAIT_VERIFY(screen->sheet()->passwordInputView());
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    expectUnknownOutcome("money/ReCharge", before);
}

void TestTradeOnce::withdraw() {
    const int before = dropping("money/Withdraw");
    auto *screen = m_fixture->push(new WithDrawViewController, {});
    WAIT_VERIFY(!screen->HUD()->isShowing() && screen->moneyTF());
    screen->moneyTF()->setText("500");
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->footer()->confirmBtn()->click();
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

ORBELUNE_TEST_MAIN(TestTradeOnce)
#include "tst_tradeonce.moc"
