/*
 * Runs the fund lists against the development server: the paged screen with its seven pages,
 * single list pages, the money list and the filter drawer. A list page asks when it is first
 * shown, gathers the replies in dataArray() and shows them in two tables side by side, names on
 * the left and figures on the right. The drawer edits the paged screen's filter state; confirming
 * it hands the choices on as "searchDic" to a result list, which asks another path and shows the
 * choices as chips. The tests compare the rows with the requests the server recorded, which the
 * fixture's reset before each test starts afresh.
 */
#include "HomeTesting.h"

#include "core/api/FundApi.h"
#include "core/net/NetTask.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/PercentLB.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/funds/AllFundChipsView.h"
#include "home/funds/AllFundLeftTableViewCell.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/funds/AllFundRightTableViewCell.h"
#include "home/funds/AllFundSelectView.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundTableViewCell.h"
#include "home/funds/AllMoneyFundViewController.h"
#include "home/funds/FundSelectCells.h"
#include "home/models/AllMoneyFundInfo.h"
#include "home/models/MoreAllFundInfo.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/PagingScrollView.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/SentRequests.h"

namespace {

// The distinct types in order of first appearance. Comparing with a list of one type proves both
// that the page has funds and that none of another type slipped in.
QStringList fundTypes(AllFundViewController *page) {
    QStringList types;
    for (int row = 0; row < page->dataArray().size(); ++row)
        types.append(page->fund(row).fund_type);
    types.removeDuplicates();
    return types;
}

// Code and name are inserted after the figures and win over equal keys. Figures not passed in are
// missing from the object, not empty.
QJsonObject fund(const QString &code, const QJsonObject &figures = {}) {
    QJsonObject object = figures;
    object.insert("code", code);
    object.insert("fund_name", QString("澄岚测试基金" + code));
    return object;
}

} // namespace

// The helpers stand outside the slots section, because Qt Test would run a private slot without
// arguments as a test.
class tst_AllFunds : public QObject {
    Q_OBJECT

    // Whether the filter's tags have arrived: a category then has groups to show.
    static bool hasTags(AllFundPagedViewController *screen) {
        // A copy is edited, so probing for tags does not change which category the screen itself
        // is editing.
        AllFundFilterState probe = screen->filterState();
        probe.edit(AllFundFilterState::Type);
        return !probe.groups().isEmpty();
    }

    // Returns straight after the push, without waiting for tags or funds; callers wait for
    // whichever they need.
    AllFundPagedViewController *openAllFunds() {
        auto *screen = new AllFundPagedViewController;
        m_fixture->push(screen);
        return screen;
    }

    // Waits for the first funds, so it suits tests where the server has some to give. A test that
    // expects an empty list has to push its page itself.
    AllFundViewController *openPage(FundApi::FundType type) {
        auto *page = new AllFundViewController(type);
        m_fixture->push(page);
        waitOrFail([page] { return !page->dataArray().isEmpty(); });
        return page;
    }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void sevenPagesEachKeepTheirOwnReplies() {
        AllFundPagedViewController *screen = openAllFunds();
        QCOMPARE(screen->vcArray().size(), 7);
        QCOMPARE(screen->segmentedControl()->sectionTitles(),
                 (QStringList{"全部", "股票型", "混合型", "债券型", "商品型", "QDII", "货币型"}));
        QVERIFY(qobject_cast<AllMoneyFundViewController *>(screen->vcArray().last()));
        // Only the page shown asks; each page loads the first time it is shown and keeps only its own type.
        auto *all = qobject_cast<AllFundViewController *>(screen->vcArray().first());
        WAIT_COMPARE(all->dataArray().size(), 20);
        QCOMPARE(m_fixture->requests("fundInfo/index").size(), 1);
        // QMap's value() gives an empty string for a missing key too, so this holds whether the
        // type is left out or sent empty.
        QCOMPARE(m_fixture->requests("fundInfo/index").first().params.value("fundType"), QString());
        for (int i = 1; i < 6; ++i) {
            auto *page = qobject_cast<AllFundViewController *>(screen->vcArray().at(i));
            // Neighbouring pages are not loaded ahead: until the swipe brings it in, the page has
            // not even built its view.
            QVERIFY(!page->isViewLoaded());
            screen->pageViewController()->scrollView()->swipe(1);
            WAIT_COMPARE(page->dataArray().size(), 20);
            // The type is compared in the form the server uses, taken from the page's own order
            // type.
            QCOMPARE(fundTypes(page), QStringList{FundApi::wire(page->orderType())});
            QCOMPARE(screen->currentIndex(), i);
        }
        // The tags are fetched once for the whole screen, not once a page. The lists asked six
        // times: once for the first page and once for each of the five swipes.
        QCOMPARE(m_fixture->requests("fund/gettags").size(), 1);
        QCOMPARE(m_fixture->requests("fundInfo/index").size(), 6);
        renderToPng(m_fixture->window.get(), "allfunds_page");

        // A tap on the last segment.
        screen->segmentedControl()->setSelectedSegmentIndex(6, false, true);
        QCOMPARE(screen->currentIndex(), 6);
        // value(0) yields null instead of failing on an empty list, so a page view that shows
        // nothing fails the comparison and does not crash.
        QCOMPARE(screen->pageViewController()->viewControllers().value(0), screen->vcArray().at(6));
        auto *money = qobject_cast<AllMoneyFundViewController *>(screen->vcArray().at(6));
        WAIT_COMPARE(money->dataArray().size(), 20);
        renderToPng(m_fixture->window.get(), "allfunds_money_page");
        // A tap on the last segment.
        screen->segmentedControl()->setSelectedSegmentIndex(6, false, true);
        QCOMPARE(screen->currentIndex(), 6);
    }

    // A page left at once, before its reply came, shows that reply when it is shown again, without asking again.
    void aPageLeftBeforeItsReplyShowsItWhenShownAgain() {
        AllFundPagedViewController *screen = openAllFunds();
        auto *all = qobject_cast<AllFundViewController *>(screen->vcArray().first());
        WAIT_COMPARE(all->dataArray().size(), 20);
        auto *stocks = qobject_cast<AllFundViewController *>(screen->vcArray().at(1));
        auto *mixed = qobject_cast<AllFundViewController *>(screen->vcArray().at(2));
        bool answered = false;
        QObject listener;
        // The notification name is that of the class, which several pages share, so the task's
        // parent decides whose reply this is. Once true, the flag stays true, whatever later
        // replies bring.
        NotificationCenter::defaultCenter()->addObserver(
            &listener, "AllFundViewController", [&answered, stocks](const Notification &notification) {
                const auto *task = qobject_cast<const NetTask *>(notification.object);
                answered = answered || (task && task->parent() == stocks && task->isSuccess());
            });
        // Both taps come without a turn of the event loop between them, so the stock page has
        // asked but cannot have handled its reply before it is left.
        screen->segmentedControl()->setSelectedSegmentIndex(1, false, true);
        screen->segmentedControl()->setSelectedSegmentIndex(2, false, true);
        WAIT_COMPARE(mixed->dataArray().size(), 20);
        // All the list pages ask the same path, so the stock page's requests are picked out by
        // their type.
        const auto stockAsks = [this] {
            int asks = 0;
            for (const DevServer::Request &request : m_fixture->requests("fundInfo/index"))
                asks += request.params.value("fundType") == QLatin1String("10100");
            return asks;
        };
        QCOMPARE(stockAsks(), 1);
        WAIT_VERIFY(answered);
        // The reply has come and succeeded, yet the hidden page has not taken it into its rows.
        // Showing the page again brings the 20 funds in, with the count of requests still at one.
        QVERIFY(stocks->dataArray().isEmpty());

        screen->segmentedControl()->setSelectedSegmentIndex(1, false, true);
        WAIT_COMPARE(stocks->dataArray().size(), 20);
        QCOMPARE(fundTypes(stocks), QStringList{"10100"});
        QCOMPARE(stockAsks(), 1);
    }

    void pagesAskByTypeAndLoadMore() {
        AllFundViewController *page = openPage(FundApi::FundType::Bond);
        const DevServer::Request first = m_fixture->requests("fundInfo/index").first();
        // The whole map is compared, so an additional parameter would fail the test as well as a
        // wrong one.
        QCOMPARE(first.params, (QMap<QString, QString>{{"pageSize", "20"}, {"page", "1"}, {"fundType", "10300"}}));
        page->leftTableView()->footerBeginRefreshing();
        WAIT_COMPARE(page->dataArray().size(), 40);
        QCOMPARE(m_fixture->requests("fundInfo/index").last().params.value("page"), QString("2"));
        // The world's 48 bond funds: a short third page, then the same page again, which adds nothing.
        page->loadMore();
        WAIT_COMPARE(page->dataArray().size(), 48);
        page->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        QCOMPARE(m_fixture->requests("fundInfo/index").last().params.value("page"), QString("3"));
        QCOMPARE(page->dataArray().size(), 48);
        // Running out of further funds is not the same as having none, so the no-data view stays
        // away, both tables keep all 48 rows and the footer stops spinning.
        QVERIFY(!page->showNoData());
        QCOMPARE(page->leftTableView()->numberOfRowsInSection(0), 48);
        QCOMPARE(page->rightTableView()->numberOfRowsInSection(0), 48);
        QVERIFY(!page->leftTableView()->isFooterRefreshing());
    }

    void cachedThenFreshReplaces() {
        AllFundViewController *page = openPage(FundApi::FundType::Stock);
        // The page has already asked once on opening, so the refresh is awaited as one answer more
        // than this count.
        const int before = m_fixture->requests("fundInfo/index").size();
        page->refresh();
        WAIT_VERIFY(answered(*m_fixture->server, "fundInfo/index", before + 1));
        WAIT_VERIFY(!page->leftTableView()->isHeaderRefreshing());
        WAIT_VERIFY(page->pageSizeCacheArray().isEmpty());
        // Twenty and not forty: the fresh reply replaces the funds shown instead of being added to
        // them, and the cache array is left empty.
        QCOMPARE(page->dataArray().size(), 20);
    }

    void emptyFirstPageShowsNoData() {
        // Scripted before the push, because the page asks as soon as it is shown.
        m_fixture->server->script(FundApi::ListPagePath, HomeScreenFixture::list({}));
        auto *page = new AllFundViewController(FundApi::FundType::Commodity);
        m_fixture->push(page);
        WAIT_VERIFY(page->showNoData());
        QCOMPARE(page->leftTableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(page->rightTableView()->numberOfRowsInSection(0), 0);
        // An empty first page is told by the no-data view; the toast for the end of the list is
        // kept for loading more.
        QVERIFY(Toast::history().isEmpty());
    }

    void tablesScrollTogether() {
        AllFundViewController *page = openPage(FundApi::FundType::Mixed);
        // Forty rows of 60 points make 2400, so there is room to scroll to 720 without being held
        // back at the end.
        page->loadMore();
        WAIT_COMPARE(page->dataArray().size(), 40);
        TableView *left = page->leftTableView();
        TableView *right = page->rightTableView();
        // The tables are moved once from each side. Each has to carry the other along, and end at
        // the exact offset it was given.
        left->setContentOffsetY(300);
        QCOMPARE(right->contentOffsetY(), 300.0);
        right->setContentOffsetY(720);
        QCOMPARE(left->contentOffsetY(), 720.0);
        // The same funds face each other.
        const auto leftCells = left->visibleCells();
        const auto rightCells = right->visibleCells();
        QCOMPARE(leftCells.size(), rightCells.size());
        // 720 / 60 = 12, a row in view at this offset. cellForRow() therefore has a cell for it in
        // both tables.
        const int row = int(720 / 60);
        auto *name = qobject_cast<AllFundLeftTableViewCell *>(left->cellForRow({0, row}));
        QVERIFY(name && right->cellForRow({0, row}));
        QCOMPARE(name->codeLB()->text(), page->fund(row).code);

        // A sideways drag on the figures moves the block, never the names.
        PagingScrollView *block = page->rightTableViewContainer();
        // The finger goes 120 points left and 2 down. The block must follow by at least 100, which
        // leaves room for the distance needed to recognise a drag, and the slight downward part
        // must not scroll the rows.
        Finger::drag(m_fixture->window.get(), QPoint(300, 400), QPoint(180, 402));
        QVERIFY(block->contentOffsetX() >= 100);
        QCOMPARE(left->contentOffsetY(), 720.0);
        QCOMPARE(left->x(), 0);
        renderToPng(m_fixture->window.get(), "allfunds_scrolled");
    }

    void pressLightsTheRowInBothTablesAndTapOpensTheFund() {
        AllFundViewController *page = openPage(FundApi::FundType::Stock);
        TableView *right = page->rightTableView();
        // The header takes 35 points and row 0 another 60, so 30 more lands in the middle of row
        // 1.
        const QPoint onRow = QPoint(50, 35 + 60 + 30);
        // Press and release are sent separately so that the highlight can be seen between them.
        // The press hits the right table, but the matching row on the left must light up too.
        QTest::mousePress(right, Qt::LeftButton, {}, onRow);
        QVERIFY(qobject_cast<AllFundLeftTableViewCell *>(page->leftTableView()->cellForRow({0, 1}))->isHighlighted());
        QVERIFY(qobject_cast<AllFundRightTableViewCell *>(right->cellForRow({0, 1}))->isHighlighted());
        QTest::mouseRelease(right, Qt::LeftButton, {}, onRow);
        QVERIFY(!qobject_cast<AllFundLeftTableViewCell *>(page->leftTableView()->cellForRow({0, 1}))->isHighlighted());
        auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(HomeScreenFixture::screenName(fundPage), QString("StockAndFundsDetail2ViewController"));
        // The fund travels to its page in the passed dictionary, under "FundInfo". Its money type
        // is "0" from this list; the money list passes "1".
        const auto info = fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
        const auto fund = page->fund(1);
        QCOMPARE(info.fundCode, fund.code);
        QCOMPARE(info.fundName, fund.fund_name);
        QCOMPARE(info.fund_money_type, QString("0"));
    }

    void figuresOfAReusedRow() {
        // One fund has a value for each kind of formatting and the other has no figures at all,
        // which makes it the test for what a reused cell leaves behind.
        m_fixture->server->script(FundApi::ListPagePath,
                                  HomeScreenFixture::list({fund("970001", {{"fund_net", "1.23456"},
                                                                           {"year_income", "停牌"},
                                                                           {"maxinum", "12.345"},
                                                                           {"month_rise_chance", "55"},
                                                                           {"month_rise", "-0.004"},
                                                                           {"month_rate_3", "2.5"},
                                                                           {"month_rate_6", "-3"},
                                                                           {"year_rate_1", ""}}),
                                                           fund("970002")}));
        auto *page = new AllFundViewController(FundApi::FundType::Stock);
        m_fixture->push(page);
        WAIT_COMPARE(page->dataArray().size(), 2);
        using Cell = AllFundRightTableViewCell;
        auto *full = qobject_cast<Cell *>(page->rightTableView()->cellForRow({0, 0}));
        // Net values get four decimals, so 1.23456 becomes 1.2346, while text that is no number is
        // shown as it came.
        QCOMPARE(full->text(Cell::UnitPureValue), QString("1.2346"));
        QCOMPARE(full->text(Cell::HistYearProfit), QString("停牌"));
        QCOMPARE(full->text(Cell::MaxWithDraw), QString("12.35%"));
        QCOMPARE(full->text(Cell::MonthProfitRate), QString("55.00%"));
        // -0.004 rounds to zero, and the result carries no sign, neither a minus nor the plus that
        // gains get.
        QCOMPARE(full->text(Cell::Latest1Month), QString("0.00%"));
        QCOMPARE(full->text(Cell::Latest3Month), QString("+2.50%"));
        // Gains are red and losses green, as is usual for Chinese markets.
        QCOMPARE(full->textColor(Cell::Latest3Month), Utils::getHexColor("ef443b"));
        QCOMPARE(full->textColor(Cell::Latest6Month), Utils::getHexColor("3fae30"));
        QCOMPARE(full->text(Cell::Latest1Year), QString("--"));
        // Drawn, not labelled: the row still says its figures to a screen reader.
        const auto spoken = [full] { return QAccessible::queryAccessibleInterface(full)->text(QAccessible::Name); };
        QVERIFY2(spoken().contains("1.2346") && spoken().contains("停牌") && spoken().contains("+2.50%"),
                 qPrintable(spoken()));
        // The same cell, reused for a fund without those figures, must not keep the other fund's.
        full->setFund(page->fund(1));
        QCOMPARE(full->text(Cell::MaxWithDraw), QString("--"));
        QCOMPARE(full->text(Cell::MonthProfitRate), QString("--"));
        QVERIFY2(!spoken().contains("12.35%"), qPrintable(spoken()));
    }

    void filterDrawerOpensTheMatchingResult() {
        AllFundPagedViewController *screen = openAllFunds();
        screen->showFilter();
        AllFundSelectView *drawer = screen->selectView();
        QVERIFY(drawer && drawer->isVisible());
        // The drawer was opened without waiting for the tags, so it has to cope with their
        // arriving while it is already visible.
        WAIT_VERIFY(hasTags(screen));

        // 基金类别 → 债券型 → 纯债.
        drawer->firstLevel()->selectRow({0, 0});
        QVERIFY(drawer->showsSecondLevel());
        // Seven sections match the paged screen's seven titles in number. Section 3 holds the
        // bonds and section 6 the money type.
        WAIT_COMPARE(drawer->secondLevel()->numberOfSections(), 7);
        // The header is awaited as well, since its button is needed next and a null header would
        // crash the test.
        WAIT_VERIFY(drawer->header(3));
        drawer->header(3)->actionBtn()->click();
        QCOMPARE(drawer->secondLevel()->numberOfRowsInSection(3), 3);
        renderToPng(m_fixture->window.get(), "allfunds_filter_tags");
        // Row 0 of an open group stands for the whole group, so row 1 is its first child. Choosing
        // it closes the second level and puts the name into the category's subtitle.
        drawer->secondLevel()->selectRow({3, 1});
        QVERIFY(!drawer->showsSecondLevel());
        auto *typeRow = qobject_cast<FundSelectTableViewCell *>(drawer->firstLevel()->cellForRow({0, 0}));
        QCOMPARE(typeRow->subtitleLB()->text(), QString("纯债"));
        renderToPng(m_fixture->window.get(), "allfunds_filter");

        drawer->sureButton()->click();
        QVERIFY(!drawer->isVisible());
        auto *result = qobject_cast<AllFundViewController *>(m_fixture->top());
        // The result is a new page pushed onto the stack. The paged screen's own first page is not
        // reused for it.
        QVERIFY(result && result != screen->vcArray().first());
        QVERIFY(result->isFilter());
        WAIT_VERIFY(!result->dataArray().isEmpty());
        const DevServer::Request sent = m_fixture->requests("fund/FundFilter").last();
        // All six categories are sent, the untouched ones empty, together with the paging. The
        // type is the child's id, not that of the bond group.
        QCOMPARE(sent.params, (QMap<QString, QString>{{"type", "10301"},
                                                      {"subject", ""},
                                                      {"style", ""},
                                                      {"scale", ""},
                                                      {"sex", ""},
                                                      {"year", ""},
                                                      {"pageSize", "20"},
                                                      {"page", "1"}}));
        QCOMPARE(result->chipsView()->chips().size(), 1);
        QCOMPARE(result->chipsView()->chips().first()->text(), QString("纯债"));
        renderToPng(m_fixture->window.get(), "allfunds_filter_result");

        // The choices stay for the next opening; "取消" clears them.
        m_fixture->nav->popViewController(false);
        screen->showFilter();
        QCOMPARE(screen->filterState().subtitle(AllFundFilterState::Type), QString("纯债"));
        drawer->cancelButton()->click();
        QCOMPARE(screen->filterState().subtitle(AllFundFilterState::Type), QString("全部"));
        QVERIFY(!drawer->isVisible());

        // The keyboard's back goes one level: from the tags to the categories, then out as "取消" does.
        screen->showFilter();
        drawer->firstLevel()->selectRow({0, 0});
        QVERIFY(drawer->showsSecondLevel());
        QTest::keyClick(m_fixture->window.get(), Qt::Key_Escape);
        QVERIFY(!drawer->showsSecondLevel());
        QVERIFY(drawer->isVisible());
        QTest::keyClick(m_fixture->window.get(), Qt::Key_Escape);
        QVERIFY(!drawer->isVisible());
        QCOMPARE(m_fixture->top(), screen);
    }

    void filterWithoutChoicesShowsAllAndMoneyGoesToTheMoneyList() {
        auto *all = new AllFundViewController;
        // The dictionary is set before the push, since the page needs it when it loads. A fresh
        // state hands over its keys with empty maps, and their presence alone makes this a
        // filtered list.
        all->setPassDic({{"searchDic", AllFundFilterState().searchDic()}});
        m_fixture->push(all);
        WAIT_VERIFY(!all->dataArray().isEmpty());
        QCOMPARE(all->chipsView()->chips().size(), 1);
        QCOMPARE(all->chipsView()->chips().first()->text(), QString("全部"));
        QCOMPARE(m_fixture->requests("fund/FundFilter").last().params.value("type"), QString(""));

        AllFundPagedViewController *screen = openAllFunds();
        WAIT_VERIFY(hasTags(screen));
        screen->showFilter();
        AllFundSelectView *drawer = screen->selectView();
        drawer->firstLevel()->selectRow({0, 0});
        // The money type is chosen by one tap on its header. The first level then keeps two rows
        // in its second section, sex and year.
        WAIT_VERIFY(drawer->header(6));
        drawer->header(6)->actionBtn()->click();
        QCOMPARE(drawer->firstLevel()->numberOfRowsInSection(1), 2);
        drawer->sureButton()->click();
        // Confirming with the money type opens the money list instead of the ordinary one, though
        // both ask the same filter path.
        auto *money = qobject_cast<AllMoneyFundViewController *>(m_fixture->top());
        QVERIFY(money);
        WAIT_VERIFY(!money->dataArray().isEmpty());
        QCOMPARE(m_fixture->requests("fund/FundFilter").last().params.value("type"), QString("10400"));
    }

    void moneyListOpensEveryFundAsMoney() {
        auto *money = new AllMoneyFundViewController;
        QVariantMap searchDic = AllFundFilterState().searchDic();
        // These entries replace the empty maps of the untouched state, so two chips result: one
        // for the type and one for the sex.
        searchDic.insert("typeDic", QVariantMap{{"name", "货币型"}, {"tagid", "10400"}});
        searchDic.insert("sexDic", QVariantMap{{"name", "女"}, {"tagid", "50102"}});
        money->setPassDic({{"searchDic", searchDic}});
        m_fixture->push(money);
        WAIT_VERIFY(!money->dataArray().isEmpty());
        QCOMPARE(m_fixture->requests("fund/FundFilter").last().params.value("sex"), QString("50102"));
        QCOMPARE(money->chipsView()->chips().size(), 2);
        auto *cell = qobject_cast<AllMoneyFundTableViewCell *>(money->myTableView()->cellForRow({0, 0}));
        const auto first = money->dataArray().at(0).value<AllMoneyFundInfo>();
        // The yield is shown just as the server sent it, while the seven-day figure beside it gets
        // a sign.
        QCOMPARE(cell->wanProfitLB()->text(), first.wan_per_nav);
        QVERIFY(cell->sevenToYearProfitLB()->text().startsWith('+'));
        renderToPng(m_fixture->window.get(), "allfunds_money_filter");

        money->myTableView()->selectRow({0, 0});
        auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fund_money_type, QString("1"));
    }

    void moneyFilterWithoutChipsIsALowHeader() {
        auto *money = new AllMoneyFundViewController;
        // The type has an id but no name, so there is nothing to write on a chip.
        money->setPassDic({{"searchDic", QVariantMap{{"typeDic", QVariantMap{{"tagid", "10400"}}}}}});
        m_fixture->push(money);
        // Checked right after the push, without waiting: the header's height comes from the
        // choices passed in, not from the reply. With no chips it is 32 points, and the table
        // starts directly below.
        QVERIFY(money->chipsView()->chips().isEmpty());
        QCOMPARE(money->chipsView()->height(), 32);
        QCOMPARE(money->myTableView()->y(), 32);
    }

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_AllFunds)
#include "tst_allfunds.moc"
