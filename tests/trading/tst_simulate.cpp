/*
 * Plays a user trading with simulated money: pushes the amount screen for a buy or a sale, types
 * into its field, taps confirm, then checks three things, namely the requests the test server
 * recorded, the toasts shown and the screen left on top. One fixture, holding the window, the
 * navigation stack and the server, serves the whole run; it is reset before each test and closed
 * after it. Each screen has to finish loading its minimum amount before a test types, which the
 * shared opening helper waits for.
 */
#include "TradingTesting.h"

#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QLineEdit>

class TestSimulate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void buyNeedsTheMinimum_data();
    void buyNeedsTheMinimum();
    void buyReturnsToTheSimulatedAccount();
    void confirmLockedUntilTheReply();
    void refusedTradeStartsOverFromAnEmptyField();
    void saleChecks_data();
    void saleChecks();
    void saleFoundAccountOnTheStack();

private:
    // Counts the requests made before the push and waits for one more, so a second screen in the
    // same test is not taken as loaded on the strength of the first one's reply. With one earlier
    // request, it waits for the second. The spinner must be gone too.
    FundMoneyInputViewController *open(const QString &builder, const QVariantMap &passDic) {
        const qsizetype asked = m_fixture->requests("simulation/simulationMinPrice").size();
        auto *screen = m_fixture->push(new FundMoneyInputViewController, passDic, builder);
        waitOrFail([&] {
            return answered(*m_fixture->server, "simulation/simulationMinPrice", asked + 1) &&
                   !screen->HUD()->isShowing();
        });
        return screen;
    }
    FundMoneyInputViewController *openBuy() {
        return open("simulat_buy", {{"code", "960004"},
                                    {"name", "澄岚新兴动力股票"},
                                    {"state", "virtual"},
                                    {"money_type", "0"},
                                    {"step", "0"}});
    }
    FundMoneyInputViewController *openSale() {
        return open("simulat_sale",
                    {{"share", "500.00"}, {"code", "960004"}, {"name", "澄岚新兴动力股票"}, {"step", "0"}});
    }
    // Clears first so the amount replaces what is there instead of adding to it. Key clicks then
    // arrive one by one, as from a user.
    static void typeAmount(FundMoneyInputViewController *screen, const QString &amount) {
        screen->buyTF()->clear();
        QTest::keyClicks(screen->buyTF(), amount);
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestSimulate::buyNeedsTheMinimum_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("enabled");
    // The minimum is 100.00: 99.99 misses it by one cent, and exactly 100 is enough.
    QTest::newRow("below") << "99.99" << false;
    QTest::newRow("minimum") << "100" << true;
    QTest::newRow("zero") << "0.00" << false;
}

void TestSimulate::buyNeedsTheMinimum() {
    QFETCH(QString, amount);
    QFETCH(bool, enabled);
    FundMoneyInputViewController *screen = openBuy();
    // The balance's reply may hide the spinner before the minimum's arrives.
    WAIT_COMPARE(screen->buyTF()->placeholderText(), QString("最低买入金额100.00元"));
    QCOMPARE(screen->balanceTF()->text(), QString("99,082.05"));
    typeAmount(screen, amount);
    QCOMPARE(screen->confirmBtn()->isEnabled(), enabled);
}

void TestSimulate::buyReturnsToTheSimulatedAccount() {
    FundMoneyInputViewController *screen = openBuy();
    typeAmount(screen, "2000");
    renderToPng(m_fixture->window.get(), "simulate-buy");
    screen->confirmBtn()->click();
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("SimulateViewController"));
    QVERIFY(Toast::history().contains("操作成功"));
    const DevServer::Request sent = m_fixture->requests("simulation/userBuyFund").first();
    QCOMPARE(sent.method, QString("POST"));
    // The typed 2000 goes out with two decimals.
    QCOMPARE(sent.params.value("price"), QString("2000.00"));
    // A simulated order carries no trade password.
    QVERIFY(!sent.params.contains("password"));
    QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->passDic().value("step").toString(),
             QString("0"));

    // Goes back to the root so that a new buy screen is opened and has to read the balance again.
    m_fixture->nav->popToRootViewController(false);
    FundMoneyInputViewController *again = openBuy();
    // 99,082.05 less the 2,000.00 just spent.
    WAIT_COMPARE(again->balanceTF()->text(), QString("97,082.05"));
}

void TestSimulate::confirmLockedUntilTheReply() {
    FundMoneyInputViewController *screen = openBuy();
    // The 600 ms delay leaves a gap between the tap and the reply in which the lock can be
    // observed.
    m_fixture->server->script("simulation/userBuyFund", DevServer::Reply::delayed(600, R"({"code":"100"})"));
    typeAmount(screen, "500");
    screen->confirmBtn()->click();
    QVERIFY(!screen->confirmBtn()->isEnabled());
    // The second tap goes straight to the handler, so the lock must hold there and not just in the
    // button's disabled state.
    screen->didClickInView(screen->confirmBtn(), screen->confirmBtn()->parentWidget());
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("SimulateViewController"));
    QCOMPARE(m_fixture->requests("simulation/userBuyFund").size(), 1);
}

void TestSimulate::refusedTradeStartsOverFromAnEmptyField() {
    FundMoneyInputViewController *screen = openBuy();
    m_fixture->server->script("simulation/userBuyFund",
                              DevServer::Reply::json(R"({"code":"201","message":"模拟账户余额不足"})"));
    typeAmount(screen, "500");
    screen->confirmBtn()->click();
    WAIT_VERIFY(Toast::history().contains("模拟账户余额不足"));
    // After a refusal the field is emptied and confirm is locked again, so the user must enter an
    // amount anew on the same screen.
    QCOMPARE(screen->buyTF()->text(), QString());
    QVERIFY(!screen->confirmBtn()->isEnabled());
    QCOMPARE(TradingFixture::screenName(m_fixture->top()), QString("FundMoneyInputViewController"));
}

void TestSimulate::saleChecks_data() {
    QTest::addColumn<QString>("share");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toast");
    // The holding is 500.00, so 500 passes and 500.01 is over. An empty toast marks the row whose
    // sale is allowed.
    QTest::newRow("all of it") << "500" << true << "";
    QTest::newRow("above the holding") << "500.01" << false << "已超出持有份额";
    QTest::newRow("zero") << "0" << false << "输入份额不能为0";
}

void TestSimulate::saleChecks() {
    QFETCH(QString, share);
    QFETCH(bool, enabled);
    QFETCH(QString, toast);
    FundMoneyInputViewController *screen = openSale();
    QCOMPARE(screen->buyTF()->placeholderText(), QString("最多赎回500.00份"));
    typeAmount(screen, share);
    QCOMPARE(screen->confirmBtn()->isEnabled(), enabled);
    if (toast.isEmpty())
        return;
    // Confirm is disabled for these rows, so the handler is called directly: it must name the
    // reason in a toast and send nothing.
    screen->didClickInView(screen->confirmBtn(), screen->confirmBtn()->parentWidget());
    QVERIFY(Toast::history().contains(toast));
    QVERIFY(m_fixture->requests("simulation/redemptionFund").isEmpty());
}

void TestSimulate::saleFoundAccountOnTheStack() {
    ViewController *account = ScreenRegistry::shared()->create("SimulateViewController");
    // Given a non-empty passDic here so that finding it empty at the end proves the sale replaced
    // it.
    qobject_cast<FullScreenViewController *>(account)->setPassDic({{"step", "0"}});
    m_fixture->nav->pushViewController(account, false);
    FundMoneyInputViewController *screen = openSale();
    screen->allSaleButton()->click();
    QCOMPARE(screen->buyTF()->text(), QString("500.00"));
    renderToPng(m_fixture->window.get(), "simulate-sale");
    screen->confirmBtn()->click();
    // Compares pointers: the sale must return to this very screen further down the stack, not push
    // a second one of the same kind.
    WAIT_COMPARE(m_fixture->top(), account);
    QVERIFY(qobject_cast<FullScreenViewController *>(account)->passDic().isEmpty());
    QCOMPARE(m_fixture->requests("simulation/redemptionFund").first().params.value("share"), QString("500.00"));
}

ORBELUNE_TEST_MAIN(TestSimulate)
#include "tst_simulate.moc"
