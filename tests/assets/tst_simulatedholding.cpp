/*
 * Checks the detail screen of one simulated holding: how the record handed over by the account
 * merges with the server's reply, which buttons open, and where they lead. Most tests pass a
 * record through open(), which waits for the reply; the first arrives by selecting a row of the
 * account, which covers the real hand-over. scriptHolding() sets the reply and must run before
 * open(). The name and code shown come from the handed record, whereas the figures come from the
 * reply when it is accepted.
 */
#include "SimulatedTesting.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/funds/FundDetailTableCell.h"
#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/simulated/MySimulateFoundDetailViewController.h"
#include "assets/simulated/SimulateTableViewCell0.h"
#include "assets/simulated/SimulateViewController.h"
#include "core/api/SimulationApi.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "funds/charts/PercentLB.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"

#include <QJsonObject>
#include <QTextDocumentFragment>

class TestSimulatedHolding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<SimulatedFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void accountRowOpensTheHolding();
    void buttonRules_data();
    void buttonRules();
    void replyKeepsTheHandedNameAndCode();
    void refusedReplyLeavesTheHandedRecord();
    void accumulatedProfit_data();
    void accumulatedProfit();
    void buyAndSellOpenTheSimulatedInput();
    void nameBarOpensTheFundPage();

private:
    // Sets just the four fields the tests rely on. The others stay unset, which lets the refused
    // reply show what the screen does with unknown figures.
    static MyRichFundModel handed() {
        MyRichFundModel fund;
        fund.name = QStringLiteral("澄岚新兴动力股票");
        fund.code = QStringLiteral("960004");
        fund.fund_money_type = QStringLiteral("0");
        fund.hold_price = QStringLiteral("500");
        return fund;
    }
    MySimulateFoundDetailViewController *open(const MyRichFundModel &fund = handed()) {
        const qsizetype asked = m_fixture->requests(SimulationApi::UserFundPath).size();
        auto *screen = new MySimulateFoundDetailViewController;
        // The record is passed before the push, so the screen already has its fund code when it is
        // shown and asks for the holding.
        screen->setPassValue(QVariant::fromValue(fund));
        m_fixture->push(screen, {});
        m_fixture->settle(screen, SimulationApi::UserFundPath, asked);
        return screen;
    }
    void scriptHolding(const QJsonObject &fields) {
        // The name and code differ from those of handed() on purpose: if the reply overwrote them,
        // the title would show it. Status 0 with 3 shares leaves both buttons enabled unless a
        // test says otherwise.
        QJsonObject holding{{"name", "别的名字"}, {"code", "000000"}, {"share", "3"}, {"fundStatus", "0"}};
        // Inserting under an existing key replaces its value, so the given fields win over the
        // defaults and new ones are added.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            holding.insert(it.key(), it.value());
        m_fixture->server->script(SimulationApi::UserFundPath, TradingFixture::reply("100", holding));
    }
    // The path is section, then row. A cell of another class gives null, so Cell must match the
    // class used at that place.
    template <class Cell> static Cell *cell(MySimulateFoundDetailViewController *screen, const IndexPath &at) {
        return qobject_cast<Cell *>(screen->tableView()->cellForRow(at));
    }
    // The label's text is read as HTML and reduced to plain text, so the comparison depends on the
    // words and not on their markup.
    static QString plain(const QLabel *label) {
        return seenText(QTextDocumentFragment::fromHtml(label->text()).toPlainText());
    }

    std::unique_ptr<SimulatedFixture> m_fixture;
};

void TestSimulatedHolding::accountRowOpensTheHolding() {
    auto *account = m_fixture->push(new SimulateViewController, {});
    // The row can be selected only after the account has loaded; before that, section 1 may not
    // have it.
    WAIT_VERIFY(account->hasAccount() && account->tableView()->numberOfRowsInSection(1) == 1);
    account->tableView()->selectRow({1, 0});
    // Waits for the screen by its name before casting, since the selection need not have changed
    // the top screen yet.
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("MySimulateFoundDetailViewController"));
    auto *screen = qobject_cast<MySimulateFoundDetailViewController *>(m_fixture->top());
    WAIT_VERIFY(answered(*m_fixture->server, SimulationApi::UserFundPath) && !screen->HUD()->isShowing());
    const DevServer::Request sent = m_fixture->requests(SimulationApi::UserFundPath).last();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(sent.params.value("fundCode"), QString("960004"));
    QCOMPARE(screen->navigationItem()->title(), QString("模拟交易-持仓明细"));

    auto *bar = cell<MyRichCaseStyleThreeCell>(screen, {0, 0});
    QCOMPARE(plain(bar->titleLable()), QString("澄岚新兴动力股票 (960004)"));
    QVERIFY(bar->valueLabel()->isHidden());
    MyFoundDetailHeadView *head = cell<SimulateTableViewCell0>(screen, {0, 1})->headView();
    // 500.00 shares bought at 1.8359, worth the fund's net value now.
    QCOMPARE(head->totalLabel()->text(), QString("921.60"));
    // The cost is 500 × 1.8359 = 917.95. The total above is 500 × 1.8432 = 921.60, with the net
    // value that the figures cell shows below.
    QCOMPARE(head->ownerLabel()->text(), QString("917.95"));
    QCOMPARE(head->waitLabel()->text(), QString("0.00"));
    auto *figures = cell<FundDetailTableCell>(screen, {1, 0});
    QCOMPARE(figures->shareLabel()->text(), QString("500.00"));
    QCOMPARE(figures->fundNetLabel()->text(), QString("1.8432"));
    // Only the beginning is compared, so the test does not depend on what follows the bracket.
    QVERIFY(figures->timeLabel()->text().startsWith("最新净值("));
    QVERIFY(screen->buyButton()->isEnabled());
    QVERIFY(screen->saleButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "simulated_holding");
}

void TestSimulatedHolding::buttonRules_data() {
    QTest::addColumn<QString>("fundStatus");
    QTest::addColumn<QString>("share");
    QTest::addColumn<bool>("buy");
    QTest::addColumn<bool>("sell");
    // Status 5 closes buying but lets the 3 shares be sold. Statuses 6 and 1 do the reverse:
    // selling stays closed although there are shares.
    QTest::newRow("5 with shares") << "5"
                                   << "3" << false << true;
    QTest::newRow("6") << "6"
                       << "3" << true << false;
    QTest::newRow("1") << "1"
                       << "3" << true << false;
    // Status 4 closes both buttons, even with shares in hand.
    QTest::newRow("4") << "4"
                       << "3" << false << false;
    // Less than one share is still a holding that can be sold.
    QTest::newRow("0 with 0.8 shares") << "0"
                                       << "0.8" << true << true;
    // Under status 0 selling depends on the shares: with none there is nothing to sell, but buying
    // stays open.
    QTest::newRow("0 without shares") << "0"
                                      << "0" << true << false;
}

void TestSimulatedHolding::buttonRules() {
    QFETCH(QString, fundStatus);
    QFETCH(QString, share);
    // Both values replace the defaults of scriptHolding(), so each row decides the buttons through
    // the reply alone.
    scriptHolding({{"fundStatus", fundStatus}, {"share", share}});
    MySimulateFoundDetailViewController *screen = open();
    QTEST(screen->buyButton()->isEnabled(), "buy");
    QTEST(screen->saleButton()->isEnabled(), "sell");
}

void TestSimulatedHolding::replyKeepsTheHandedNameAndCode() {
    scriptHolding({{"amount", "1234.5"}, {"fund_last_profit", "-2"}, {"confirm_price", "12"}});
    MySimulateFoundDetailViewController *screen = open();
    // The reply named the fund 别的名字 with code 000000, yet the handed values stay, while amount,
    // absent from the handed record, is taken over.
    QCOMPARE(screen->fundModel().name, QString("澄岚新兴动力股票"));
    QCOMPARE(screen->fundModel().code, QString("960004"));
    QCOMPARE(screen->fundModel().amount, QString("1234.5"));
    QCOMPARE(plain(cell<MyRichCaseStyleThreeCell>(screen, {0, 0})->titleLable()), QString("澄岚新兴动力股票 (960004)"));
    MyFoundDetailHeadView *head = cell<SimulateTableViewCell0>(screen, {0, 1})->headView();
    // Three fields of the reply feed the head: fund_last_profit gives -2.00, amount gives 1,234.50
    // and confirm_price gives 12.00.
    QCOMPARE(head->ProfitLB()->text(), QString("-2.00"));
    QCOMPARE(head->totalLabel()->text(), QString("1,234.50"));
    QCOMPARE(head->waitLabel()->text(), QString("12.00"));
}

void TestSimulatedHolding::refusedReplyLeavesTheHandedRecord() {
    // The refusal carries no holding, so everything checked below can come only from the handed
    // record.
    m_fixture->server->script(SimulationApi::UserFundPath, TradingFixture::reply("500", QJsonValue(), "系统繁忙"));
    MySimulateFoundDetailViewController *screen = open();
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 2);
    QCOMPARE(plain(cell<MyRichCaseStyleThreeCell>(screen, {0, 0})->titleLable()), QString("澄岚新兴动力股票 (960004)"));
    MyFoundDetailHeadView *head = cell<SimulateTableViewCell0>(screen, {0, 1})->headView();
    // This figure is the handed hold_price of 500, which needs no reply.
    QCOMPARE(head->ownerLabel()->text(), QString("500.00"));
    // What the hand-over does not carry is unknown, not nothing.
    QCOMPARE(head->totalLabel()->text(), QString("--"));
    auto *figures = cell<FundDetailTableCell>(screen, {1, 0});
    QCOMPARE(figures->shareLabel()->text(), QString("--"));
    QCOMPARE(figures->countAmountLabe()->text(), QString("--"));
    QCOMPARE(figures->fundNetLabel()->text(), QString("--"));
    renderToPng(m_fixture->window.get(), "simulated_holding_handed_over");
}

void TestSimulatedHolding::accumulatedProfit_data() {
    QTest::addColumn<QString>("sumProfit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plainColour");
    // The sign and colour follow the rounded figure: 0.004 is above zero but reads 0.00, so it
    // gets no plus and keeps the plain colour.
    QTest::newRow("rounds to nothing") << "0.004"
                                       << "0.00" << true;
    QTest::newRow("loss") << "-12.5"
                          << "-12.50" << false;
    QTest::newRow("gain") << "3"
                          << "+3.00" << false;
}

void TestSimulatedHolding::accumulatedProfit() {
    QFETCH(QString, sumProfit);
    QFETCH(bool, plainColour);
    scriptHolding({{"sum_profit", sumProfit}});
    RedLabel *label = cell<FundDetailTableCell>(open(), {1, 0})->countAmountLabe();
    QTEST(label->text(), "text");
    // Compares two truth values, so a gain or loss passes with any colour other than the plain
    // one; the exact shade is not fixed here.
    QCOMPARE(label->textColor() == QColor(0x333333), plainColour);
}

void TestSimulatedHolding::buyAndSellOpenTheSimulatedInput() {
    scriptHolding({{"share", "3.5"}});
    MySimulateFoundDetailViewController *screen = open();
    // The step is this screen's index in the navigation stack, as text. It is read before the
    // click, while the screen is still on top, and tells the input screen where it was opened
    // from.
    const QString step = QString::number(m_fixture->nav->viewControllers().indexOf(screen));
    screen->buyButton()->click();
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("FundMoneyInputViewController"));
    auto *input = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(input->builder(), QString("simulat_buy"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The whole map is compared, so a surplus key fails as well as a missing one.
    QCOMPARE(input->passDic(), (QVariantMap{{"code", "960004"},
                                            {"name", "澄岚新兴动力股票"},
                                            {"state", "virtual"},
                                            {"money_type", "0"},
                                            {"step", step}}));
    // Going back without animation puts the holding on top again at the same index, so the step
    // stays valid for the sale.
    m_fixture->nav->popViewController(false);
    screen->saleButton()->click();
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("FundMoneyInputViewController"));
    input = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(input->builder(), QString("simulat_sale"));
    // A sale carries the shares held, 3.5 as the reply gave them, in place of the state and money
    // type that a purchase sends.
    QCOMPARE(input->passDic(),
             (QVariantMap{{"share", "3.5"}, {"code", "960004"}, {"name", "澄岚新兴动力股票"}, {"step", step}}));
}

void TestSimulatedHolding::nameBarOpensTheFundPage() {
    MySimulateFoundDetailViewController *screen = open();
    // The head and the figures do not react to selection. Both are tried first, while the holding
    // is still on top, so a page opened by either would fail the check.
    screen->tableView()->selectRow({0, 1});
    screen->tableView()->selectRow({1, 0});
    QCOMPARE(m_fixture->top(), screen);
    screen->tableView()->selectRow({0, 0});
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
    // The fund travels as a typed value inside the variant map, so it must be read back as the
    // same type; another type would give an empty record.
    const auto info = qobject_cast<FullScreenViewController *>(m_fixture->top())
                          ->passDic()
                          .value("FundInfo")
                          .value<DepositionPlan_FundInfo>();
    QCOMPARE(info.fundCode, QString("960004"));
    QCOMPARE(info.fundName, QString("澄岚新兴动力股票"));
}

ORBELUNE_TEST_MAIN(TestSimulatedHolding)

#include "tst_simulatedholding.moc"
