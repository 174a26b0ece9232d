/*
 * Drives the simulated-trading order list against a development server and checks its request
 * parameters, row contents, paging and empty state. One fixture serves the whole run; it is reset
 * before a test and closed after it. A typical test scripts the list reply, opens the screen,
 * waits for the request to be counted and then waits for the rows that the reply brings. The
 * helpers for opening, loading more and refreshing share one pattern: count the requests, act,
 * then wait for the count to grow. Scripting therefore comes before the action that sends the
 * request.
 */
#include "SimulatedTesting.h"

#include "assets/records/DealDetailStyleOneCell.h"
#include "assets/simulated/SimulateDealRecordViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "core/api/SimulationApi.h"
#include "core/screens/PagedTableViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/RefreshControl.h"
#include "tests/support/Settle.h"

#include <QJsonArray>

namespace {

// Builds one order as the server sends it, with numbers as strings. The code's last digit is the
// serial modulo 10, so serials 1 and 11 both give 960001, while the name keeps the full serial.
QJsonObject order(int serial, const QString &amountType = QStringLiteral("1"), const QString &amount = "500") {
    return {{"fund_code", QStringLiteral("96000%1").arg(serial % 10)},
            {"fund_name", QStringLiteral("测试基金%1").arg(serial)},
            {"amount_type", amountType},
            {"amount", amount},
            {"create_date", "1765432800"},
            {"confirm_status", "1"},
            {"confirm_status_name", "确认成功"}};
}

// A count of 0 still yields a data_list, just an empty one. That differs from a reply with no
// data_list, and the screen must treat the two differently.
QJsonObject page(int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(order(i));
    return {{"data_list", list}};
}

} // namespace

class TestSimulateRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<SimulatedFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void accountButtonOpensTheOrders();
    void rowRules_data();
    void rowRules();
    void shortPageEndsTheList();
    void fullPagesAdvance();
    void noDataOnlyWithoutList();

private:
    SimulateDealRecordViewController *open() {
        // The count is taken before the push, because the screen asks for its first page on
        // opening. Counting afterwards could include that request and leave the wait without an
        // end.
        const qsizetype asked = m_fixture->requests(SimulationApi::RecordListPath).size();
        auto *screen =
            m_fixture->push(new SimulateDealRecordViewController, {{"userId", User::shareInstance()->userId}});
        waitAsked(asked);
        return screen;
    }
    // Replies land after the request is seen: each test then waits for what the reply shows.
    void waitAsked(qsizetype before) {
        WAIT_VERIFY(m_fixture->requests(SimulationApi::RecordListPath).size() > before);
    }
    void loadMore(SimulateDealRecordViewController *screen) {
        const qsizetype asked = m_fixture->requests(SimulationApi::RecordListPath).size();
        screen->loadMore();
        waitAsked(asked);
    }
    void refresh(SimulateDealRecordViewController *screen) {
        const qsizetype asked = m_fixture->requests(SimulationApi::RecordListPath).size();
        screen->refresh();
        waitAsked(asked);
    }
    // Gives null when the table has no cell of this type at the index, so tests wait for the row
    // count before calling it.
    static DealDetailStyleOneCell *row(SimulateDealRecordViewController *screen, int index) {
        return qobject_cast<DealDetailStyleOneCell *>(screen->tableView()->cellForRow({0, index}));
    }
    // Needs at least one recorded request, since taking the last of an empty list is invalid.
    // Callers have already waited for one.
    QString lastPage() const { return m_fixture->requests(SimulationApi::RecordListPath).last().params.value("page"); }

    std::unique_ptr<SimulatedFixture> m_fixture;
};

void TestSimulateRecords::accountButtonOpensTheOrders() {
    auto *account = m_fixture->push(new SimulateViewController, {});
    WAIT_VERIFY(account->hasAccount());
    account->rightBtn()->click();
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("SimulateDealRecordViewController"));
    auto *screen = qobject_cast<SimulateDealRecordViewController *>(m_fixture->top());
    // Nothing is scripted in this test, so the single row and the values checked below come from
    // the server's own data.
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 1);
    const DevServer::Request sent = m_fixture->requests(SimulationApi::RecordListPath).last();
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("10"));
    QCOMPARE(screen->navigationItem()->title(), QString("模拟交易-记录"));
    DealDetailStyleOneCell *cell = row(screen, 0);
    QCOMPARE(cell->programNameLabel()->text(), QString("澄岚新兴动力股票"));
    QCOMPARE(cell->amountLabel()->text(), QString("917.95"));
    QCOMPARE(cell->stateLabel()->text(), QString("确认成功"));
    QCOMPARE(cell->stateIconName(), QString("交易记录-买入"));
    renderToPng(m_fixture->window.get(), "simulate_records");
}

void TestSimulateRecords::rowRules_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("icon");
    QTest::newRow("buy") << "1"
                         << "交易记录-买入";
    QTest::newRow("sale") << "2"
                          << "交易记录-卖出";
    // A type that is neither 1 nor 2 shares the sale icon: just type 1 is expected to give the buy
    // icon.
    QTest::newRow("other kind") << "3"
                                << "交易记录-卖出";
}

void TestSimulateRecords::rowRules() {
    QFETCH(QString, amountType);
    m_fixture->server->script(
        SimulationApi::RecordListPath,
        TradingFixture::reply("100", QJsonObject{{"data_list", QJsonArray{order(1, amountType, "1000")}}}));
    SimulateDealRecordViewController *screen = open();
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 1);
    DealDetailStyleOneCell *cell = row(screen, 0);
    // Compares with the "icon" column of the current data row.
    QTEST(cell->stateIconName(), "icon");
    // The amount arrives as "1000" and is shown with a thousands separator and two decimals. The
    // create_date 1765432800 is 06:00 UTC on 2025-12-11, hence 14:00 in the time label.
    QCOMPARE(cell->amountLabel()->text(), QString("1,000.00"));
    // Beijing time, whatever the machine's zone.
    QCOMPARE(cell->timeLabel()->text(), QString("2025-12-11 14:00"));
}

void TestSimulateRecords::shortPageEndsTheList() {
    // Three orders are fewer than the page size of 10, which marks this page as the last.
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", page(3)));
    SimulateDealRecordViewController *screen = open();
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 3);
    const qsizetype asked = m_fixture->requests(SimulationApi::RecordListPath).size();
    // Called directly, not through the loadMore helper: the helper waits for a new request, and
    // here none may be sent.
    screen->loadMore();
    QVERIFY(Toast::history().contains(PagedTableViewController::NoMoreData));
    // Gives a wrongly sent request time to reach the server before the count is compared.
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests(SimulationApi::RecordListPath).size(), asked);
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 3);
}

void TestSimulateRecords::fullPagesAdvance() {
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", page(10)));
    SimulateDealRecordViewController *screen = open();
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 10);
    QJsonArray second;
    // Serials 10 and 11 repeat the fund codes of serials 0 and 1. The 12 rows expected below show
    // that orders with an equal code are kept apart.
    for (int i = 10; i < 12; ++i)
        second.append(order(i));
    m_fixture->server->script(SimulationApi::RecordListPath,
                              TradingFixture::reply("100", QJsonObject{{"data_list", second}}));
    loadMore(screen);
    QCOMPARE(lastPage(), QString("2"));
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 12);
    // A refresh starts again at page 1 and replaces the rows: 4 are left, where appending would
    // give 16.
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", page(4)));
    refresh(screen);
    QCOMPARE(lastPage(), QString("1"));
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 4);
}

void TestSimulateRecords::noDataOnlyWithoutList() {
    // The reply succeeds but has no data_list at all, which is the case that brings up the no-data
    // footer.
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", QJsonObject()));
    SimulateDealRecordViewController *screen = open();
    WAIT_VERIFY(screen->showsNoData());
    QCOMPARE(screen->viewForFooter(screen->tableView(), 0), screen->nodataView());
    renderToPng(m_fixture->window.get(), "simulate_records_no_data");

    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", page(2)));
    refresh(screen);
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 2);
    QVERIFY(!screen->showsNoData());
    QVERIFY(!screen->viewForFooter(screen->tableView(), 0));

    // An empty list after two rows clears the table without the no-data footer. Going from 2 rows
    // to 0 also proves that this reply was handled before the footer is checked.
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", page(0)));
    refresh(screen);
    WAIT_COMPARE(screen->tableView()->numberOfRowsInSection(0), 0);
    QVERIFY(!screen->showsNoData());
    QVERIFY(!screen->viewForFooter(screen->tableView(), 0));
}

ORBELUNE_TEST_MAIN(TestSimulateRecords)

#include "tst_simulaterecords.moc"
