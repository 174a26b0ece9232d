/*
 * Opens the fund detail page through a shared fixture, case by case, and checks its labels, charts
 * and buttons together with the requests that reached the development server. Expected figures are
 * partly literals and partly worked out again from the server's own world database. App requests
 * pass through a proxy, which lets a case hold the header reply back and look at the page before
 * it arrives. Fixture and proxy last for the whole run, with a reset before and a release and
 * close after each case. Replies must be scripted before the step that sends the request, and
 * whatever depends on a reply is waited for, not compared at once.
 */
#include "FundPageTesting.h"

#include "core/net/Config.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Ribbonel.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "funds/charts/PercentLB.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "funds/charts/TrendChartView1.h"
#include "funds/detail/MaxWithdrawView.h"
#include "funds/detail/StockAndFundsDetail2HeaderTableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_1.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_2.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_3.h"
#include "funds/detail/StockAndFundsDetail2TrendView1.h"
#include "funds/detail/StockAndFundsDetail2TrendView2.h"
#include "funds/detail/StockAndFundsDetailTableViewCell1_L.h"
#include "funds/detail/StockAndFundsDetailTableViewCell1_X.h"
#include "funds/detail/StockAndFundsDetailTableViewCell3_x.h"
#include "platform/ActionSheet.h"
#include "platform/Animation.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/PagingScrollView.h"
#include "platform/Toast.h"
#include "platform/WebView.h"

#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/SeenText.h"
#include "tests/support/Settle.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Scrolls without animation first, so that the row is in view when its cell is asked for. The cast
// gives null when the row holds another class of cell, which callers use both as a check and as a
// filter. The page stays scrolled to that row, so a case that cares about the offset has to set it
// again afterwards.
template <class Cell> Cell *cellAt(StockAndFundsDetail2ViewController *page, int section, int row) {
    TableView *table = page->tableView();
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

// The value beside a caption in the page's link rows; null when no row has that caption.
QString linkValue(StockAndFundsDetail2ViewController *page, const QString &caption) {
    TableView *table = page->tableView();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            // Rows of other cell classes come back null and are passed over. Each look scrolls the
            // table, so the page ends up at the last row examined.
            const auto *cell = cellAt<StockAndFundsDetailTableViewCell3_x>(page, section, row);
            if (cell && cell->leftTitleLB->text() == caption)
                return cell->rightTitleLB->text();
        }
    }
    // An absent caption compares like an empty text, so a caller has to make sure that the value
    // it expects is not empty.
    return {};
}

// Gives one count per section, in section order, so comparing the list checks the number of
// sections as well as their lengths.
QList<int> rowCounts(StockAndFundsDetail2ViewController *page) {
    QList<int> counts;
    for (int section = 0; section < page->tableView()->numberOfSections(); ++section)
        counts.append(page->tableView()->numberOfRowsInSection(section));
    return counts;
}

// Keeps the order of the requests and their repeats, so a period asked for twice shows twice, as
// in 6, 3, 3. A request without the parameter adds an empty text instead of being dropped.
QStringList sentPeriods(const QList<DevServer::Request> &requests) {
    QStringList periods;
    for (const DevServer::Request &request : requests)
        periods.append(request.params.value("changeDate"));
    return periods;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a matching
// _data function once for each of its rows. init() and cleanup() surround each of those runs, not
// just each slot.
class TestFundDetailPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order matters: the proxy needs the port of the fixture's server, and the app's host name
    // can only be set once the proxy has an address.
    void initTestCase() {
        m_fixture = std::make_unique<FundScreenFixture>();
        // Every request goes through the proxy, pointed at before the first one leaves.
        m_proxy = std::make_unique<DroppingProxy>(m_fixture->server->apiPort());
        Config::shareInstance()->setHostName(m_proxy->host());
    }
    void init() { m_fixture->reset(); }
    // Runs after a failed case too. Releasing the proxy here keeps a header held by a case that
    // stopped halfway from staying held in the next one.
    void cleanup() {
        m_proxy->release();
        m_fixture->close();
    }

    void variants_data();
    void variants();
    void ordinaryFigures();
    void moneyFigures();
    void linksNameTheFundsCompanyAndManagers_data();
    void linksNameTheFundsCompanyAndManagers();
    void marketPhasesFoldAndUnfold();
    void unknownStatusAndYoungFund();
    void firstPeriodFromTheHandOver_data();
    void firstPeriodFromTheHandOver();
    void periodButtonsFetchEachPeriodOnce();
    void swipingTheChartsSelectsThePeriod();
    void periodReplyForAnotherPeriodIsIgnored();
    void estimateFetchedOnceFromItsTab();
    void drawdownExplanationShownAndClosed();
    void guaranteedFundShowsItsWebPage();
    void firstLoadShowsTheRowsUnderTheSpinner();
    void failedFirstLoadKeepsTheRows();
    void longNameStaysInsideItsTitleArea();
    void verticalDragOverTheChartsScrollsThePage();

private:
    // The world's header of a fund with one figure changed, as "\"key\":\"value\"".
    DevServer::Reply worldHeader(const QString &code, const QByteArray &changed) const {
        // Asks the server object directly, not over HTTP, so a header can be prepared before the
        // page is opened and while the proxy holds the real one.
        QByteArray body = m_fixture->server->answer({"GET", "fund/getFundInfo", {{"fCode", code}}, {}}).body;
        // The key runs up to and including the colon. The replaced stretch goes from the key's
        // first quote to the closing quote of its old value: for "fund_status":"0" the key is 14
        // long, the search starts one past the value's opening quote, and 17 characters are
        // exchanged. The key has to be in the body, with no space after the colon and a quoted
        // value without inner quotes.
        const QByteArray key = changed.left(changed.indexOf(':') + 1);
        const qsizetype at = body.indexOf(key);
        body.replace(at, body.indexOf('"', at + key.size() + 1) + 1 - at, changed);
        return DevServer::Reply::json(body);
    }

    // A header reply that waits in the proxy until the test lets it go, for a fund no earlier reply was cached for.
    StockAndFundsDetail2ViewController *openWithHeldHeader(const QString &code, const DevServer::Reply &reply) {
        // Script, hold and cache clearing all come before open(), because opening sends the
        // request. With a cached header left in place the page could fill itself before the held
        // reply is let go. The caller goes on with release() on the proxy when it wants the reply.
        m_fixture->server->script("fund/getFundInfo", reply);
        m_proxy->hold("fund/getFundInfo");
        HttpClient::shared()->clearCache();
        return m_fixture->open(FundScreenFixture::fund(code, "澄岚新兴动力股票", "0"));
    }

    // Members are destroyed in reverse order, so the proxy goes before the fixture whose server it
    // forwards to.
    std::unique_ptr<FundScreenFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
};

void TestFundDetailPage::variants_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("moneyType");
    QTest::addColumn<QString>("fundType");
    // Row counts by section. In the first section 5 stands for the tags, the figures, the year,
    // the rising months and the drawdown. In the third it stands for a first row, three market
    // phases and the fold row.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("state");
    // Input as well as expectation: when false, variants() scripts a header with a changed state
    // before it opens the page.
    QTest::addColumn<bool>("canBuy");
    QTest::addColumn<QString>("watch");
    QTest::addColumn<bool>("scoreButton");
    // How many lines the first chart draws, which differs by kind of fund: three for the equity
    // and mixed funds here, two for the bond fund, one for the money fund.
    QTest::addColumn<int>("lines");

    QTest::newRow("equity") << "960004"
                            << "澄岚新兴动力股票"
                            << "0"
                            << "10100" << QList<int>{5, 1, 5, 3} << "开放买入 开放卖出" << true << "加自选" << true
                            << 3;
    // The page's viewer is no account of the world, so watches nothing, whatever a stored page said.
    QTest::newRow("bond") << "960003"
                          << "澄岚稳泰纯债债券A"
                          << "0"
                          << "10300" << QList<int>{5, 1, 5, 3} << "开放买入 开放卖出" << true << "加自选" << true << 2;
    QTest::newRow("suspended") << "960005"
                               << "澄岚医疗创新混合"
                               << "0"
                               << "10200" << QList<int>{5, 1, 5, 3} << "暂停买入 暂停卖出" << false << "加自选" << true
                               << 3;
    // A money fund keeps the tags and the figures, hence 2 in the first section, and has no market
    // phases, hence 0 in the third. It also takes its header from another endpoint.
    QTest::newRow("money") << "960001"
                           << "澄岚添益货币A"
                           << "1"
                           << "10400" << QList<int>{2, 1, 0, 3} << "开放买入 开放卖出" << true << "加自选" << false
                           << 1;
}

void TestFundDetailPage::variants() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, moneyType);
    QFETCH(QString, fundType);
    QFETCH(QList<int>, rows);
    QFETCH(QString, state);
    QFETCH(bool, canBuy);
    QFETCH(QString, watch);
    QFETCH(bool, scoreButton);
    QFETCH(int, lines);

    // The world sells all its funds; the header of one it does not is the world's with the state changed.
    if (!canBuy)
        m_fixture->server->script("fund/getFundInfo", worldHeader(code, "\"fund_status\":\"2\""));
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund(code, name, moneyType, QString(), fundType));
    const bool money = moneyType == "1";
    // A cached reply may come first; the request itself reaches the server all the same.
    WAIT_COMPARE(m_fixture->requests(money ? "fund/GetMoneyFundInfo" : "fund/getFundInfo").size(), 1);
    // Each kind of fund has a header endpoint of its own, and the other kind's must not be
    // touched.
    QCOMPARE(m_fixture->requests(money ? "fund/getFundInfo" : "fund/GetMoneyFundInfo").size(), 0);
    // This is the fund's own history endpoint. No period was handed over, so the page stays on the
    // first chart, which is filled without a request for a period.
    QCOMPARE(m_fixture->requests(money ? "fund/GetSevenHisInfo" : "fund/GetHisData").size(), 0);
    const DevServer::Request sent = m_fixture->requests(money ? "fund/GetMoneyFundInfo" : "fund/getFundInfo").first();
    QCOMPARE(sent.params.value("fCode"), code);
    // Only the presence of the two parameters is checked, as the viewer here has no account whose
    // values could be expected.
    QVERIFY(sent.params.contains("userId") && sent.params.contains("userAuthStr"));

    QCOMPARE(rowCounts(page), rows);
    QCOMPARE(seenText(page->titleView()->titleLB()->text()), name + " " + code);
    QCOMPARE(page->titleView()->subTtitleLB()->text(), state);
    QCOMPARE(page->buyButton()->isEnabled(), canBuy);
    QCOMPARE(page->buyButtonTitle()->text(), canBuy ? QString("购买") : QString("暂不销售"));
    QCOMPARE(page->buyButton()->backgroundColor(), canBuy ? QColor(0xef443d) : QColor(0x999999));
    QCOMPARE(page->optionButton()->text(), watch);
    QCOMPARE(page->rightBtn()->isVisible(), scoreButton);
    QCOMPARE(page->rateLabel()->isHidden(), money);
    QCOMPARE(page->trendChartView(0)->numOfLine(), lines);
    QCOMPARE(page->segmentedControl1() != nullptr, !money);
    QVERIFY(!page->trendChartView(0)->content().array1.isEmpty());
    QCOMPARE(FundScreenFixture::eventIds(), QStringList{"fundDetail"});

    // Pictures are taken once the page has settled. The data tag in the file name keeps the rows
    // from overwriting one another, and a second picture from the lowest offset shows the part
    // below the fold.
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), QStringLiteral("fundpage-%1").arg(QTest::currentDataTag()));
    page->tableView()->setContentOffsetY(page->tableView()->maxOffsetY());
    renderToPng(m_fixture->window.get(), QStringLiteral("fundpage-%1-bottom").arg(QTest::currentDataTag()));
}

void TestFundDetailPage::ordinaryFigures() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));

    auto *figures = cellAt<StockAndFundsDetail2TableViewCell0_0>(page, 0, 1);
    QVERIFY(figures);
    QCOMPARE(figures->hintTitleLB1->text(), QString("昨日涨幅"));
    QCOMPARE(figures->pctValueLB1->text(), QString("+1.27%"));
    // Rises are red and falls green, as is the custom in the Chinese market. The day's +1.27% and
    // the week's -0.86% cover one of each.
    QCOMPARE(figures->pctValueLB1->textColor(), QColor(0xef443b));
    QCOMPARE(figures->hintTitleLB2->text(), QString("周涨跌幅"));
    QCOMPARE(figures->pctValueLB2->text(), QString("-0.86%"));
    QCOMPARE(figures->pctValueLB2->textColor(), QColor(0x3fae30));
    QCOMPARE(figures->hintTitleLB3->text(), QString("单位净值(12-11)"));
    QCOMPARE(figures->pctValueLB3->text(), QString("1.8432"));
    QVERIFY(!figures->pureValueBtn->isHidden());

    // The year's rise and its place among the stock funds with a year's figure, and the share of rising months
    // and its place among them all.
    const DevWorld &world = m_fixture->server->world();
    const QString income = world.text("SELECT year_income FROM funds WHERE code = '960004'");
    // The peer group as one piece of SQL, set in place of %1 when the statements are built.
    // Sharing it keeps a fund's place and the total beside it on the same group. Values are bound
    // through ? instead.
    static constexpr SqlPiece StockFunds = "FROM funds WHERE type = '10100' AND money_type <> '1'";
    auto *year = cellAt<StockAndFundsDetail2TableViewCell0_1>(page, 0, 2);
    QCOMPARE(year->yearProfitLB->text(), "+" + income + "%");
    QCOMPARE(year->creatTimeLB->text(), QString("(已成立4.6年)"));
    // The place is one more than the number of peers strictly ahead, so equal funds share it: with
    // 30, 20, 20 and 10, both 20s are second. The cast matters because the figures are stored as
    // text, where 9.5 would sort above 10.2. Empty figures are left out of both counts, or they
    // would be read as 0 and stand ahead of a fund that fell.
    QCOMPARE(year->rankLB->text(), world.text(sqlFormat<"SELECT count(*) + 1 %1 AND year_income <> '' AND "
                                                        "CAST(year_income AS REAL) > ?",
                                                        StockFunds>,
                                              {income.toDouble()}) +
                                       "/" +
                                       world.text(sqlFormat<"SELECT count(*) %1 AND year_income <> ''", StockFunds>));
    const QString chance = FundHistory(world, "960004").summary().monthRiseChance;
    // Same rule as for the year, but worked out fund by fund, because the chance comes from each
    // history and not from a column. The comparison adds 0 or 1. The fund is among its own peers
    // yet never strictly ahead of itself, and the total is the whole group.
    int ahead = 0;
    const QList<QJsonObject> peers = world.rows(sqlFormat<"SELECT code %1", StockFunds>);
    for (const QJsonObject &peer : peers)
        ahead +=
            FundHistory(world, peer.value("code").toString()).summary().monthRiseChance.toDouble() > chance.toDouble();
    auto *months = cellAt<StockAndFundsDetail2TableViewCell0_2>(page, 0, 3);
    QCOMPARE(months->rangeLB->text(), chance + "%");
    QCOMPARE(months->rankLB->text(), QString::number(ahead + 1) + "/" + QString::number(peers.size()));
    auto *drawdown = cellAt<StockAndFundsDetail2TableViewCell0_3>(page, 0, 4);
    // The deepest fall of the fund's history in the world.
    QCOMPARE(drawdown->maxHistWithDrawLB->text(),
             "-" + FundHistory(m_fixture->server->world(), "960004").summary().maxDrawdown + "%");
    QCOMPARE(drawdown->fundScaleLB->text(), QString("23.57亿"));

    // The year's first quarter, as the fund's net values moved in it: from the last trading day on or before the
    // same date a year back to the one on or before the same date nine months back.
    const QDate latest =
        QDate::fromString(world.text("SELECT max(day) FROM fund_nets WHERE code = '960004'"), Qt::ISODate);
    // Net values exist only for trading days, so a target on a closed day falls back to the last
    // one before it. Days are stored as ISO text, whose alphabetical order is also the order in
    // time, so <= and ORDER BY work on them directly.
    const auto dayOnOrBefore = [&world](const QDate &day) {
        return world.row("SELECT day, net FROM fund_nets WHERE code = '960004' AND day <= ? ORDER BY day DESC LIMIT 1",
                         {day.toString(Qt::ISODate)});
    };
    // With a latest day of 2025-12-11 the targets are 2024-12-11 and 2025-03-11. The second is
    // counted back from the latest day as well, not forward from the start that was found.
    const QJsonObject start = dayOnOrBefore(latest.addYears(-1));
    const QJsonObject end = dayOnOrBefore(latest.addMonths(-9));
    const auto dotted = [](const QJsonObject &day) { return day.value("day").toString().replace('-', '.'); };
    auto *phase = cellAt<StockAndFundsDetailTableViewCell1_X>(page, 2, 1);
    QCOMPARE(phase->startTimeLB->text(), dotted(start) + "-");
    QCOMPARE(phase->endTimeLB->text(), dotted(end));
    // Which of the three markets it was is left open. Only a text from outside the set fails.
    QVERIFY(QStringList({"熊市", "震荡市", "牛市"}).contains(phase->featureLB->text()));
    // The rise in percent, rounded to two decimals as the label shows it: from 1.5 to 1.7 is
    // 13.333…, times 100 and rounded is 1333, which gives 13.33. std::round goes away from zero at
    // a half, so falls round like rises.
    const double rise = (end.value("net").toDouble() / start.value("net").toDouble() - 1) * 100;
    QCOMPARE(phase->rangeLB->text().remove('%').toDouble(), std::round(rise * 100) / 100);
    // Ranked among the peers whose history reaches a year back.
    QVERIFY(phase->rankLB->text().endsWith(
        "/" + world.text(
                  sqlFormat<"SELECT count(*) FROM (SELECT code %1) JOIN (SELECT code, min(day) AS first FROM fund_nets "
                            "GROUP BY code) USING (code) WHERE first <= ?",
                            StockFunds>,
                  {latest.addYears(-1).toString(Qt::ISODate)})));
    // Neighbouring phase rows differ in shade, white for the first and light grey for the second.
    QCOMPARE(phase->palette().color(QPalette::Window), QColor(0xffffff));
    QCOMPARE(cellAt<StockAndFundsDetailTableViewCell1_X>(page, 2, 2)->palette().color(QPalette::Window),
             QColor(0xf8f8f8));

    auto *company = cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 0);
    QCOMPARE(company->rightTitleLB->text(), QString("澄岚基金管理有限公司"));
    QCOMPARE(cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 1)->rightTitleLB->text(), QString("周岚清、陆衡"));
    QCOMPARE(cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 2)->rightTitleLB->text(),
             QString("基金概况,投资组合,基金公告"));

    // The old fee is struck through between its parentheses.
    QCOMPARE(page->originRateLB()->text(), QString("(<s>原:1.50%</s>)"));
    QCOMPARE(page->nowRateLB()->text(), QString("0.15%"));
    // The world's two posts that link the fund, as its critique list lists them.
    QCOMPARE(page->bbsNumLabel()->text(), QString("2"));
    // A screen reader hears the action with the count beside it.
    QCOMPARE(QAccessible::queryAccessibleInterface(page->critiqueButton())->text(QAccessible::Name), QString("评论 2"));
}

void TestFundDetailPage::moneyFigures() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960001", "澄岚添益货币A", "1"));
    auto *figures = cellAt<StockAndFundsDetail2TableViewCell0_0>(page, 0, 1);
    QCOMPARE(figures->hintTitleLB1->text(), QString("七日年化"));
    QCOMPARE(figures->pctValueLB1->text(), QString("+1.65%"));
    QCOMPARE(figures->hintTitleLB2->text(), QString("近一年"));
    QCOMPARE(figures->pctValueLB2->text(),
             "+" + m_fixture->server->world().text("SELECT year_income FROM funds WHERE code = '960001'") + "%");
    QCOMPARE(figures->hintTitleLB3->text(), QString("万份收益(12-11)"));
    // Formatted to four decimals like the page's own figure, so a stored 0.45 would be expected as
    // 0.4500.
    const QString income =
        QString::number(m_fixture->server->world()
                            .row("SELECT wan FROM money_yields WHERE code = '960001' ORDER BY day DESC LIMIT 1")
                            .value("wan")
                            .toDouble(),
                        'f', 4);
    QCOMPARE(figures->pctValueLB3->text(), income);
    // The button and the arrow that go with an ordinary fund's net value have no place beside the
    // income per ten thousand.
    QVERIFY(figures->pureValueBtn->isHidden());
    QVERIFY(figures->arrowImageView->isHidden());

    // A money fund puts other things into the same chart fields: ljProfit holds the day, hsProfit
    // the seven-day yield and pgProfit the income per ten thousand. The yield keeps four decimals
    // here, 1.6520, where the figures row shows +1.65%.
    const TrendChartView1::Content &chart = page->trendChartView(0)->content();
    QVERIFY(chart.isMoneyType);
    QCOMPARE(chart.title2, QString("七日年化"));
    QCOMPARE(chart.ljProfit, QString("2025-12-11"));
    QCOMPARE(chart.hsProfit, QString("1.6520"));
    QCOMPARE(chart.pgProfit, income);
    // One page only: no intraday estimate.
    QCOMPARE(page->scrollViewContainer()->contentWidth(), 375.0);
    QCOMPARE(cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 2)->rightTitleLB->text(),
             QString("基金概况,投资组合"));
}

// The company and the managers are two texts side by side all the way from the world's row to the page: each row shows
// its own, for either kind of header.
void TestFundDetailPage::linksNameTheFundsCompanyAndManagers_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("moneyType");
    QTest::newRow("equity") << "960004"
                            << "澄岚新兴动力股票"
                            << "0";
    QTest::newRow("money") << "960001"
                           << "澄岚添益货币A"
                           << "1";
}

void TestFundDetailPage::linksNameTheFundsCompanyAndManagers() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, moneyType);
    const DevWorld &world = m_fixture->server->world();
    const QString company = world.text("SELECT company FROM funds WHERE code = ?", {code});
    // The inner query puts the managers in the order of seq before their names are joined, since
    // the page lists them in that order and not by name.
    const QString managers = world.text("SELECT group_concat(name, '、') FROM (SELECT managers.name FROM fund_managers "
                                        "JOIN managers ON managers.id = manager WHERE code = ? ORDER BY seq)",
                                        {code});
    // Guards the case itself. Equal texts would let a swapped pair pass, and an empty one would
    // match the empty text that linkValue() returns for a row that is not there.
    QVERIFY(!company.isEmpty() && !managers.isEmpty() && company != managers);

    StockAndFundsDetail2ViewController *page = m_fixture->openLoaded(FundScreenFixture::fund(code, name, moneyType));
    QCOMPARE(linkValue(page, "基金公司"), company);
    QCOMPARE(linkValue(page, "基金经理"), managers);
}

void TestFundDetailPage::marketPhasesFoldAndUnfold() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    // One row above the phases, three phases and the fold row, which is therefore row 4.
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 5);
    auto *fold = cellAt<StockAndFundsDetailTableViewCell1_L>(page, 2, 4);
    QVERIFY(fold);
    // The year's four quarters: three shown, the fourth unfolds.
    fold->loadeMoreBtn->click();
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 6);
    QVERIFY(cellAt<StockAndFundsDetailTableViewCell1_X>(page, 2, 4));
    // The fourth phase has taken row 4 and pushed the fold row to 5, so the cell has to be looked
    // up again and the earlier pointer is not used.
    fold = cellAt<StockAndFundsDetailTableViewCell1_L>(page, 2, 5);
    QVERIFY(fold);
    // Once unfolded, the arrow must no longer be the one pointing down. The reference is asked for
    // at 14 by 8 so that a difference comes from the drawing and not from its size.
    QVERIFY(fold->drawImageView->pixmap().toImage() != Image::named("下拉", QSize(14, 8)).toImage());
    fold->loadeMoreBtn->click();
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 5);
}

void TestFundDetailPage::unknownStatusAndYoungFund() {
    QByteArray body = worldHeader("960004", "\"fund_status\":\"3\"").body;
    // A plain text replacement, which changes nothing unless the world's header still says 4.6
    // years. Half a year is what hides the score button at the end of this case.
    body.replace("\"year_num\":\"4.6\"", "\"year_num\":\"0.5\"");
    m_fixture->server->script("fund/getFundInfo", DevServer::Reply::json(body));
    // A code of its own, so no cached reply of another test comes first.
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960099", "澄岚新兴动力股票", "0"));
    // The data keeps the status as it was sent and only the title turns it into dashes. This line
    // also shows that the scripted header arrived, since buying is off on a page without a header
    // too.
    QCOMPARE(page->data().fundTypeInfo.fund_status, QString("3"));
    QCOMPARE(page->titleView()->subTtitleLB()->text(), QString("--"));
    QVERIFY(!page->buyButton()->isEnabled());
    QVERIFY(!page->rightBtn()->isVisible());
}

void TestFundDetailPage::firstPeriodFromTheHandOver_data() {
    QTest::addColumn<QString>("moneyType");
    QTest::addColumn<QString>("changeDate");
    QTest::addColumn<QStringList>("periods");
    // Index of the chart and of its button: 0 is one month, 1 three, 2 six and 3 twelve. One month
    // expects no request, because its chart is filled without one.
    QTest::addColumn<int>("page");

    QTest::newRow("ordinary, twelve") << "0"
                                      << "12" << QStringList{"12"} << 3;
    QTest::newRow("ordinary, six") << "0"
                                   << "6" << QStringList{"6"} << 2;
    QTest::newRow("ordinary, one") << "0"
                                   << "1" << QStringList{} << 0;
    QTest::newRow("ordinary, none") << "0"
                                    << "" << QStringList{} << 0;
    // Periods the server does not know are asked for as twelve months.
    QTest::newRow("ordinary, five") << "0"
                                    << "5" << QStringList{"12"} << 3;
    QTest::newRow("money, six") << "1"
                                << "6" << QStringList{"6"} << 2;
    QTest::newRow("money, twenty-four") << "1"
                                        << "24" << QStringList{"12"} << 3;
}

void TestFundDetailPage::firstPeriodFromTheHandOver() {
    QFETCH(QString, moneyType);
    QFETCH(QString, changeDate);
    QFETCH(QStringList, periods);
    QFETCH(int, page);

    const bool money = moneyType == "1";
    const QString code = money ? "960001" : "960004";
    StockAndFundsDetail2ViewController *screen =
        m_fixture->openLoaded(FundScreenFixture::fund(code, "基金", moneyType, changeDate));
    const QString path = money ? "fund/GetSevenHisInfo" : "fund/GetHisData";
    // Waits only where a request is expected. On the first page the empty list below matches at
    // once.
    if (!periods.isEmpty())
        WAIT_VERIFY(screen->data().hasPeriod(page));
    WAIT_COMPARE(sentPeriods(m_fixture->requests(path)), periods);
    // Charts lie side by side at 375 each, so twelve months, page 3, starts at 1125.
    QCOMPARE(screen->trendView1()->trendScrollContainer->contentOffsetX(), 375.0 * page);
    // Goes through all the buttons, so a second one left selected fails as surely as a wrong one.
    // Their tags are the chart indices.
    for (Button *button : screen->trendView1()->buttons())
        QCOMPARE(button->isSelected(), button->tag() == page);
    if (page > 0)
        QVERIFY(!screen->trendChartView(page)->content().array1.isEmpty());

    // The period is shown once: the hand-over now opens on one month.
    const auto handOver = screen->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
    // On page 0 no longer period was used up, so the hand-over keeps what it came with, be it 1 or
    // empty.
    QCOMPARE(handOver.changeDate, page > 0 ? QString("1") : changeDate);
}

void TestFundDetailPage::periodButtonsFetchEachPeriodOnce() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    StockAndFundsDetail2TrendView1 *trend = page->trendView1();
    trend->btn3->click();
    // The third button is chart 2, and 2 × 375 = 750.
    QCOMPARE(trend->trendScrollContainer->contentOffsetX(), 750.0);
    QVERIFY(trend->btn3->isSelected() && !trend->btn1->isSelected());
    // A screen reader hears the periods as tabs, the chosen one selected.
    QAccessibleInterface *sixMonths = QAccessible::queryAccessibleInterface(trend->btn3);
    QCOMPARE(sixMonths->role(), QAccessible::PageTab);
    QVERIFY(sixMonths->state().selected);
    QVERIFY(!QAccessible::queryAccessibleInterface(trend->btn1)->state().selected);
    // They are the strip's tabs, and all of it.
    QAccessibleInterface *strip = sixMonths->parent();
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 4);
    QCOMPARE(strip->child(2), sixMonths);
    QCOMPARE(strip->text(QAccessible::Name), QString("近1月 近3月 近6月 近1年"));
    // The charts lie side by side and are told apart by their period.
    QCOMPARE(QAccessible::queryAccessibleInterface(page->trendChartView(2))->text(QAccessible::Name),
             QString("走势图 近6月"));
    WAIT_VERIFY(page->data().hasPeriod(2));
    const TrendChartView1::Content &six = page->trendChartView(2)->content();
    QCOMPARE(six.title2, QString("沪深300"));
    QVERIFY(!six.ljProfit.isEmpty());
    QVERIFY(!six.array3.isEmpty());

    WAIT_COMPARE(sentPeriods(m_fixture->requests("fund/GetHisData")), QStringList{"6"});
    trend->btn1->click();
    trend->btn3->click();
    // Gives an unwanted request time to turn up. Waiting for the list itself would succeed at
    // once, as it already reads 6 before the two clicks.
    QVERIFY(settle());
    QCOMPARE(sentPeriods(m_fixture->requests("fund/GetHisData")), QStringList{"6"});

    // Until a failed period has a reply, choosing it again asks again.
    m_fixture->server->script("fund/GetHisData", DevServer::Reply::json(R"({"code":"201","message":"稍后再试"})"));
    trend->btn2->click();
    // The server's message reaches the user as a toast. Waiting for it makes sure the first try
    // has ended before the second click, which would otherwise meet a request still under way.
    WAIT_COMPARE(Toast::history(), QStringList{"稍后再试"});
    trend->btn2->click();
    WAIT_COMPARE(sentPeriods(m_fixture->requests("fund/GetHisData")), QStringList({"6", "3", "3"}));
}

void TestFundDetailPage::swipingTheChartsSelectsThePeriod() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    StockAndFundsDetail2TrendView1 *trend = page->trendView1();
    // swipe() takes a number of pages from the present one: 0 + 2 gives six months, and the later
    // 1 gives twelve. Three months is passed over on the way and must not be asked for, so the
    // requests read 6, 12.
    trend->trendScrollContainer->swipe(2);
    QVERIFY(trend->btn3->isSelected());
    WAIT_COMPARE(sentPeriods(m_fixture->requests("fund/GetHisData")), QStringList{"6"});
    trend->trendScrollContainer->swipe(1);
    QVERIFY(trend->btn4->isSelected());
    WAIT_COMPARE(sentPeriods(m_fixture->requests("fund/GetHisData")), QStringList({"6", "12"}));
    WAIT_VERIFY(page->data().hasPeriod(3));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-equity-twelve-months");
}

void TestFundDetailPage::periodReplyForAnotherPeriodIsIgnored() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    // A genuine three-month reply, relabelled as one month. Its contents are sound, so only the
    // period named in it can make the page turn it down.
    QByteArray body =
        m_fixture->server->answer({"GET", "fund/GetHisData", {{"fCode", "960004"}, {"changeDate", "3"}}, {}}).body;
    body.replace("\"changeDate\":\"3\"", "\"changeDate\":\"1\"");
    m_fixture->server->script("fund/GetHisData", DevServer::Reply::json(body));
    page->trendView1()->btn2->click();
    WAIT_COMPARE(m_fixture->requests("fund/GetHisData").size(), 1);
    // The request has gone out but its reply may still be on the way. Without this pause the empty
    // charts would prove nothing.
    QVERIFY(settle());
    for (int period = 1; period < 4; ++period)
        QVERIFY(page->trendChartView(period)->content().array1.isEmpty());
    // The reply is kept from the chart it names as well as from the one that asked: the month
    // still shows its own figure.
    QCOMPARE(page->trendChartView(0)->content().ljProfit, QString("3.12"));
}

void TestFundDetailPage::estimateFetchedOnceFromItsTab() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    Ribbonel *tabs = page->segmentedControl1();
    // Three quarters of the width lies in the right half, which is the second of the two tabs. The
    // touch is handed to the control directly.
    tabs->touchesEnded(QPointF(tabs->width() * 0.75, tabs->height() / 2));
    QCOMPARE(page->scrollViewContainer()->contentOffsetX(), 375.0);
    WAIT_COMPARE(page->data().netValueArray.size(), 241);
    WAIT_COMPARE(m_fixture->requests("fund/getValue").size(), 1);
    const DevServer::Request sent = m_fixture->requests("fund/getValue").first();
    // Compares the whole map, so an extra parameter fails as well. This endpoint calls the fund
    // fundCode where the others say fCode.
    QCOMPARE(sent.params, (QMap<QString, QString>{{"fundCode", "960004"}}));
    const TrendChartPlusViw::Content &chart = page->trendView2()->trendCharPlustView->content();
    QCOMPARE(chart.array1.size(), 241);
    // It ends on the day's net value and rise.
    QCOMPARE(chart.currentRate, QString("1.27"));
    QCOMPARE(chart.date, QString("2025-12-11 15:00"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-equity-estimate");

    // Back and forth by swiping: the estimate is not asked for again.
    page->scrollViewContainer()->swipe(-1);
    QCOMPARE(tabs->selectedSegmentIndex(), 0);
    page->scrollViewContainer()->swipe(1);
    QCOMPARE(tabs->selectedSegmentIndex(), 1);
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests("fund/getValue").size(), 1);
}

void TestFundDetailPage::drawdownExplanationShownAndClosed() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    QVERIFY(page->maxWithDrawContainer()->isHidden());
    // Row 4 of the first section is the drawdown row. Selecting it shows the explanation over the
    // page instead of opening a screen.
    page->tableView()->selectRow({0, 4});
    QVERIFY(!page->maxWithDrawContainer()->isHidden());
    renderToPng(m_fixture->window.get(), "fundpage-drawdown");

    // Shown again after a sub-page: still one explanation.
    page->tableView()->selectRow({3, 1});
    WAIT_COMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("ManagerInfoViewController"));
    m_fixture->nav->popViewController(false);
    // Counts the views inside the container, since one added on each showing would pile up. The
    // list is used again below, so the same view has to last through later openings.
    const QList<MaxWithdrawView *> views = page->maxWithDrawContainer()->findChildren<MaxWithdrawView *>();
    QCOMPARE(views.size(), 1);
    views.first()->btnAction();
    QVERIFY(page->maxWithDrawContainer()->isHidden());

    // By keyboard: the focus goes to its button as it shows, and Esc closes it, not the page under it.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    page->tableView()->selectRow({0, 4});
    QVERIFY(views.first()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(page->maxWithDrawContainer()->isHidden());
    QCOMPARE(m_fixture->top(), page);

    // Fades that overlap: each replaces the effect the one before it still animates.
    Animation::setInstant(false);
    page->tableView()->selectRow({0, 4});
    page->tableView()->selectRow({0, 4});
    views.first()->btnAction();
    WAIT_VERIFY(page->maxWithDrawContainer()->isHidden());
    // Every fade runs to its end: a finished animation deletes itself.
    WAIT_VERIFY(page->maxWithDrawContainer()->findChildren<QVariantAnimation *>().isEmpty());
    // The effect must be gone with the last fade, or the container would go on being drawn through
    // it.
    QVERIFY(!page->maxWithDrawContainer()->graphicsEffect());
    Animation::setInstant(true);
}

void TestFundDetailPage::guaranteedFundShowsItsWebPage() {
    // In its closed period: buying paused.
    m_fixture->server->script("fund/getFundInfo", worldHeader("960002", "\"fund_status\":\"5\""));
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960002", "澄岚安盈保本混合", "2"));
    // Type 2 swaps the native table for a web page, while title and buy button still take their
    // state from the ordinary header. Hence the scripted status 5 shows in both.
    QVERIFY(page->tableView()->isHidden());
    QVERIFY(page->webView());
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), 1);
    QCOMPARE(page->titleView()->subTtitleLB()->text(), QString("暂停买入 开放卖出"));
    QVERIFY(!page->buyButton()->isEnabled());
    // Two events are logged for this kind of fund, its own one first and then the one that
    // ordinary pages log too.
    QCOMPARE(FundScreenFixture::eventIds(), QStringList({"clickReservedFundDetail", "fundDetail"}));
    WAIT_VERIFY(!m_fixture->server->requestsFor("guarantee/GuaraFundDetail.html").isEmpty());
    const DevServer::Request sent = m_fixture->server->requestsFor("guarantee/GuaraFundDetail.html").first();
    QCOMPARE(sent.params.value("code"), QString("960002"));
    QCOMPARE(sent.params.value("src"), QString("ios"));
}

void TestFundDetailPage::firstLoadShowsTheRowsUnderTheSpinner() {
    StockAndFundsDetail2ViewController *page =
        openWithHeldHeader("960004", worldHeader("960004", "\"fund_status\":\"0\""));
    // While the header is out: the rows with empty figures, the spinner above the page, no buying.
    WAIT_VERIFY(!page->tableView()->visibleCells().isEmpty());
    // The empty fund name is the sign that no header has arrived. The lambda is generic so that it
    // fits whichever header type the page holds.
    QVERIFY(page->data().header([](const auto &info) { return info.fund_name; }).isEmpty());
    QVERIFY(page->HUD()->isShowing());
    // Qt keeps child widgets in stacking order, lowest first, so the last match is the one on top.
    // Hidden layers and those that do not cover the middle, such as a bar at the edge, do not
    // count.
    QWidget *topmost = nullptr;
    for (QObject *layer : m_fixture->nav->children()) {
        auto *widget = qobject_cast<QWidget *>(layer);
        if (widget && widget->isVisible() && widget->geometry().contains(m_fixture->nav->rect().center()))
            topmost = widget;
    }
    QCOMPARE(topmost, page->HUD());
    QVERIFY(cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 0));
    // Looking up the link row scrolled the table down, so it is taken back to the top for the
    // picture.
    page->tableView()->setContentOffsetY(0);
    QVERIFY(!page->buyButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "fundpage-first-load");

    m_proxy->release();
    WAIT_VERIFY(!page->data().header([](const auto &info) { return info.fund_name; }).isEmpty());
    QVERIFY(!page->HUD()->isShowing());
    // The scripted status 0 allows buying, so the change from disabled to enabled comes from the
    // header's arrival alone.
    QVERIFY(page->buyButton()->isEnabled());
}

void TestFundDetailPage::failedFirstLoadKeepsTheRows() {
    StockAndFundsDetail2ViewController *page =
        openWithHeldHeader("960097", DevServer::Reply::json(R"({"code":"201","message":"基金信息暂时无法获取"})"));
    // Checked before the release, so the rows are known to be there ahead of the failure and not
    // as a result of it.
    WAIT_VERIFY(!page->tableView()->visibleCells().isEmpty());
    m_proxy->release();
    WAIT_COMPARE(Toast::history(), QStringList{"基金信息暂时无法获取"});
    QVERIFY(!page->HUD()->isShowing());
    // The rows of an ordinary fund, except that the third section has 1 instead of 5 as there are
    // no phases to list.
    QCOMPARE(rowCounts(page), (QList<int>{5, 1, 1, 3}));
    QVERIFY(!page->tableView()->visibleCells().isEmpty());
    QCOMPARE(cellAt<StockAndFundsDetailTableViewCell3_x>(page, 3, 0)->leftTitleLB->text(), QString("基金公司"));
    page->tableView()->setContentOffsetY(0);
    QVERIFY(!page->buyButton()->isEnabled());
    // Without a header there is nothing to buy, so a click on the disabled button must leave no
    // sheet open.
    page->buyButton()->click();
    QVERIFY(ActionSheet::visibleSheets().isEmpty());
    renderToPng(m_fixture->window.get(), "fundpage-failed-load");
}

void TestFundDetailPage::longNameStaysInsideItsTitleArea() {
    // The text has 17 characters. Three times that is 51, cut to 40, which is more than the title
    // has room for.
    const QString name = QString("澄岚新兴动力精选混合型证券投资基金").repeated(3).left(40);
    StockAndFundsDetail2ViewController *page = m_fixture->openLoaded(FundScreenFixture::fund("960004", name, "0"));
    NavigationBar *bar = m_fixture->nav->navigationBar();
    FundDetailTitleView *title = page->titleView();
    QCOMPARE(bar->titleView(), title);
    QVERIFY(title->isVisible());
    QVERIFY(page->rightBtn()->isVisible());
    // The title's geometry is given in its parent's coordinates, that of the two lines in the
    // title's own, so the lines are held against 0 and the width. right() is the last pixel
    // inside, so at a width of 200 a line may reach 199.
    const QRect area = title->geometry();
    QVERIFY(area.right() < page->rightBtn()->geometry().left());
    QVERIFY(area.left() > page->leftbtn()->geometry().right());
    for (QLabel *line : {title->titleLB(), title->subTtitleLB()})
        QVERIFY(line->geometry().left() >= 0 && line->geometry().right() < area.width());
    // The name is plain text, measured as typed: markup in it shows as typed, and the line ends in "…".
    auto *line = qobject_cast<Label *>(title->titleLB());
    QVERIFY(line);
    line->setText(QStringLiteral("<b>澄岚</b>") + name);
    QVERIFY(line->shownText().startsWith(QStringLiteral("<b>澄岚</b>")));
    QVERIFY(line->shownText().endsWith(u'…'));
    // The tag chips are as high as their text.
    auto *tags = cellAt<StockAndFundsDetail2HeaderTableViewCell0_0>(page, 0, 0);
    QVERIFY(tags);
    const QList<OrangeLabel *> chips = tags->findChildren<OrangeLabel *>();
    QVERIFY(!chips.isEmpty());
    for (OrangeLabel *chip : chips) {
        // Height may equal that of the font, but the width has to exceed the text's, which leaves
        // some room at the sides.
        QVERIFY(chip->height() >= chip->fontMetrics().height());
        QVERIFY(chip->width() > chip->fontMetrics().horizontalAdvance(chip->text()));
    }
    // Another screen pushed over the page shows its own title, not the page's view.
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    QVERIFY(!title->isVisible());
    m_fixture->nav->popViewController(false);
    QVERIFY(title->isVisible());
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-long-name");
}

void TestFundDetailPage::verticalDragOverTheChartsScrollsThePage() {
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0"));
    TableView *table = page->tableView();
    TrendChartView1 *chart = page->trendChartView(0);
    WAIT_VERIFY(chart->isVisible());
    // The finger works in the page's coordinates, so the chart's centre is mapped there, and it
    // has to lie on the page for the touch to land.
    const QPoint onChart = chart->mapTo(page, chart->rect().center());
    QVERIFY(page->rect().contains(onChart));
    PagingScrollView *charts = page->trendView1()->trendScrollContainer;

    // Subtracting (-8, 150) moves the finger 8 to the right and 150 up. The table takes all 150,
    // and the slight sideways drift must move neither the charts nor the container around them,
    // which page sideways themselves.
    Finger::drag(page, onChart, onChart - QPoint(-8, 150));
    QCOMPARE(table->contentOffsetY(), 150.0);
    QCOMPARE(charts->contentOffsetX(), 0.0);
    QCOMPARE(page->scrollViewContainer()->contentOffsetX(), 0.0);

    // Sideways, the same place turns to the next period.
    const QPoint again = chart->mapTo(page, chart->rect().center());
    Finger::drag(page, again, again - QPoint(200, 6));
    QCOMPARE(charts->currentPage(), 1);
    QCOMPARE(table->contentOffsetY(), 150.0);
}

// The test class is declared in a source file, so the output of moc is included after it, at the
// very end.
ORBELUNE_TEST_MAIN(TestFundDetailPage)
#include "tst_funddetailpage.moc"
