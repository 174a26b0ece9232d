/*
 * Checks the list of a user's orders: four pages under a strip of titles, each with a list of its
 * own, and the way from a row to the order's page. Most tests open the list through the screen
 * registry, wait until the first page has loaded, then move by tapping the strip or swiping and
 * compare rows, requests and the selected title. Some use the orders the test server starts with,
 * others script the reply to get a full page, an empty one or an error. The last test buys and
 * cancels an order first and looks for it in the list afterwards.
 */
#include "RecordsTesting.h"
#include "core/toolbox/Utils.h"

#include "assets/records/DealDetailStyleOneCell.h"
#include "assets/records/DealDetailViewController.h"
#include "assets/records/DealListViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "platform/PagingScrollView.h"
#include "tests/support/EventLoopWait.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"

#include <QAccessible>
#include <QJsonArray>

// The fixture is made once and reset before each test and each data row, so the requests that the
// tests count are only those of the current run.
class TestRecordsPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<RecordsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void pagesKeepTheirOwnLists();
    void rowsShowDirectionAndState();
    void rowTapOpensTheOrder_data();
    void rowTapOpensTheOrder();
    void endOfListKeepsTheRows();
    void aFailedListSaysSoAndOffersARetry();
    void stripAndSwipeStayInStep();
    void cancelShowsInTheRecords();

private:
    // The list as it opens: only its first page, "全部交易", has loaded.
    DealListViewController *openList() {
        auto *list = qobject_cast<DealListViewController *>(ScreenRegistry::shared()->create("DealListViewController"));
        m_fixture->push(list, {});
        waitOrFail([list] { return loaded(list->allDealVC()); });
        return list;
    }
    // A page counts as loaded when it has rows or says that there are none. A failed request gives
    // neither, so the test of the failed list cannot use openList().
    static bool loaded(DealDetailViewController *page) { return !page->datalist().isEmpty() || page->showNoData(); }
    // The list types in the order they were requested. Since repeats are kept, a page that asks
    // twice shows up in the comparison.
    QStringList typesAsked() const {
        QStringList types;
        for (const DevServer::Request &request : m_fixture->requests("userAssets/getBuyOrderFund"))
            types.append(request.params.value("type"));
        return types;
    }
    static QStringList names(DealDetailViewController *page) {
        QStringList shown;
        for (const QVariant &item : page->datalist())
            shown.append(item.value<DealItemModel>().ttyId);
        return shown;
    }
    // One order as the server would list it, with the same text as both of its numbers. By default
    // its programmeId is "0", which, like an empty one, opens the fund order page on a tap.
    static QJsonObject row(const QString &ttyId, const QString &amountType, const QString &programmeId = "0") {
        return {{"ttyId", ttyId},
                {"detailId", ttyId},
                {"amountType", amountType},
                {"programmeId", programmeId},
                {"fundName", "澄岚新兴动力股票"},
                {"amount", "1000"},
                {"isFinish", "0"},
                {"createDate", "2026-12-01 10:00"}};
    }

    std::unique_ptr<RecordsFixture> m_fixture;
};

// The type sent tells the pages apart: -1 for all, 0 for those being confirmed, 1 for buys and 2
// for sales. Visiting them out of order shows that each loads when it is reached, not in the order
// of the strip.
void TestRecordsPages::pagesKeepTheirOwnLists() {
    DealListViewController *list = openList();
    QCOMPARE(list->navigationItem()->title(), QString("交易列表"));
    QCOMPARE(list->pageControl()->sectionTitles(), QStringList({"全部交易", "确认中", "买入", "卖出"}));
    QCOMPARE(names(list->allDealVC()), QStringList({"TH6", "TH5", "TH4", "TH3", "TH2", "TH1"}));
    // A page asks for its list the first time it is shown, not before.
    QCOMPARE(typesAsked(), QStringList({"-1"}));
    QVERIFY(!list->ingDealVC()->isViewLoaded());

    list->pageViewController()->scrollView()->swipe(1);
    WAIT_VERIFY(loaded(list->ingDealVC()));
    QCOMPARE(names(list->ingDealVC()), QStringList({"TH6", "TH5"}));
    QCOMPARE(typesAsked(), QStringList({"-1", "0"}));
    QVERIFY(!list->finDealVC()->isViewLoaded());

    // The strip has four equal parts, so n + 0.5 parts is the middle of title n, counted from 0.
    // On a strip 400 wide, 3.5 parts is 350, inside the last title.
    const qreal segment = list->pageControl()->width() / 4.0;
    list->pageControl()->touchesEnded(QPointF(segment * 3.5, 20));
    WAIT_VERIFY(loaded(list->cloDealVC()));
    QCOMPARE(names(list->cloDealVC()), QStringList({"TH2"}));
    list->pageControl()->touchesEnded(QPointF(segment * 2.5, 20));
    WAIT_VERIFY(loaded(list->finDealVC()));
    // The buys include the cancelled TH4 and the failed TH3: this page selects by direction and
    // not by state.
    QCOMPARE(names(list->finDealVC()), QStringList({"TH6", "TH5", "TH4", "TH3", "TH1"}));

    // Back on the first page: its list is kept and not asked for again.
    list->pageControl()->touchesEnded(QPointF(segment * 0.5, 20));
    QCOMPARE(list->pageViewController()->viewControllers().value(0), static_cast<ViewController *>(list->allDealVC()));
    QCOMPARE(list->allDealVC()->tableView()->numberOfRowsInSection(0), 6);
    for (const DevServer::Request &request : m_fixture->requests("userAssets/getBuyOrderFund")) {
        QCOMPARE(request.params.value("userId"), QString("20001"));
        QCOMPARE(request.params.value("page"), QString("1"));
        QCOMPARE(request.params.value("pageSize"), QString("10"));
    }
    // Five pages were shown but only four requests sent. A fifth entry would mean that the return
    // to the first page had loaded it again.
    QCOMPARE(typesAsked(), QStringList({"-1", "0", "2", "1"}));
    renderToPng(m_fixture->window.get(), "records-all");
}

void TestRecordsPages::rowsShowDirectionAndState() {
    DealListViewController *list = openList();
    TableView *table = list->allDealVC()->tableView();
    QStringList shown;
    QStringList icons;
    // The list has the newest order first, so rows 0 to 3 are TH6 to TH3, and row 4, read further
    // down, is the sale TH2.
    for (int row = 0; row < 4; ++row) {
        auto *cell = qobject_cast<DealDetailStyleOneCell *>(table->cellForRow({0, row}));
        shown.append(cell->stateLabel()->text() + ":" + cell->stateLabel()->textColor().name());
        icons.append(cell->stateIconName());
    }
    QCOMPARE(shown, QStringList({"确认中:#fb9402", "确认中:#fb9402", "已撤销:#999999", "交易失败:#999999"}));
    QCOMPARE(icons.first(), QString("交易记录-买入"));
    auto *sale = qobject_cast<DealDetailStyleOneCell *>(table->cellForRow({0, 4}));
    QCOMPARE(sale->stateIconName(), QString("交易记录-卖出"));
    // A screen reader hears what the arrows say.
    const auto heard = [table](int row) {
        return QAccessible::queryAccessibleInterface(table->cellForRow({0, row}))->text(QAccessible::Name);
    };
    QVERIFY2(heard(0).startsWith("买入, ") && heard(4).startsWith("卖出, "), qPrintable(heard(0) + " / " + heard(4)));
    // The seeded sale left 1,000.00 shares of what the buy before it was confirmed.
    const QString sold = m_fixture->truthOf("userAssets/getBuyOrderFund", {{"type", "2"}})
                             .toArray()
                             .first()
                             .toObject()
                             .value("amount")
                             .toString();
    QCOMPARE(sale->amountLabel()->text(), Utils::toFormatPriceString(sold) + "份");
    QCOMPARE(sale->stateLabel()->textColor(), QColor(0x3fae30));
    QCOMPARE(qobject_cast<DealDetailStyleOneCell *>(table->cellForRow({0, 1}))->programNameLabel()->text(),
             QString("澄岚稳健配置组合"));
}

// An empty name in the opens column means that the tap must leave the list on top.
void TestRecordsPages::rowTapOpensTheOrder_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("programmeId");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("builder");

    QTest::newRow("fund buy") << "1"
                              << "0"
                              << "PurchaseRecordViewController"
                              << "";
    QTest::newRow("fund sale, no programme") << "2"
                                             << ""
                                             << "PurchaseRecordViewController"
                                             << "";
    QTest::newRow("programme buy") << "1"
                                   << "3"
                                   << "DealRecordViewController"
                                   << "buy";
    QTest::newRow("programme sale") << "2"
                                    << "3"
                                    << "DealRecordViewController"
                                    << "sale";
    QTest::newRow("cash movement") << "3"
                                   << "0"
                                   << ""
                                   << "";
}

void TestRecordsPages::rowTapOpensTheOrder() {
    QFETCH(QString, amountType);
    QFETCH(QString, programmeId);
    QFETCH(QString, opens);
    QFETCH(QString, builder);

    // The reply has to be scripted before the list opens, because the first page asks for its rows
    // at once.
    m_fixture->server->script("userAssets/getBuyOrderFund",
                              TradingFixture::reply("100", QJsonArray{row("TT1", amountType, programmeId)}));
    DealListViewController *list = openList();
    auto *cell = qobject_cast<DealDetailStyleOneCell *>(list->allDealVC()->tableView()->cellForRow({0, 0}));
    // Type 3 is neither buy nor sale: it has the default icon, and its amount reads in 元, so
    // "1000" becomes "1,000.00元".
    if (amountType == "3") {
        QCOMPARE(cell->stateIconName(), DealDetailStyleOneCell::DefaultIcon);
        QCOMPARE(cell->amountLabel()->text(), QString("1,000.00元"));
    }
    list->allDealVC()->tableView()->selectRow({0, 0});
    if (opens.isEmpty()) {
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(list));
        return;
    }
    // Programme orders open another screen than fund orders. There the builder tells buy from
    // sale, while the fund order page gets an empty one for both.
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), opens);
    auto *page = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The tapped row's own order has to arrive with the page, since that is what the page is
    // about.
    QCOMPARE(page->passValue().value<DealItemModel>().ttyId, QString("TT1"));
    QCOMPARE(page->builder(), builder);
}

void TestRecordsPages::aFailedListSaysSoAndOffersARetry() {
    m_fixture->server->script("userAssets/getBuyOrderFund", DevServer::Reply::httpError(500));
    auto *list = qobject_cast<DealListViewController *>(ScreenRegistry::shared()->create("DealListViewController"));
    m_fixture->push(list, {});
    DealDetailViewController *page = list->allDealVC();
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    // A failed request must not look like an empty list, which would tell the user that there are
    // no orders.
    QVERIFY(!page->showNoData());
    m_fixture->server->clearScripts();
    QTest::mouseClick(page->networkErrorView(), Qt::LeftButton);
    WAIT_COMPARE(names(page).size(), 6);
    // The error view is kept after the retry and only hidden, so its visibility is checked and not
    // its existence.
    QVERIFY(!page->networkErrorView()->isVisible());
}

void TestRecordsPages::endOfListKeepsTheRows() {
    // Ten rows are exactly one full page, the pageSize the list asks for, so a further page is a
    // sensible thing to load.
    QJsonArray full;
    for (int i = 0; i < 10; ++i)
        full.append(row(QString("TT%1").arg(i), "1"));
    m_fixture->server->script("userAssets/getBuyOrderFund", TradingFixture::reply("100", full));
    DealListViewController *list = openList();
    DealDetailViewController *page = list->allDealVC();
    QCOMPARE(page->datalist().size(), 10);

    m_fixture->server->script("userAssets/getBuyOrderFund", TradingFixture::reply("100", QJsonArray()));
    // This asks for the following page. An empty answer there means the end of the list: the rows
    // stay and a toast says so.
    page->loadTaskListRefresh();
    WAIT_VERIFY(Toast::history().contains("没有更多数据了"));
    // The list stays at its last page that held rows.
    QCOMPARE(page->dealPage(), 1);
    QVERIFY(!page->showNoData());
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);

    // This one reads the list from its start, so the same empty answer now means no orders at all:
    // the rows go and the empty state appears.
    page->readTaskListRefresh();
    WAIT_VERIFY(page->showNoData());
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    renderToPng(m_fixture->window.get(), "records-empty");

    // A later answer with rows has to take the empty state away again.
    m_fixture->server->script("userAssets/getBuyOrderFund", TradingFixture::reply("100", QJsonArray{row("TT1", "1")}));
    page->readTaskListRefresh();
    WAIT_VERIFY(!page->showNoData());
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
}

void TestRecordsPages::stripAndSwipeStayInStep() {
    DealListViewController *list = openList();
    const qreal segment = list->pageControl()->width() / 4.0;
    list->pageControl()->touchesEnded(QPointF(segment * 2.5, 20));
    // A tap changes the page at once, so nothing is waited for here, whereas the strip follows a
    // swipe with a delay.
    QCOMPARE(list->pageViewController()->viewControllers().value(0), static_cast<ViewController *>(list->finDealVC()));
    QCOMPARE(list->selectedController(), static_cast<ViewController *>(list->finDealVC()));

    list->pageViewController()->scrollView()->swipe(1);
    WAIT_COMPARE(list->pageControl()->selectedSegmentIndex(), 3);
    QCOMPARE(list->pageViewController()->viewControllers().value(0), static_cast<ViewController *>(list->cloDealVC()));
    list->pageViewController()->scrollView()->swipe(-1);
    WAIT_COMPARE(list->pageControl()->selectedSegmentIndex(), 2);
    renderToPng(m_fixture->window.get(), "records-buys");

    // The pages are numbered 0 to 3, so 4 is one too many and has to leave the selection where it
    // was.
    list->setSelectedPageIndex(4, false);
    QCOMPARE(list->pageControl()->selectedSegmentIndex(), 2);
}

void TestRecordsPages::cancelShowsInTheRecords() {
    auto *buy = m_fixture->push(new PayMentViewController,
                                {{"price", "1000"}, {"fundCode", "960004"}, {"share", "1000"}}, "buy");
    WAIT_VERIFY(buy->confirmButton()->isEnabled());
    TradingFixture::type(buy->sheet(), TradingFixture::TradePassword);
    buy->confirmButton()->click();
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QString("PurchaseRecordViewController"));
    // The base class is enough here: only the right button and the value handed over are used.
    auto *progress = qobject_cast<FullScreenViewController *>(m_fixture->top());
    WAIT_VERIFY(progress->rightBtn()->isVisible());
    progress->rightBtn()->click();
    WAIT_VERIFY(qobject_cast<PayMentViewController *>(m_fixture->top()));
    auto *cancel = qobject_cast<PayMentViewController *>(m_fixture->top());
    TradingFixture::type(cancel->sheet(), TradingFixture::TradePassword);
    cancel->confirmButton()->click();
    // The order's page stayed in the stack below the cancel page, so the pointer is still good and
    // the order's number can be read from it.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(progress));

    // The buy, as the number the server gave it.
    const QString bought = progress->passValue().value<DealItemModel>().ttyId;
    // New orders are numbered with TT and the seeded ones with TH, so this confirms that the
    // number belongs to the buy just made.
    QVERIFY(bought.startsWith("TT"));
    // The list is opened only after the cancel, so its first request already brings the cancelled
    // state.
    DealListViewController *list = openList();
    QCOMPARE(names(list->allDealVC()).first(), bought);
    QCOMPARE(list->allDealVC()->datalist().first().value<DealItemModel>().isFinish, QString("-1"));
    list->pageViewController()->scrollView()->swipe(1);
    WAIT_VERIFY(loaded(list->ingDealVC()));
    // A cancelled order stays among all orders, with isFinish -1, but is no longer one of those
    // waiting to be confirmed.
    QVERIFY(!names(list->ingDealVC()).contains(bought));
}

ORBELUNE_TEST_MAIN(TestRecordsPages)
#include "tst_recordspages.moc"
