/*
 * Checks another user's simulated account as a reader sees it: one screen with two segments,
 * holdings and orders, which differ in data, empty state and paging. open() hands over the
 * investor's reference, pushes the screen and waits for the account reply, while the orders are
 * fetched only after showOrders() switches to them. The table has two fixed sections and then one
 * section for each holding or order, so the first entry is section 2. Replies are the server's
 * seeded data or scripted ones built by holding(), order() and orders().
 */
#include "SimulatedTesting.h"

#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/simulated/OtherSimulateViewController.h"
#include "assets/simulated/SimulateRecordCellTableViewCell.h"
#include "assets/simulated/SimulateTableViewCell0.h"
#include "assets/simulated/SimulateTableViewCell1_x.h"
#include "core/api/SimulationApi.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/ImageView.h"
#include "platform/RefreshControl.h"

#include <QJsonArray>
#include <QLabel>

// The community's user reference as the expert list hands it over; the screen reads only `user_id`.
struct UserReference {
    // Q_GADGET and the declared property give this plain struct a meta-object, so user_id can be
    // read by name from a QVariant without knowledge of the type.
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
public:
    QString user_id;
};
Q_DECLARE_METATYPE(UserReference)

namespace {

const QString Investor = QStringLiteral("30002");

// The profit rate has three decimals to show the rounding, -1.234 becoming -1.23%. confirm_price
// decides whether the row carries the unconfirmed mark.
QJsonObject holding(const QString &code, const QString &confirmPrice) {
    return {{"fund_code", code},       {"fund_name", "澄岚稳泰纯债"}, {"amount", "2500"},
            {"profit_rate", "-1.234"}, {"fund_last_profit", "3.5"},   {"confirm_price", confirmPrice},
            {"fund_money_type", "0"}};
}

QJsonObject order(const QString &amountType) {
    return {{"fund_code", "960005"}, {"fund_name", "澄岚医疗创新混合"}, {"amount_type", amountType},
            {"amount", "1000"},      {"create_date", "1765432800"},     {"confirm_status_name", "确认中"},
            {"fund_money_type", "0"}};
}

// Kinds alternate from buy on, so orders(3) gives buy, sale, buy. The count matters for paging: 10
// fills a page of the size the screen asks for, fewer make a short one.
QJsonObject orders(int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(order(i % 2 ? "2" : "1"));
    return {{"data_list", list}};
}

} // namespace

class TestOtherSimulate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<SimulatedFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void showsTheOtherUsersAccount();
    void segmentsKeepTheirOwnState();
    void holdingsHaveNoPages();
    void ordersPageOnTheirOwn();
    void emptyStatePerSegment();
    void unconfirmedMark_data();
    void unconfirmedMark();
    void orderPicture_data();
    void orderPicture();
    void rowsOpenTheFundPage();
    void signedOutReaderIsRefused();

private:
    // Earlier requests are counted before the push, so that settle() can tell this screen's answer
    // from one already there. The reference goes in before the push too, since the first request
    // needs the investor's id.
    OtherSimulateViewController *open(const QString &userId = Investor) {
        const qsizetype asked = m_fixture->requests(SimulationApi::IndexPath).size();
        auto *screen = new OtherSimulateViewController;
        screen->setPassValue(QVariant::fromValue(UserReference{userId}));
        m_fixture->push(screen, {});
        m_fixture->settle(screen, SimulationApi::IndexPath, asked);
        return screen;
    }
    qsizetype asked(const QString &path) const { return m_fixture->requests(path).size(); }
    static void showOrders(OtherSimulateViewController *screen) {
        screen->segment()->setSelectedSegmentIndex(1, false, true);
    }
    static void showHoldings(OtherSimulateViewController *screen) {
        screen->segment()->setSelectedSegmentIndex(0, false, true);
    }
    // An entry sits in row 0 of its own section, which is scrolled to first so that its cell
    // exists. The result is null if the cell is of another class than the one named.
    template <class Cell> static Cell *cell(OtherSimulateViewController *screen, int section) {
        screen->tableView()->scrollToRow({section, 0}, false);
        return qobject_cast<Cell *>(screen->tableView()->cellForRow({section, 0}));
    }
    // Compares whole texts and searches nested labels too, hidden ones included.
    static bool says(QWidget *view, const QString &text) {
        for (QLabel *label : view->findChildren<QLabel *>())
            if (label->text() == text)
                return true;
        return false;
    }

    std::unique_ptr<SimulatedFixture> m_fixture;
};

void TestOtherSimulate::showsTheOtherUsersAccount() {
    OtherSimulateViewController *screen = open();
    const DevServer::Request sent = m_fixture->requests(SimulationApi::IndexPath).last();
    QCOMPARE(sent.params.value("userId"), Investor);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(screen->navigationItem()->title(), QString("TA的模拟交易"));
    QVERIFY(screen->hasAccount());
    MyFoundDetailHeadView *head = cell<SimulateTableViewCell0>(screen, 0)->headView();
    QCOMPARE(head->left_label()->text(), QString("资产(元)"));
    QCOMPARE(head->right_label()->text(), QString("昨日收益"));
    QCOMPARE(head->left_bottom_label()->text(), QString("月收益"));
    QCOMPARE(head->right_bottom_label()->text(), QString("总收益"));
    QVERIFY(head->ProfitLB()->text().contains(','));
    QVERIFY(head->waitLabel()->text().endsWith('%'));
    // The investor holds the three funds of their portfolio; the last buy still awaits confirmation.
    QCOMPARE(screen->tableView()->numberOfSections(), 5);
    QCOMPARE(screen->segment()->sectionTitles(), (QStringList{"TA的持仓", "TA的交易记录"}));
    auto *pending = cell<SimulateTableViewCell1_x>(screen, 4);
    QCOMPARE(pending->fundCodeLB->text(), QString("000000"));
    QVERIFY(pending->unconfimLabel->isVisible());
    // Looking up section 4 scrolled the table down, so it goes back to the top for the picture.
    screen->tableView()->scrollToRow({0, 0}, false);
    renderToPng(m_fixture->window.get(), "other_simulate_holdings");
}

void TestOtherSimulate::segmentsKeepTheirOwnState() {
    OtherSimulateViewController *screen = open();
    const qsizetype accounts = asked(SimulationApi::IndexPath);
    showOrders(screen);
    WAIT_VERIFY(!screen->recordsAry().isEmpty());
    const DevServer::Request sent = m_fixture->requests(SimulationApi::RecordListPath).last();
    // The orders request names the investor in mzUserId, whereas the account request does so in
    // userId. The session string is the reader's own in both.
    QCOMPARE(sent.params.value("mzUserId"), Investor);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("10"));
    QCOMPARE(screen->tableView()->numberOfSections(), 2 + int(screen->recordsAry().size()));
    renderToPng(m_fixture->window.get(), "other_simulate_orders");
    // Both lists loaded: switching back and forth asks for nothing.
    const qsizetype records = asked(SimulationApi::RecordListPath);
    showHoldings(screen);
    QCOMPARE(screen->tableView()->numberOfSections(), 5);
    showOrders(screen);
    showHoldings(screen);
    QCOMPARE(asked(SimulationApi::IndexPath), accounts);
    QCOMPARE(asked(SimulationApi::RecordListPath), records);
}

void TestOtherSimulate::holdingsHaveNoPages() {
    OtherSimulateViewController *screen = open();
    const qsizetype accounts = asked(SimulationApi::IndexPath);
    // Pulling the footer on the holdings has to end by itself without a request. The page number
    // is checked too, because it belongs to the orders and must not move from here.
    screen->tableView()->refreshFooter()->beginRefreshing();
    WAIT_VERIFY(!screen->tableView()->refreshFooter()->isRefreshing());
    QCOMPARE(asked(SimulationApi::IndexPath), accounts);
    QCOMPARE(asked(SimulationApi::RecordListPath), 0);
    QCOMPARE(screen->recordsPage(), 1);
}

void TestOtherSimulate::ordersPageOnTheirOwn() {
    // Ten orders fill the first page, so the next load asks for page 2. The script is swapped
    // before loadMore() and adds three, giving 13.
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", orders(10)));
    OtherSimulateViewController *screen = open();
    showOrders(screen);
    WAIT_COMPARE(screen->recordsAry().size(), 10);
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", orders(3)));
    screen->loadMore();
    WAIT_COMPARE(screen->recordsAry().size(), 13);
    QCOMPARE(m_fixture->requests(SimulationApi::RecordListPath).last().params.value("page"), QString("2"));
    // A short last page is asked for again.
    screen->loadMore();
    // Page 2 brought three of ten, so its number stays and the same three arrive again. The list
    // has to remain at 13 and not grow to 16.
    WAIT_VERIFY(Toast::history().contains(PagedTableViewController::NoMoreData));
    QCOMPARE(m_fixture->requests(SimulationApi::RecordListPath).last().params.value("page"), QString("2"));
    QCOMPARE(screen->recordsAry().size(), 13);
    // Refreshing the orders starts them over and leaves the holdings alone.
    const qsizetype accounts = asked(SimulationApi::IndexPath);
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", orders(4)));
    screen->refresh();
    WAIT_COMPARE(screen->recordsAry().size(), 4);
    QCOMPARE(screen->recordsPage(), 1);
    QCOMPARE(asked(SimulationApi::IndexPath), accounts);
}

void TestOtherSimulate::emptyStatePerSegment() {
    // The reply leaves fund_list out altogether, which the screen has to treat as no holdings.
    m_fixture->server->script(SimulationApi::IndexPath,
                              TradingFixture::reply("100", QJsonObject{{"assets", "100000"}}));
    m_fixture->server->script(SimulationApi::RecordListPath, TradingFixture::reply("100", orders(2)));
    OtherSimulateViewController *screen = open();
    QVERIFY(screen->showsEmpty());
    QWidget *footer = screen->viewForFooter(screen->tableView(), 1);
    QVERIFY(footer && says(footer, "暂无数据"));
    renderToPng(m_fixture->window.get(), "other_simulate_empty");
    showOrders(screen);
    // Checked before waiting for the orders: a list still loading must not claim to be empty, even
    // though the holdings beside it are.
    QVERIFY(!screen->showsEmpty());
    WAIT_COMPARE(screen->recordsAry().size(), 2);
    QVERIFY(!screen->viewForFooter(screen->tableView(), 1));
    showHoldings(screen);
    QVERIFY(screen->showsEmpty());
}

void TestOtherSimulate::unconfirmedMark_data() {
    QTest::addColumn<QString>("confirmPrice");
    QTest::addColumn<bool>("shown");
    // Half a yuan guards against reading the price as a whole number, where 0.5 would become 0 and
    // the mark would vanish.
    QTest::newRow("half a yuan") << "0.5" << true;
    QTest::newRow("none") << "0" << false;
}

void TestOtherSimulate::unconfirmedMark() {
    QFETCH(QString, confirmPrice);
    m_fixture->server->script(
        SimulationApi::IndexPath,
        TradingFixture::reply(
            "100", QJsonObject{{"assets", "1"}, {"fund_list", QJsonArray{holding("000001", confirmPrice)}}}));
    auto *row = cell<SimulateTableViewCell1_x>(open(), 2);
    QTEST(row->unconfimLabel->isVisible(), "shown");
    QCOMPARE(row->fundCodeLB->text(), QString("000001"));
    QCOMPARE(row->amountLB->text(), QString("2,500.00"));
    QCOMPARE(row->gainLostLB->text(), QString("-1.23%"));
    QCOMPARE(row->lastProfitLB->text(), QString("3.5"));
}

void TestOtherSimulate::orderPicture_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("icon");
    QTest::newRow("buy") << "1" << SimulateRecordCellTableViewCell::BuyIcon;
    QTest::newRow("sale") << "2" << SimulateRecordCellTableViewCell::SaleIcon;
    // A kind that is neither buy nor sale falls back to the buy picture.
    QTest::newRow("other kind") << "3" << SimulateRecordCellTableViewCell::BuyIcon;
}

void TestOtherSimulate::orderPicture() {
    QFETCH(QString, amountType);
    m_fixture->server->script(SimulationApi::RecordListPath,
                              TradingFixture::reply("100", QJsonObject{{"data_list", QJsonArray{order(amountType)}}}));
    OtherSimulateViewController *screen = open();
    showOrders(screen);
    WAIT_COMPARE(screen->recordsAry().size(), 1);
    auto *row = cell<SimulateRecordCellTableViewCell>(screen, 2);
    QTEST(row->sateIconName(), "icon");
    // The right name is not enough; the picture behind it has to have been found and loaded.
    QVERIFY(!row->sateIcon->image().isNull());
    // An order's amount is shown as the server sent it, not grouped and padded like a holding's
    // 2,500.00.
    QCOMPARE(row->amountLable->text(), QString("1000"));
    QCOMPARE(row->stateLabel->text(), QString("确认中"));
    QCOMPARE(screen->heightForRow(screen->tableView(), {2, 0}), 57.0);
}

void TestOtherSimulate::rowsOpenTheFundPage() {
    OtherSimulateViewController *screen = open();
    // The head leads to no fund, so a tap on it leaves the screen on top. Section 2 below is the
    // first holding.
    screen->tableView()->selectRow({0, 0});
    QCOMPARE(m_fixture->top(), screen);
    screen->tableView()->selectRow({2, 0});
    WAIT_COMPARE(m_fixture->screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
    const auto info = qobject_cast<FullScreenViewController *>(m_fixture->top())
                          ->passDic()
                          .value("FundInfo")
                          .value<DepositionPlan_FundInfo>();
    QCOMPARE(info.fundCode, QString("510301"));
    QCOMPARE(info.fundName, QString("青屿纯债A"));
}

void TestOtherSimulate::signedOutReaderIsRefused() {
    // The session string is replaced in place, so the request still goes out and it is the server
    // that refuses it.
    User::shareInstance()->userAuthStr = QStringLiteral("not-a-session");
    OtherSimulateViewController *screen = open();
    WAIT_VERIFY(screen->networkErrorView() && screen->networkErrorView()->isVisible());
    QVERIFY(!screen->hasAccount());
    // Without an account only the two fixed sections are left.
    QCOMPARE(screen->numberOfSections(screen->tableView()), 2);
}

ORBELUNE_TEST_MAIN(TestOtherSimulate)

#include "tst_othersimulate.moc"
