#include "TradingTesting.h"

#include "core/net/ChangeNotice.h"
#include "devserver/world/DevWorld.h"
#include "programmes/ProgrammeScreens.h"
#include "tests/support/WorldReading.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QSignalSpy>

namespace {

// An order, what it sends and the table of the world that holds its row.
struct Flow {
    FullScreenViewController *(*place)(TradingFixture &fixture);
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
    void init() { resetThroughProxy(*m_fixture, m_proxy).setLateDelay(300); }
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
    int rows(const QString &table) const { return WorldReading::rowsOf(m_fixture->server->world(), table); }

    std::unique_ptr<TradingFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
};

void TestTradeOnce::buy() {
    const int before = dropping("fundInfo/userBuyFund");
    QVERIFY(PlaceOrder::buy(*m_fixture));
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
    QVERIFY(PlaceOrder::payment(*m_fixture, passDic, builder));
    expectUnknownOutcome(path, before);
}

void TestTradeOnce::redeem() {
    const int before = dropping("fundInfo/redemptionFund");
    QVERIFY(PlaceOrder::sale(*m_fixture));
    expectUnknownOutcome("fundInfo/redemptionFund", before);
}

void TestTradeOnce::topUp() {
    const int before = dropping("money/ReCharge");
    QVERIFY(PlaceOrder::topUp(*m_fixture));
    expectUnknownOutcome("money/ReCharge", before);
}

void TestTradeOnce::withdraw() {
    const int before = dropping("money/Withdraw");
    QVERIFY(PlaceOrder::withdrawal(*m_fixture));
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
    WAIT_VERIFY(answered(*m_fixture->server, "simulation/simulationMinPrice") && !screen->HUD()->isShowing());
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
        {"buy", {PlaceOrder::buy, "fundInfo/userBuyFund", "ledger_orders"}},
        {"sale", {PlaceOrder::sale, "fundInfo/redemptionFund", "ledger_orders"}},
        {"top-up", {PlaceOrder::topUp, "money/ReCharge", "ledger_orders"}},
        {"withdrawal", {PlaceOrder::withdrawal, "money/Withdraw", "ledger_orders"}},
        {"programme buy", {PlaceOrder::programme, "programme/userBuyProgramme", "programme_plans"}},
        {"follow-buy", {PlaceOrder::followBuy, "fundinfo/buyFundGroup", "follow_buys"}},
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
    QVERIFY(flow.place(*m_fixture));
    WAIT_VERIFY(unknownOutcomeShown());

    // The user goes back and places the same order again, over a link that now answers.
    m_proxy->restore(flow.path);
    m_fixture->nav->popToRootViewController(false);
    QSignalSpy changes(ChangeNotice::shared(), &ChangeNotice::changed);
    QVERIFY(flow.place(*m_fixture));
    WAIT_VERIFY(!changes.isEmpty());
    if (link == DroppingProxy::Moment::Late)
        WAIT_COMPARE(m_proxy->forwardedLate(flow.path) - forwardedBefore, 1);
    QCOMPARE(rows(flow.table) - before, 1);
}

ORBELUNE_TEST_MAIN(TestTradeOnce)
#include "tst_tradeonce.moc"
