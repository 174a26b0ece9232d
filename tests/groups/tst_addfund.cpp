/*
 * Tests the add-fund screen from the outside: the watch list it loads on opening, the delayed
 * search, the folded list of hits and the two buttons that cancel it. Most tests present the
 * screen through the shared fixture, let it talk to a scripted development server and then read
 * its tables and labels. Search tests put a ManualClock in charge of the typing delay, so they
 * advance time themselves instead of sleeping. Replies that would be hard to time over the network
 * are built as NetTask objects and handed straight to receiveData. The folding test needs no
 * screen and fills a results controller directly.
 */
#include "GroupTesting.h"

#include "core/api/HomeApi.h"
#include "core/api/OptionalApi.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/widgets/ColouredLabels.h"
#include "groups/addfund/AddFundViewController.h"
#include "groups/addfund/ResultsTableController.h"
#include "groups/addfund/ResultsTableViewCell.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchTableViewFooterCell.h"
#include "platform/Button.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Settle.h"

#include <QLabel>

namespace {

// Builds one watch-list entry. A null pointer leaves the key out, while "" sends it with an empty
// text, so a test can tell a missing field from an empty one.
QJsonObject fund(const char *name, const char *code) {
    QJsonObject item;
    if (name)
        item.insert("name", name);
    if (code)
        item.insert("code", code);
    return item;
}

// Builds that many search hits with numbered names and codes padded to two digits: hit 1 is 970001
// and hit 12 is 970012. A count of 0 gives an empty array. The name goes under fund_name here,
// unlike the watch-list entries above.
QJsonArray hits(int count) {
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{"fund_name", QStringLiteral("澄岚测试基金%1").arg(i)},
                                {"code", QStringLiteral("9700%1").arg(i, 2, 10, QLatin1Char('0'))}});
    return list;
}

// Brings the row into view before asking for its cell. The result is null when the row holds
// another kind of cell, such as the footer of a folded list.
ResultsTableViewCell *fundRow(TableView *table, int row) {
    table->scrollToRow({0, row}, false);
    return qobject_cast<ResultsTableViewCell *>(table->cellForRow({0, row}));
}

} // namespace

// The add-fund screen as step 2 opens it: the root of a stack presented over the window, with a closure.
class TestAddFund : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One fixture serves the whole class. Qt Test calls this once, but init and cleanup around
    // every test and every data row, so anything a test changes has to be put back there.
    void initTestCase() { m_fixture = std::make_unique<GroupScreenFixture>(); }
    void init() {
        m_fixture->signIn();
        m_fixture->reset();
        m_flags.clear();
    }
    void cleanup() { m_fixture->close(); }

    void listsTheWatchListUnderTheSearchBar();
    void watchListReplyReplacesTheList();
    void searchWaitsForTypingToSettle();
    void lateReplyForAnOlderTextIsDropped();
    void clearingTheTextEmptiesTheHits();
    void errorReplyKeepsTheHits();
    void navigationButtonsReportCancel_data();
    void navigationButtonsReportCancel();
    void resultsFoldAfterFiveHits_data();
    void resultsFoldAfterFiveHits();

private:
    // Opens the screen the way the tests need it. The callback is set before the screen is
    // presented, so no report can be missed, and it writes into m_flags for the test to read.
    AddFundViewController *present() {
        auto *screen = new AddFundViewController;
        screen->setDismisCallBack([this](CallBackFlag flag) { m_flags.append(flag); });
        m_fixture->nav->presentViewController(new NavigationController(screen), false);
        return screen;
    }
    // The screen with the eight hits of "960" listed: the world's funds whose code holds it.
    AddFundViewController *presentWithHits(ManualClock &clock) {
        // The clock belongs to the calling test, which can go on advancing it after the hits are
        // in.
        AddFundViewController *screen = present();
        type(screen, "960");
        clock.advance(AddFundViewController::SearchDelayMs);
        waitOrFail([&] { return screen->resultsTableController()->filteredArray().size() == 8; });
        return screen;
    }
    // Types like a user, one character at a time.
    static void type(AddFundViewController *screen, const QString &text) {
        // Text is added to what the bar already holds. Typing "960" passes through "9" and "96",
        // which gives the search delay something to hold back.
        screen->searchBar()->setFocus();
        for (const QChar character : text)
            screen->searchBar()->insert(character);
    }

    // Built in initTestCase rather than in a constructor, and kept until the test object goes.
    std::unique_ptr<GroupScreenFixture> m_fixture;
    // The flags the screen reported in the current test, in order; init empties the list.
    QList<CallBackFlag> m_flags;
};

void TestAddFund::listsTheWatchListUnderTheSearchBar() {
    AddFundViewController *screen = present();
    TableView *table = screen->tableView();
    // Five rows stand for four funds: row 0 is a low heading of 25 points, and the funds of 73
    // points follow from row 1.
    WAIT_COMPARE(table->numberOfRowsInSection(0), 5);
    // Read after the rows have arrived, so a request is on record; first() must not be called on
    // an empty list.
    const DevServer::Request request = m_fixture->requests("optional/getOptionalFund").first();
    QCOMPARE(request.method, QString("GET"));
    // Whole maps are compared, so a parameter too many fails the test just as a missing one does.
    QCOMPARE(request.params,
             (QMap<QString, QString>{{"userId", "20001"}, {"userAuthStr", User::shareInstance()->userAuthStr}}));
    QCOMPARE(screen->title(), QString("添加基金"));
    QCOMPARE(screen->leftbtn()->text(), QString("关闭"));
    QCOMPARE(screen->rightBtn()->text(), QString("取消"));
    QVERIFY(screen->rightBtn()->isVisibleTo(screen->rightBtn()->parentWidget()));
    QCOMPARE(table->tableHeaderView()->findChild<SearchBar *>(), screen->searchBar());
    QCOMPARE(table->rectForRow({0, 0}).height(), 25.0);
    QCOMPARE(table->rectForRow({0, 1}).height(), 73.0);
    ResultsTableViewCell *first = fundRow(table, 1);
    QCOMPARE(first->fundNameLB->text(), QString("澄岚稳泰纯债债券A"));
    QCOMPARE(first->fundCodeLB->text(), QString("960003"));
    QVERIFY(!first->hintLB->isVisibleTo(first));
    // A row's add button leads nowhere.
    QTest::mouseClick(first->addBtn, Qt::LeftButton);
    // The one request is the watch list's own, so the click on the add button sent nothing.
    QCOMPARE(m_fixture->server->requests().size(), 1);
    renderToPng(m_fixture->window.get(), "addfund-watchlist");
}

void TestAddFund::watchListReplyReplacesTheList() {
    // The first entry has an empty code and the second no name at all. The rows below show "0" for
    // the empty code and an empty label for the missing name.
    const DevServer::Reply reply = DevServer::Reply::success(QJsonArray{fund("澄岚甲", ""), fund(nullptr, "960010")});
    m_fixture->server->script("optional/getOptionalFund", reply);
    AddFundViewController *screen = present();
    WAIT_COMPARE(screen->fundInfoArray().size(), 2);
    QCOMPARE(fundRow(screen->tableView(), 1)->fundCodeLB->text(), QString("0"));
    QCOMPARE(fundRow(screen->tableView(), 2)->fundNameLB->text(), QString());

    // The fresh reply that follows a cached copy of the same list.
    QVariantMap params;
    // The second reply is made by hand, since the screen asks the server for the list once on
    // opening. Code, reachability and data are filled in to look like a finished successful
    // request.
    NetTask *fresh = screen->constructNetTask({OptionalApi::FundsPath, params});
    fresh->code = "100";
    fresh->isNetWorkReachable = true;
    fresh->datas = QJsonDocument::fromJson(reply.body).object();
    screen->receiveData(fresh);
    // The same two funds arrive again. Had they been appended, there would be 4 funds and 5 rows
    // instead of 2 and 3.
    QCOMPARE(screen->fundInfoArray().size(), 2);
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 3);

    fresh->datas = QJsonObject{{"code", "100"}, {"data", QJsonObject{{"result", QJsonArray()}}}};
    screen->receiveData(fresh);
    // An empty list removes the funds but keeps the heading row, unlike the results table, which
    // drops to no rows.
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 1);
}

void TestAddFund::searchWaitsForTypingToSettle() {
    ManualClock clock;
    AddFundViewController *screen = present();
    WAIT_COMPARE(screen->fundInfoArray().size(), 4);
    type(screen, "960");
    // Stops one millisecond short of the delay. Settling gives a request sent too early the time
    // to show up before the check for none; the last millisecond then has to release exactly one.
    clock.advance(AddFundViewController::SearchDelayMs - 1);
    QVERIFY(settle());
    QVERIFY(m_fixture->requests("search/Fund").isEmpty());
    clock.advance(1);
    WAIT_COMPARE(m_fixture->requests("search/Fund").size(), 1);
    const DevServer::Request request = m_fixture->requests("search/Fund").first();
    QCOMPARE(request.method, QString("POST"));
    // The text is the complete "960": the shorter texts typed on the way were never sent.
    QCOMPARE(request.params, (QMap<QString, QString>{{"text", "960"}, {"pageSize", "10"}}));

    ResultsTableController *results = screen->resultsTableController();
    WAIT_COMPARE(results->filteredArray().size(), 8);
    QVERIFY(results->isVisibleTo(screen));
    TableView *table = results->tableView();
    // Eight hits fold to 7 rows: the heading, five funds and the row that offers more.
    QCOMPARE(table->numberOfRowsInSection(0), 7);
    QCOMPARE(fundRow(table, 1)->fundNameLB->text(), results->filteredArray().first().fund_name);
    QVERIFY(!fundRow(table, 1)->hintLB->isVisibleTo(fundRow(table, 1)));
    table->scrollToTop(false);
    renderToPng(m_fixture->window.get(), "addfund-results");
}

void TestAddFund::lateReplyForAnOlderTextIsDropped() {
    ManualClock clock;
    AddFundViewController *screen = presentWithHits(clock);
    QCOMPARE(screen->resultsTableController()->filteredArray().size(), 8);

    // An answer to "96" arriving after the text grew to "960".
    QVariantMap params{{"text", "96"}, {"pageSize", "10"}};
    // The task carries "96" in its parameters, and that sets it apart from an answer to the
    // current text. Everything else about it is a success, so the outdated text is the one reason
    // to drop it. Accepting it would leave 2 hits.
    NetTask *late = screen->constructNetTask({HomeApi::SearchFundPath, params, "POST"});
    late->code = "100";
    late->isNetWorkReachable = true;
    late->datas = QJsonObject{{"code", "100"}, {"data", QJsonObject{{"result", hits(2)}}}};
    screen->receiveData(late);
    QCOMPARE(screen->resultsTableController()->filteredArray().size(), 8);
}

void TestAddFund::clearingTheTextEmptiesTheHits() {
    ManualClock clock;
    AddFundViewController *screen = presentWithHits(clock);
    ResultsTableController *results = screen->resultsTableController();
    QCOMPARE(results->filteredArray().size(), 8);
    screen->searchBar()->clear();
    clock.advance(AddFundViewController::SearchDelayMs);
    QVERIFY(settle());
    // Still the single request made for "960": an empty text is not searched for, even after the
    // full delay.
    QCOMPARE(m_fixture->requests("search/Fund").size(), 1);
    QVERIFY(results->filteredArray().isEmpty());
    QCOMPARE(results->tableView()->numberOfRowsInSection(0), 0);
    QVERIFY(!results->isVisibleTo(screen));
}

void TestAddFund::errorReplyKeepsTheHits() {
    ManualClock clock;
    AddFundViewController *screen = presentWithHits(clock);
    ResultsTableController *results = screen->resultsTableController();
    QCOMPARE(results->filteredArray().size(), 8);
    m_fixture->server->script("search/Fund", DevServer::Reply::failure("101", "搜索服务繁忙"));
    // Changes the text once more so that a new search goes out and meets the scripted failure.
    type(screen, "添");
    clock.advance(AddFundViewController::SearchDelayMs);
    // The toast shows that the failure has been handled. Counting the hits any earlier would prove
    // nothing, as they would still be there while the reply was on its way.
    WAIT_VERIFY(Toast::history().contains("搜索服务繁忙"));
    QCOMPARE(results->filteredArray().size(), 8);
}

void TestAddFund::navigationButtonsReportCancel_data() {
    QTest::addColumn<bool>("left");
    QTest::newRow("关闭") << true;
    QTest::newRow("取消") << false;
}

void TestAddFund::navigationButtonsReportCancel() {
    QFETCH(bool, left);
    AddFundViewController *screen = present();
    Button *button = left ? screen->leftbtn() : screen->rightBtn();
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click comes while the screen is still on its way out and must not report again,
    // so the list below holds one flag and not two.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_flags, QList<CallBackFlag>{CallBackFlag::cancel});
    WAIT_VERIFY(!m_fixture->presented());
}

void TestAddFund::resultsFoldAfterFiveHits_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("moreRow");
    // No hits means no heading either. Up to five hits give one row more than there are funds;
    // from six on it is always 1 + 5 + 1 = 7 rows, whatever the count.
    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("three") << 3 << 4 << false;
    QTest::newRow("five") << 5 << 6 << false;
    QTest::newRow("six") << 6 << 7 << true;
    QTest::newRow("twelve") << 12 << 7 << true;
}

// Works on a controller of its own with generated hits. It needs a size set by hand, because no
// screen lays it out.
void TestAddFund::resultsFoldAfterFiveHits() {
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(bool, moreRow);
    ResultsTableController results;
    results.resize(375, 600);
    results.setFilteredArray(ReplyModels::listOf<SearchFundInfo>(hits(count)));
    TableView *table = results.tableView();
    table->reloadData();
    QCOMPARE(table->numberOfRowsInSection(0), rows);
    // With no rows there is no heading or last row to look at, and rows - 1 would be -1.
    if (!rows)
        return;
    QCOMPARE(table->rectForRow({0, 0}).height(), 25.0);
    QCOMPARE(table->rectForRow({0, 1}).height(), 73.0);
    QCOMPARE(fundRow(table, 1)->fundCodeLB->text(), QString("970001"));
    table->scrollToRow({0, rows - 1}, false);
    // The last row tells the cases apart: with five hits it is row 5, a fund of 73 points, and
    // with six it is row 6, the footer of 30 points.
    QCOMPARE(bool(qobject_cast<SearchTableViewFooterCell *>(table->cellForRow({0, rows - 1}))), moreRow);
    QCOMPARE(table->rectForRow({0, rows - 1}).height(), moreRow ? 30.0 : 73.0);
}

ORBELUNE_TEST_MAIN(TestAddFund)
#include "tst_addfund.moc"
