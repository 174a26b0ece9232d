/*
 * Checks the simulated trading account from the mapping of a reply to the screen's texts, its
 * refresh, a purchase and the way back. The first two tests work on plain records without opening
 * a screen; the others push the screen through a fixture shared by the run and reset for each
 * test. A reply scripted before open() feeds the first load, while one scripted after it feeds the
 * next refresh. Tests that script nothing rely on the server's standing account, whose balance and
 * single holding they expect by value.
 */
#include "SimulatedTesting.h"

#include "assets/simulated/SimulateHeadCell.h"
#include "assets/simulated/SimulateModels.h"
#include "assets/simulated/SimulateTableViewCell1_x.h"
#include "assets/simulated/SimulateViewController.h"
#include "core/api/SimulationApi.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/RefreshControl.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QJsonArray>
#include <QLineEdit>

namespace {

// Builds one fund_list entry with its numbers as strings. Only the code, the name made from it and
// confirm_price vary, so tests can expect fixed texts for the rest.
QJsonObject holding(const QString &code, const QString &confirmPrice) {
    return {{"fund_code", code},
            {"fund_name", QStringLiteral("测试基金%1").arg(code)},
            {"amount", "1234.5"},
            {"profit_rate", "-1.2"},
            {"confirm_price", confirmPrice},
            {"fund_last_profit", "3.5"},
            {"fund_money_type", "0"}};
}

} // namespace

class TestSimulateAccount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<SimulatedFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void accountMapsItsHoldings();
    void holdingRecordForTheDetail();
    void unconfirmedMark_data();
    void unconfirmedMark();
    void showsTheSignedInAccount();
    void summaryFigures();
    void emptyAccount_data();
    void emptyAccount();
    void failedRefreshKeepsTheAccount();
    void simulatedBuyShowsOnReturn();
    void backButton_data();
    void backButton();

private:
    // The request count is taken before the push and handed to settle(), which needs it to tell
    // this screen's request from earlier ones. passDic reaches the screen through the push, as
    // backButton() needs for its step.
    SimulateViewController *open(const QVariantMap &passDic = {}) {
        const qsizetype asked = m_fixture->requests(SimulationApi::IndexPath).size();
        auto *screen = m_fixture->push(new SimulateViewController, passDic);
        m_fixture->settle(screen, SimulationApi::IndexPath, asked);
        return screen;
    }
    static SimulateHeadCell *head(SimulateViewController *screen) {
        return qobject_cast<SimulateHeadCell *>(screen->tableView()->cellForRow({0, 0}));
    }
    // Scrolls first, so that the row is in view when its cell is asked for. The scroll position
    // stays changed afterwards, and a cell of another class comes back as null.
    static SimulateTableViewCell1_x *row(SimulateViewController *screen, int index) {
        screen->tableView()->scrollToRow({1, index}, false);
        return qobject_cast<SimulateTableViewCell1_x *>(screen->tableView()->cellForRow({1, index}));
    }

    std::unique_ptr<SimulatedFixture> m_fixture;
};

void TestSimulateAccount::accountMapsItsHoldings() {
    const QJsonObject result{{"assets", "100"}, {"fund_list", QJsonArray{holding("000001", "0")}}};
    const SimulateAccount account = SimulateAccount::fromResult(QVariant(result));
    QCOMPARE(account.fund_list.size(), 1);
    QCOMPARE(account.holding(0).fund_code, QString("000001"));
    QCOMPARE(account.holding(0).profit_rate, QString("-1.2"));
    // A reply without fund_list is still an account; it maps to an empty list of holdings.
    QVERIFY(SimulateAccount::fromResult(QVariant(QJsonObject{{"assets", "1"}})).fund_list.isEmpty());
}

void TestSimulateAccount::holdingRecordForTheDetail() {
    const SimulateFundModel source = Utils::objectWithDictionary<SimulateFundModel>(holding("960004", "0.5"));
    const MyRichFundModel record = MyRichFundModel::fromHolding(source);
    QCOMPARE(record.name, source.fund_name);
    QCOMPARE(record.code, QString("960004"));
    // The holding's amount becomes hold_price in the detail record: 1234.5 is set under one name
    // and read under the other.
    QCOMPARE(record.hold_price, QString("1234.5"));
    QCOMPARE(record.fund_money_type, QString("0"));
    QCOMPARE(record.confirm_price, QString("0.5"));
    // The yuan profit of the last day is no percent change of the fund.
    QCOMPARE(record.fund_last_profit, QString("3.5"));
    QVERIFY(record.last_profit_rate.isEmpty());
}

void TestSimulateAccount::unconfirmedMark_data() {
    QTest::addColumn<QString>("confirmPrice");
    QTest::addColumn<bool>("shown");
    QTest::newRow("none") << "0" << false;
    QTest::newRow("missing") << "" << false;
    // A fraction below one must count as unconfirmed money. Cutting 0.5 to a whole number would
    // give 0 and hide the mark.
    QTest::newRow("half a yuan") << "0.5" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("12.3") << "12.3" << true;
}

void TestSimulateAccount::unconfirmedMark() {
    QFETCH(QString, confirmPrice);
    QFETCH(bool, shown);
    // Scripted before open(), because the screen asks for the account when it is shown and the
    // mark depends on that first reply.
    m_fixture->server->script(
        SimulationApi::IndexPath,
        TradingFixture::reply(
            "100", QJsonObject{{"assets", "1000"}, {"fund_list", QJsonArray{holding("000001", confirmPrice)}}}));
    SimulateViewController *screen = open();
    SimulateTableViewCell1_x *cell = row(screen, 0);
    // row() gives null when the cell is absent or of another class, so this stops the test before
    // the labels are read.
    QVERIFY(cell);
    QCOMPARE(cell->unconfimLabel->isVisible(), shown);
    QCOMPARE(cell->fundCodeLB->text(), QString("(000001)"));
    // The amount gets a thousands separator and two decimals without a sign. The rate below adds a
    // percent sign to -1.2, and the last profit gains a plus: 3.5 reads +3.50.
    QCOMPARE(cell->amountLB->text(), QString("1,234.50"));
    QCOMPARE(cell->gainLostLB->text(), QString("-1.20%"));
    QCOMPARE(cell->lastProfitLB->text(), QString("+3.50"));
}

void TestSimulateAccount::showsTheSignedInAccount() {
    SimulateViewController *screen = open();
    // Takes the latest request, the one open() has just waited for, and compares its credentials
    // with the signed-in user that the whole process shares.
    const DevServer::Request sent = m_fixture->requests(SimulationApi::IndexPath).last();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(screen->navigationItem()->title(), QString("模拟交易"));
    QVERIFY(screen->rightBtn()->isVisible());
    QCOMPARE(screen->rightBtn()->text(), QString("记录"));
    QCOMPARE(head(screen)->totalStateLB->text(), QString("100,003.65"));
    QCOMPARE(head(screen)->availableBalanceLB->text(), QString("99,082.05"));
    QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 1);
    QCOMPARE(row(screen, 0)->fundNameLB->text(), QString("澄岚新兴动力股票"));
    QVERIFY(!row(screen, 0)->unconfimLabel->isVisible());
    renderToPng(m_fixture->window.get(), "simulate_account");
}

void TestSimulateAccount::summaryFigures() {
    // The values cover the formatting cases in one reply: grouping with rounding (1234567.891 to
    // 1,234,567.89), a loss, a zero, and a gain rounded up (3.456 to +3.46%). The month and total
    // figures are percentages, while the last profit is a plain amount.
    m_fixture->server->script(SimulationApi::IndexPath,
                              TradingFixture::reply("100", QJsonObject{{"assets", "1234567.891"},
                                                                       {"last_profit", "-12.5"},
                                                                       {"month_profit", "0"},
                                                                       {"count_profit", "3.456"},
                                                                       {"av_money", "0"}}));
    SimulateHeadCell *cell = head(open());
    QCOMPARE(cell->totalStateLB->text(), QString("1,234,567.89"));
    QCOMPARE(cell->lastProfitLB->text(), QString("-12.50"));
    QCOMPARE(cell->monthProfitLB->text(), QString("0.00%"));
    // Zero is neither gain nor loss: it has no sign and takes this neutral colour.
    QCOMPARE(cell->monthProfitLB->textColor(), QColor(0xc1, 0xcd, 0xd9));
    QCOMPARE(cell->totalProfitLB->text(), QString("+3.46%"));
    QCOMPARE(cell->availableBalanceLB->text(), QString("0.00"));
}

void TestSimulateAccount::emptyAccount_data() {
    QTest::addColumn<QJsonValue>("fundList");
    // A default QJsonValue is null and serves here as a marker for leaving the key out, not as a
    // null to be sent.
    QTest::newRow("missing") << QJsonValue();
    QTest::newRow("empty") << QJsonValue(QJsonArray());
}

void TestSimulateAccount::emptyAccount() {
    QFETCH(QJsonValue, fundList);
    QJsonObject result{{"assets", "100000"}, {"av_money", "100000"}};
    // Inserting the null would send fund_list with a null value, which is a different case from a
    // reply that lacks the field.
    if (!fundList.isNull())
        result.insert("fund_list", fundList);
    m_fixture->server->script(SimulationApi::IndexPath, TradingFixture::reply("100", result));
    SimulateViewController *screen = open();
    QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 0);
    // With no holdings the section header carries no label at all, and the message is looked for
    // in the footer instead.
    QVERIFY(!screen->viewForHeader(screen->tableView(), 1)->findChild<QLabel *>());
    QWidget *footer = screen->viewForFooter(screen->tableView(), 1);
    QVERIFY(footer && footer->isVisible());
    // The footer may hold several labels, so one match among them is enough, wherever it stands.
    bool said = false;
    for (QLabel *label : footer->findChildren<QLabel *>())
        said = said || label->text() == QString("还没有买入的基金");
    QVERIFY(said);
    renderToPng(m_fixture->window.get(), "simulate_account_empty");
}

void TestSimulateAccount::failedRefreshKeepsTheAccount() {
    SimulateViewController *screen = open();
    // Scripted after open(), so the first load has already filled the screen and only the pull to
    // refresh meets the refusal.
    m_fixture->server->script(SimulationApi::IndexPath, TradingFixture::reply("201", {}, "服务繁忙"));
    screen->tableView()->refreshHeader()->beginRefreshing();
    WAIT_VERIFY(Toast::history().contains("服务繁忙"));
    // The old figures are compared only after the refresh has ended; checking earlier could pass
    // before the failed reply was handled.
    WAIT_VERIFY(!screen->tableView()->refreshHeader()->isRefreshing());
    QCOMPARE(head(screen)->totalStateLB->text(), QString("100,003.65"));
    QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 1);
}

void TestSimulateAccount::simulatedBuyShowsOnReturn() {
    SimulateViewController *screen = open();
    auto *input = m_fixture->push(
        new FundMoneyInputViewController,
        {{"code", "960005"}, {"name", "澄岚医疗创新混合"}, {"state", "virtual"}, {"money_type", "0"}, {"step", "0"}},
        "simulat_buy");
    // The minimum price must have arrived and the HUD must be gone before the amount is typed and
    // the button is expected to become enabled.
    WAIT_VERIFY(answered(*m_fixture->server, SimulationApi::MinPricePath) && !input->HUD()->isShowing());
    QTest::keyClicks(input->buyTF(), "200");
    WAIT_VERIFY(input->confirmBtn()->isEnabled());
    input->confirmBtn()->click();
    WAIT_VERIFY(m_fixture->top() == screen);
    // The return must not leave parameters of the purchase behind on the account screen.
    QVERIFY(screen->passDic().isEmpty());
    // Coming back shows the trade, without a pull to refresh.
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(1), 2);
    // The standing balance of 99,082.05 less the 200 just spent gives 98,882.05, so the figure
    // shows that the account was loaded again.
    QCOMPARE(head(screen)->availableBalanceLB->text(), QString("98,882.05"));
    // The purchase follows the holding that was already there, hence index 1.
    SimulateTableViewCell1_x *bought = row(screen, 1);
    QCOMPARE(bought->fundNameLB->text(), QString("澄岚医疗创新混合"));
    QCOMPARE(bought->amountLB->text(), QString("200.00"));
    QVERIFY(bought->unconfimLabel->isVisible());
    // row() has scrolled the table down to the new holding, so it goes back to the top before the
    // picture is taken.
    screen->tableView()->scrollToRow({0, 0}, false);
    renderToPng(m_fixture->window.get(), "simulate_account_after_buy");
}

void TestSimulateAccount::backButton_data() {
    QTest::addColumn<QVariantMap>("passDic");
    QTest::addColumn<int>("landsAt");
    // Without a step the button leads to the screen directly below, index 1. Step 0 skips that one
    // and lands at index 0, while a step beyond the stack behaves as if none were given.
    QTest::newRow("no step") << QVariantMap() << 1;
    QTest::newRow("step 0") << QVariantMap{{"step", "0"}} << 0;
    QTest::newRow("step outside") << QVariantMap{{"step", "9"}} << 1;
}

void TestSimulateAccount::backButton() {
    QFETCH(QVariantMap, passDic);
    QFETCH(int, landsAt);
    m_fixture->push(new FullScreenViewController, {});
    // The target is picked before the account screen is pushed and kept as a pointer, so the check
    // compares the very screen and not just its position.
    ViewController *target = m_fixture->nav->viewControllers().at(landsAt);
    SimulateViewController *screen = open(passDic);
    screen->leftbtn()->click();
    WAIT_VERIFY(m_fixture->top() == target);
}

ORBELUNE_TEST_MAIN(TestSimulateAccount)

#include "tst_simulateaccount.moc"
