/*
 * Drives the screens reached from a fund's page (managers, profile, portfolio and net value
 * history) against a development server and compares their labels, row counts and requests. Some
 * tests walk there by selecting rows on the loaded page; others push the screen directly with the
 * fund in its passDic. Replies arrive through the event loop, so a test waits for the data or row
 * count before it reads cells. One fixture serves the whole class, reset before each test and
 * closed after it. The rendered images are written out and not compared with anything here.
 */
#include "FundPageTesting.h"

#include <QJsonArray>
#include <QJsonObject>

#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "devserver/world/DevWorld.h"
#include "funds/charts/PercentLB.h"
#include "funds/detail/DepositionPlanTableViewCell0.h"
#include "funds/detail/FundDepositionPagedViewController.h"
#include "funds/detail/FundDepositionTableViewCell0_x.h"
#include "funds/detail/FundDepositionTableViewCell3_1.h"
#include "funds/detail/FundDepositionTableViewCell3_2.h"
#include "funds/detail/FundDepositionViewController.h"
#include "funds/detail/FundDepositionViewController2.h"
#include "funds/detail/ManagerInfoTableViewCell.h"
#include "funds/detail/ManagerInfoViewController.h"
#include "funds/detail/PureValueTableViewCell.h"
#include "funds/detail/PureValueViewController.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"
#include "platform/NavigationItem.h"
#include "platform/PageViewController.h"
#include "platform/PagingScrollView.h"
#include "platform/Toast.h"

#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

#include <QLabel>

namespace {

// Scrolls to the row before asking for its cell, so that the row is in view. The cast gives null
// if the row holds another cell class, so the section, the row and the class named by the caller
// have to be changed together.
template <class Cell> Cell *cellAt(TableView *table, int section, int row) {
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

} // namespace

class TestFundSubPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<FundScreenFixture>(); }
    void init() { m_fixture->reset(); }
    // Qt Test runs cleanup after a failed test too, so the screens are closed even when a QCOMPARE
    // has returned early.
    void cleanup() { m_fixture->close(); }

    void managers();
    void formerManagerShowsTheLastDay();
    void profileAndPortfolio();
    void profileFeesAndFoldingTexts();
    void moneyFundPortfolio();
    void historyPagesThroughTheList();
    void historyEndsWithTheFundsFirstDays();
    void historyTitleAndEmptyList();

private:
    // The money type is "0" for the stock fund and "1" for the money fund used here; the portfolio
    // request sends it on as fCodeType.
    StockAndFundsDetail2ViewController *openFund(const QString &code, const QString &name, const QString &moneyType) {
        return m_fixture->openLoaded(FundScreenFixture::fund(code, name, moneyType));
    }

    std::unique_ptr<FundScreenFixture> m_fixture;
};

// The world's funds keep their managers; a manager who left shows the day the tenure ended.
void TestFundSubPages::formerManagerShowsTheLastDay() {
    // The reply has to be scripted before the managers screen opens, since that screen asks for
    // the list.
    m_fixture->server->script("fund/GetManagerList",
                              DevServer::Reply::success(QJsonArray{QJsonObject{{"PERSONNAME", "顾远舟"},
                                                                               {"PERSONCODE", "M10088"},
                                                                               {"POSTSDATE", "1621267200"},
                                                                               {"POSTEDATE", "1677513600"},
                                                                               {"YIELDSINCES", "-8.37"},
                                                                               {"PICTURE", ""},
                                                                               {"SECURITYCODE", "960004"}}}));
    StockAndFundsDetail2ViewController *page = openFund("960004", "澄岚新兴动力股票", "0");
    page->tableView()->scrollToRow({3, 1}, false);
    page->tableView()->selectRow({3, 1});
    auto *managers = qobject_cast<ManagerInfoViewController *>(m_fixture->top());
    QVERIFY(managers);
    WAIT_COMPARE(managers->managers().size(), 1);
    auto *former = cellAt<ManagerInfoTableViewCell>(managers->tableView(), 0, 0);
    // The two stamps are seconds and fall on midnight at UTC+8. Read as UTC they would be 16:00 of
    // the day before, and both dates shown would be one day early.
    QCOMPARE(former->timeLB->text(), QString("2021-05-18 - 2023-02-28"));
    QCOMPARE(former->rewardLB->text(), QString("-8.37%"));
}

void TestFundSubPages::managers() {
    StockAndFundsDetail2ViewController *page = openFund("960004", "澄岚新兴动力股票", "0");
    // In section 3 of the fund page, row 1 opens the managers and row 2 the archive with profile
    // and portfolio.
    page->tableView()->scrollToRow({3, 1}, false);
    page->tableView()->selectRow({3, 1});
    auto *managers = qobject_cast<ManagerInfoViewController *>(m_fixture->top());
    QVERIFY(managers);
    QCOMPARE(managers->navigationItem()->title(), QString("澄岚新兴动力股票"));
    // The fund's two managers, who took it over on the first day the world holds of it.
    WAIT_COMPARE(managers->managers().size(), 2);
    WAIT_COMPARE(m_fixture->requests("fund/GetManagerList").size(), 1);
    // The whole map is compared, so an additional parameter fails the test just as a missing one
    // does.
    QCOMPARE(m_fixture->requests("fund/GetManagerList").first().params, (QMap<QString, QString>{{"fCode", "960004"}}));
    const DevWorld &world = m_fixture->server->world();
    // The first day and both net values are read from the world's own data, so the expected texts
    // follow that data when it changes.
    const QString first = world.text("SELECT min(day) FROM fund_nets WHERE code = '960004'");
    const double base = world.text("SELECT net FROM fund_nets WHERE code = '960004' ORDER BY day LIMIT 1").toDouble();
    // The rise since the first day in percent: a net value going from 1.00 to 1.10 gives (1.10 /
    // 1.00 - 1) * 100 = 10.
    const double rise = (world.fundNet("960004").toDouble() / base - 1) * 100;

    auto *current = cellAt<ManagerInfoTableViewCell>(managers->tableView(), 0, 0);
    QCOMPARE(current->managerNameLB->text(), QString("周岚清"));
    // A manager still in charge has words for "until now" where a former one has the closing date.
    QCOMPARE(current->timeLB->text(), first + " - 至今");
    // The plus sign has to be added by hand, while a negative number brings its own minus and zero
    // gets no sign. A rise of 10 reads +10.00%; the last percent sign in the pattern is literal.
    QCOMPARE(current->rewardLB->text(), QString("%1%2%").arg(rise > 0 ? "+" : "").arg(rise, 0, 'f', 2));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-managers");

    // Row 0 of the section shows the manager, and selecting row 1 opens the web page about the
    // same person.
    managers->tableView()->selectRow({0, 1});
    auto *web = qobject_cast<WebViewController *>(m_fixture->top());
    QVERIFY(web);
    QCOMPARE(web->reqUrlStr(),
             m_fixture->server->webBasePath() + "/fundinfo/manager?fCode=960004&&personCode=M10417&src=ios");
}

void TestFundSubPages::profileAndPortfolio() {
    StockAndFundsDetail2ViewController *page = openFund("960004", "澄岚新兴动力股票", "0");
    page->tableView()->scrollToRow({3, 2}, false);
    page->tableView()->selectRow({3, 2});
    auto *archive = qobject_cast<FundDepositionPagedViewController *>(m_fixture->top());
    QVERIFY(archive);
    QCOMPARE(archive->navigationItem()->title(), QString("澄岚新兴动力股票"));
    QVERIFY(!archive->rightBtn()->isVisible());
    // The profile asks for its data when the archive opens; the portfolio when it is first shown.
    WAIT_COMPARE(m_fixture->requests("fund/GetFundBasic").size(), 1);
    // The order in vcArray is the order of the strip: index 0 is the profile and index 1 the
    // portfolio.
    auto *profile = qobject_cast<FundDepositionViewController *>(archive->vcArray().at(0));
    auto *portfolio = qobject_cast<FundDepositionViewController2 *>(archive->vcArray().at(1));
    WAIT_VERIFY(profile->fundDepInfo().has_value());
    // This has to stand before the strip is touched, because showing the portfolio loads its view
    // and sends its request.
    QVERIFY(!portfolio->isViewLoaded());

    auto *fullName = cellAt<FundDepositionTableViewCell0_x>(profile->tableView(), 0, 1);
    QCOMPARE(fullName->leftTItleLB->text(), QString("基金全称"));
    QCOMPARE(fullName->rightTItleLB->text(), QString("澄岚新兴动力股票型证券投资基金"));
    QCOMPARE(cellAt<FundDepositionTableViewCell0_x>(profile->tableView(), 0, 3)->rightTItleLB->text(),
             QString("2,357,431,266.52"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-profile");

    // The strip slides to the portfolio; a swipe back selects the profile again.
    Ribbonel *strip = archive->segmentedControl();
    // Three quarters of the width is the middle of the right half, which is the second of two
    // segments. With more segments the fraction would have to change.
    strip->touchesEnded(QPointF(strip->width() * 0.75, strip->height() / 2));
    QCOMPARE(archive->currentIndex(), 1);
    QCOMPARE(archive->pageViewController()->viewControllers().value(0), portfolio);
    WAIT_COMPARE(m_fixture->requests("fund/GetPortfolio").size(), 1);
    QCOMPARE(m_fixture->requests("fund/GetPortfolio").first().params,
             (QMap<QString, QString>{{"fCode", "960004"}, {"fCodeType", "0"}}));
    WAIT_COMPARE(portfolio->tenStockInfoArray().size(), 10);
    // value(0) returns a default item when the list is empty, so a missing bond fails the
    // comparison instead of stopping the program.
    QCOMPARE(portfolio->bondInfoArray().value(0).stockName, QString("25岚城01"));
    QCOMPARE(portfolio->bondInfoArray().value(0).pctnv, QString("6.32"));
    const QList<FundConfigInfo> slices = portfolio->assetSlices();
    QCOMPARE(slices.value(2).industry_name, QString("其他"));
    // The third slice is what the other two leave of 100, here 7.36. QCOMPARE allows doubles a
    // tiny relative difference, so the rounding of the subtraction does no harm.
    QCOMPARE(slices.value(2).proportion.toDouble(), 100 - 88.46 - 4.18);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-portfolio");
    // The list is left at its lower end for the swipe below. From there a downward movement could
    // scroll it, which gives the check on an unchanged offset its meaning.
    portfolio->tableView()->setContentOffsetY(portfolio->tableView()->maxOffsetY());
    renderToPng(m_fixture->window.get(), "fundpage-portfolio-bottom");
    // A finger swiping right over the portfolio's list turns back to the profile; the list stays put.
    const qreal listOffset = portfolio->tableView()->contentOffsetY();
    // The drag is delivered to the archive, so the point on the list has to be converted to the
    // archive's coordinates.
    const QPoint onList = portfolio->tableView()->mapTo(archive, portfolio->tableView()->rect().center());
    // The finger moves 260 points right and 12 down. The small vertical part checks that a
    // slightly slanted swipe still turns the page and is not taken as scrolling.
    Finger::drag(archive, onList, onList + QPoint(260, 12));
    QCOMPARE(portfolio->tableView()->contentOffsetY(), listOffset);
    QCOMPARE(archive->currentIndex(), 0);
    // The strip has to follow a page turned by swiping, not just one chosen on the strip itself.
    QCOMPARE(strip->selectedSegmentIndex(), 0);
}

void TestFundSubPages::profileFeesAndFoldingTexts() {
    auto *profile = new FundDepositionViewController;
    // The fund is handed over before the push, so the screen has it when it appears and asks for
    // its data.
    profile->setPassDic(
        {{"FundInfo", QVariant::fromValue(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"))}});
    m_fixture->nav->pushViewController(profile, false);
    WAIT_VERIFY(profile->fundDepInfo().has_value());
    TableView *table = profile->tableView();
    // Four purchase bands and four redemption bands.
    QCOMPARE(table->numberOfRowsInSection(3), 12);
    auto *band = cellAt<FundDepositionTableViewCell3_2>(table, 3, 2);
    QCOMPARE(band->leftTitleLB->text(), QString("M<100万"));
    // The original rate is struck through with rich text tags, and the comparison includes them
    // because text() returns the source text.
    QCOMPARE(band->originalRateLB->text(), QString("<s>1.50%</s>"));
    QCOMPARE(band->discountLB->text(), QString("0.15%"));
    auto *fixedFee = cellAt<FundDepositionTableViewCell3_2>(table, 3, 5);
    // The last purchase band has a fixed fee in yuan instead of a percentage, and here the
    // original and the discounted fee are equal.
    QCOMPARE(fixedFee->originalRateLB->text(), QString("<s>1000.00元</s>"));
    QCOMPARE(fixedFee->discountLB->text(), QString("1000.00元"));
    auto *sellTitles = cellAt<FundDepositionTableViewCell3_1>(table, 3, 7);
    QCOMPARE(sellTitles->leftTitleLB->text(), QString("卖出"));
    QCOMPARE(sellTitles->rightTitleLB->text(), QString("费率"));
    auto *sell = cellAt<FundDepositionTableViewCell3_2>(table, 3, 8);
    QCOMPARE(sell->discountLB->text(), QString("1.50%"));
    // A redemption band has a single rate, shown in the label used for discounts, and the label
    // for the original rate stays empty.
    QCOMPARE(sell->originalRateLB->text(), QString());
    QCOMPARE(cellAt<FundDepositionTableViewCell0_x>(table, 4, 1)->rightTItleLB->text(), QString("1.50%"));

    // The long strategy folds to 105 points and unfolds on its button.
    const qreal h = FundDepositionViewController::textHeight(profile->fundDepInfo()->ISTRATERGY);
    // Guards the sample itself: the strategy text must be long enough to fold, otherwise the
    // heights below would prove nothing.
    QVERIFY(h > 68);
    QCOMPARE(profile->heightForRow(table, {2, 1}), 105.0);
    auto *strategy = cellAt<DepositionPlanTableViewCell0>(table, 2, 1);
    QVERIFY(!strategy->actionBtn->isHidden());
    strategy->actionBtn->click();
    // Unfolded, the row takes the full text height plus 35, so a text 140 high would need 175.
    QCOMPARE(profile->heightForRow(table, {2, 1}), h + 35);
    // Unfolding section 2 leaves the row in section 1 folded, so the state is kept for each
    // section and not for the screen as a whole.
    QCOMPARE(profile->heightForRow(table, {1, 1}), 105.0);
}

void TestFundSubPages::moneyFundPortfolio() {
    auto *portfolio = new FundDepositionViewController2;
    portfolio->setPassDic({{"FundInfo", QVariant::fromValue(FundScreenFixture::fund("960001", "澄岚添益货币A", "1"))}});
    m_fixture->nav->pushViewController(portfolio, false);
    // The requests are checked after the bonds have arrived, when the request behind them must
    // already have reached the server.
    WAIT_COMPARE(portfolio->bondInfoArray().size(), 4);
    WAIT_COMPARE(m_fixture->requests("fund/GetPortfolio").size(), 1);
    QCOMPARE(m_fixture->requests("fund/GetPortfolio").first().params.value("fCodeType"), QString("1"));
    QCOMPARE(portfolio->tableView()->numberOfSections(), 2);
    // The row holding the bonds grows with their number: 35 for each and 90 besides, so four bonds
    // give 230.
    QCOMPARE(portfolio->heightForRow(portfolio->tableView(), {1, 0}), 35.0 * 4 + 90);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-portfolio-money");
}

void TestFundSubPages::historyPagesThroughTheList() {
    StockAndFundsDetail2ViewController *page = openFund("960004", "澄岚新兴动力股票", "0");
    page->tableView()->scrollToRow({0, 1}, false);
    auto *figures = qobject_cast<StockAndFundsDetail2TableViewCell0_0 *>(page->tableView()->cellForRow({0, 1}));
    // The history opens from a button inside the figures cell, not by selecting the row. The cell
    // is kept for comparing its labels later.
    figures->pureValueBtn->click();
    auto *history = qobject_cast<PureValueViewController *>(m_fixture->top());
    QVERIFY(history);
    // A full page of 15 days plus the two rows above them gives 17.
    WAIT_COMPARE(history->tableView()->numberOfRowsInSection(0), 17);
    WAIT_COMPARE(m_fixture->requests("fund/GetHisNet").size(), 1);
    // In this request pageNum is the number of days to a page and Page is the page wanted, counted
    // from 1.
    QCOMPARE(m_fixture->requests("fund/GetHisNet").first().params,
             (QMap<QString, QString>{{"fCode", "960004"}, {"pageNum", "15"}, {"Page", "1"}}));
    // The latest day is the one the fund page shows, with its rise.
    auto *day = cellAt<PureValueTableViewCell>(history->tableView(), 0, 2);
    QCOMPARE(day->dateLB->text(), QString("2025-12-11"));
    QCOMPARE(day->pureValueLB->text(), figures->pctValueLB3->text());
    QCOMPARE(day->totalPureValueLB->text(), QString("1.8432"));
    QCOMPARE(day->dayRangeLB->text(), figures->pctValueLB1->text());
    history->tableView()->scrollToRow({0, 0}, false);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-history");
}

void TestFundSubPages::historyEndsWithTheFundsFirstDays() {
    // A fund 39 trading days old: 38 days with a gain, 15 to a page.
    m_fixture->server->world().addFund(
        {{"code", "960098"}, {"name", "澄岚新锐成长混合"}, {"net", "1.2000"}, {"historyDays", 39}});
    auto *history = new PureValueViewController;
    history->setPassDic(
        {{"FundInfo", QVariant::fromValue(FundScreenFixture::fund("960098", "澄岚新锐成长混合", "0"))}});
    m_fixture->nav->pushViewController(history, false);
    // The 38 days arrive as 15, 15 and 8. With the two rows on top the table grows from 17 to 32
    // and then to 40, and each step is awaited before the next page is asked for.
    WAIT_COMPARE(history->tableView()->numberOfRowsInSection(0), 17);
    history->loadMoreAction();
    WAIT_COMPARE(history->tableView()->numberOfRowsInSection(0), 32);
    history->loadMoreAction();
    WAIT_COMPARE(history->tableView()->numberOfRowsInSection(0), 40);
    // Past the short last page nothing is asked.
    history->loadMoreAction();
    // The whole toast history is compared, so a message shown earlier in this test, for instance
    // while a page loads, would fail it too.
    WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
    QStringList pages;
    for (const DevServer::Request &request : m_fixture->requests("fund/GetHisNet"))
        pages.append(request.params.value("Page"));
    // The fourth attempt must not appear here. The message awaited above shows that the attempt
    // has been dealt with before the requests are counted.
    QCOMPARE(pages, QStringList({"1", "2", "3"}));
    QCOMPARE(history->tableView()->numberOfRowsInSection(0), 40);

    history->refreshAction();
    // Refreshing replaces the list instead of adding to it: 40 rows shrink to the 17 of the first
    // page.
    WAIT_COMPARE(history->tableView()->numberOfRowsInSection(0), 17);
}

void TestFundSubPages::historyTitleAndEmptyList() {
    // The reply is a success with an empty result, so this covers a fund without any history
    // rather than a failed request.
    m_fixture->server->script("fund/GetHisNet", DevServer::Reply::json(R"({"code":"100","data":{"result":[]}})"));
    auto *history = new PureValueViewController;
    history->setPassDic(
        {{"FundInfo", QVariant::fromValue(FundScreenFixture::fund("960099", "澄岚新兴动力精选混合发起式A", "0"))}});
    m_fixture->nav->pushViewController(history, false);
    // The name has 14 characters and is shown as its first 12 followed by three dots. Title and
    // code come from the fund handed over, so they are checked without waiting for the reply.
    QCOMPARE(seenText(history->titleView()->titleLB()->text()), QString("澄岚新兴动力精选混合发起..."));
    QCOMPARE(history->titleView()->subTtitleLB()->text(), QString("960099"));
    // Only this fund's: a late request of the test before may still reach the server.
    WAIT_COMPARE(countSent(m_fixture->requests("fund/GetHisNet"), {{"fCode", "960099"}}), 1);
    WAIT_VERIFY(history->showNoData());
    // With no days the two rows on top are still there.
    QCOMPARE(history->tableView()->numberOfRowsInSection(0), 2);
}

ORBELUNE_TEST_MAIN(TestFundSubPages)
#include "tst_fundsubpages.moc"
