/*
 * Launches an app shell per test, brings up a screen that shows some value, makes a change
 * elsewhere as the user would, and checks the value once the first screen shows again. One
 * fixture, m_app, is shared: a test starts it with launch() and cleanup() closes it, so nothing
 * carries over between tests but the fixture object. Changes go through real buttons, row handlers
 * and requests, and settle() stands between most actions and the checks that depend on them. The
 * last test is table-driven and counts requests instead of reading values, which covers many
 * screens with one body.
 */
#include "AppShellFixture.h"

#include "assets/records/DealDetailViewController.h"
#include "assets/records/DealListViewController.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "core/api/CommunityApi.h"
#include "core/api/SimulationApi.h"
#include "core/api/TradingApi.h"
#include "core/net/NetTask.h"
#include "core/screens/JoinInduce.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebViewController.h"
#include "core/widgets/Drapemenu.h"
#include "core/widgets/Ribbonel.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "home/Index3ViewController.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchTableViewCell0_x.h"
#include "home/search/SearchViewController.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/PageViewController.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/PageTap.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"
#include "tests/trading/TradingTesting.h"
#include "trading/models/DealItemModel.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QTest>

namespace {

// Walks the home tab's feeds for the first one with this id. The map is a copy taken at the time
// of the call, so a test calls again after a change instead of keeping an old one. An id that is
// not there gives an empty map, whose values read as empty strings and fail a comparison with a
// count.
QVariantMap homeFeed(Index3ViewController *home, const QString &fid) {
    for (const QVariant &feed : home->dataArray()) {
        if (feed.toMap().value("fid").toString() == fid)
            return feed.toMap();
    }
    return {};
}

// Runs a script in the page and takes its result as text. A document still loading may have no
// body yet; the script then yields an empty string, so the call can be repeated inside a wait
// until the text arrives.
QString pageText(WebViewController *page) {
    return PageTap::evaluated(page->webView(), QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

// A screen as its opener hands it over.
struct Opening {
    // The name the screen registry creates the screen by. Of the two hand-overs below, passDic is
    // set even when empty, while passValue is set only when it holds something.
    QString screen;
    QVariantMap passDic;
    QVariant passValue;
};

// A change as another screen makes it, built once the user is signed in.
using Change = std::function<NetRequest()>;

} // namespace

// Test data columns store their cells as QVariant, which needs both types declared. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Change)

// The user's own change, made on one screen, shows on the screens alive that show the changed thing when the user
// returns to them, without a pull to refresh.
class tst_OwnChanges : public QObject {
    Q_OBJECT

    HotPointViewController *stream() const { return m_app->root<HotPointViewController>(3); }
    // Tab 0's root, as stream() gives tab 3's. Both are looked up at each call, so no pointer from
    // one launch is kept past the close() that ends its test.
    Index3ViewController *home() const { return m_app->root<Index3ViewController>(0); }
    // The stream gives each post a section of its own with the post in row 0, so the index of the
    // post serves as the section number.
    Index3TableViewCell1_x *streamRow(const QString &fid) const {
        const int section = stream()->indexOfItem(fid);
        return qobject_cast<Index3TableViewCell1_x *>(stream()->myTableView()->cellForRow({section, 0}));
    }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<AppShellFixture>(); }
    // Runs after each test and each data row, also when a failed check has left the test early, so
    // the next launch() starts from a closed app.
    void cleanup() { m_app->close(); }

    void theHomeTabCountsPraiseAndACommentMadeInTheStream() {
        m_app->launch();
        // Shows that home had loaded the post before the praise: its 5 must later turn into 6 in
        // home's own copy.
        QCOMPARE(homeFeed(home(), "50000").value("praise_cnt").toString(), QString("5"));
        m_app->selectTab(3);
        streamRow("50000")->zanButton()->click();
        m_app->settle();
        QCOMPARE(stream()->item(stream()->indexOfItem("50000")).praise_cnt, QString("6"));

        streamRow("50000")->bbsButton()->click();
        // The editor is presented over tab 3 inside a navigation controller of its own, not pushed
        // on the tab's stack, so it is reached through the presented controller and not through
        // top(3).
        auto *editor = qobject_cast<FundCriticleEditViewController *>(
            qobject_cast<NavigationController *>(m_app->stack(3)->presentedViewController())->topViewController());
        QVERIFY(editor);
        typeKeys(editor->textView(), QStringLiteral("说得好"));
        editor->rightBtn()->click();
        // Sending has ended for the user when nothing is presented over the tab any more; the
        // comment count is read after the settle() that follows.
        WAIT_VERIFY(!m_app->stack(3)->presentedViewController());
        m_app->settle();
        QCOMPARE(stream()->item(stream()->indexOfItem("50000")).comment_cnt, QString("1"));

        m_app->selectTab(0);
        // Nothing here asks home to refresh. Its copy of the post, last seen with 5 praises, must
        // now hold 6, the user's own praise mark and the comment, all from the return to the tab.
        const QVariantMap feed = homeFeed(home(), "50000");
        QCOMPARE(feed.value("praise_cnt").toString(), QString("6"));
        QCOMPARE(feed.value("is_praise").toString(), QString("1"));
        QCOMPARE(feed.value("comment_cnt").toString(), QString("1"));
        home()->tableView()->scrollToRow({Index3ViewController::FeedSection, 0}, false);
        renderToPng(m_app->window(), "ownchanges-home-after-praise");
    }

    // Two pages of one post are open, on tabs 4 and 3, above two different lists. Deleting it from
    // the page on tab 3 must reach the list under that page, the page on tab 4 and the list below
    // that one.
    void aDeletedPostLeavesTheStreamAndItsPageOnAnotherTab() {
        QString own;
        // The callback runs before launch() returns, so `own` holds the new post's id from the
        // next check on, and the reference to the local stays valid while it is used.
        m_app->launch(QStringLiteral("13800138000"), [this, &own] {
            own = m_app->world()
                      .posted("feed/publish", {{"title", "今天加仓"}, {"content", "定投第三年"}})
                      .toObject()
                      .value("fid")
                      .toString();
        });
        // A reply without an id would leave `own` empty, and the lookups below would then search
        // for no particular post.
        QVERIFY(!own.isEmpty());
        // The post's page, opened from the user's own posts as the personal centre lists them, stays on that tab.
        m_app->selectTab(4);
        // The builder is chosen before the push, so it is in place when the screen first appears
        // and decides what it lists.
        auto *mine = qobject_cast<HotPointViewController *>(ScreenRegistry::shared()->create("HotPointViewController"));
        mine->setBuilder("mine");
        m_app->push(4, mine);
        QVERIFY(mine->indexOfItem(own) >= 0);
        mine->didSelectRow(mine->myTableView(), {mine->indexOfItem(own), 0});
        auto *ownPage = qobject_cast<WebViewController *>(m_app->top(4));
        QVERIFY(ownPage);
        // The post's text has to be there first; otherwise the notice expected at the end could
        // come from a first load instead of a reload after the deletion.
        WAIT_VERIFY(pageText(ownPage).contains("定投第三年"));

        m_app->selectTab(3);
        QVERIFY(stream()->indexOfItem(own) >= 0);
        stream()->didSelectRow(stream()->myTableView(), {stream()->indexOfItem(own), 0});
        auto *page = qobject_cast<WebViewController *>(m_app->top(3));
        QVERIFY(page);
        QTest::mouseClick(page->rightBtn(), Qt::LeftButton);
        // The menu is found by type below the window. For the user's own post it holds one entry,
        // the deletion, so row 0 is the one to choose.
        auto *menu = m_app->window()->findChild<Drapemenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->titleArray(), QStringList{"删除"});
        menu->tableView()->selectRow({0, 0});
        // The page leaves the stack by itself once the deletion is through. The cast lets both
        // sides be compared as the same pointer type.
        WAIT_COMPARE(m_app->top(3), static_cast<ViewController *>(stream()));
        QVERIFY(Toast::history().contains("删除成功"));
        m_app->settle();
        QCOMPARE(stream()->indexOfItem(own), -1);

        // Coming back to tab 4 brings up the page opened earlier, which must swap the post's text
        // for the notice that it is gone. After the pop, the list below must have dropped the post
        // too; indexOfItem gives -1 for an id it does not hold.
        m_app->selectTab(4);
        WAIT_VERIFY(pageText(ownPage).contains("该动态不存在或已删除"));
        m_app->pop(4);
        QCOMPARE(mine->indexOfItem(own), -1);
    }

    void theOrderListShowsACancelOnReturn() {
        // The order to cancel is placed straight in the server's data during launch, so the list
        // screen, created later, finds it on its first load.
        m_app->launch(QStringLiteral("13800138000"), [this] {
            QCOMPARE(m_app->world().post(
                         "fundInfo/userBuyFund",
                         {{"fundCode", "960004"}, {"password", "135790"}, {"price", "300.00"}, {"payType", "1"}}),
                     QString("100 购买成功"));
        });
        m_app->selectTab(4);
        auto *list = qobject_cast<DealListViewController *>(ScreenRegistry::shared()->create("DealListViewController"));
        m_app->push(4, list);
        // Reads row 0 of the full list afresh at each call. An empty list gives a default-made
        // item, not an access out of range.
        const auto newest = [list] { return list->allDealVC()->datalist().value(0).value<DealItemModel>(); };
        QCOMPARE(newest().isFinish, QString("0"));

        // Row 0 is the order `newest` reads, so the record opened here, and the cancel made from
        // it, concern the same order whose isFinish is compared before and after.
        list->allDealVC()->didSelectRow(list->allDealVC()->tableView(), {0, 0});
        m_app->settle();
        auto *record = qobject_cast<PurchaseRecordViewController *>(m_app->top(4));
        QVERIFY(record);
        record->rightBtn()->click();
        auto *cancel = qobject_cast<PayMentViewController *>(m_app->top(4));
        QVERIFY(cancel);
        TradingFixture::type(cancel->sheet(), TradingFixture::TradePassword);
        cancel->confirmButton()->click();
        // Confirming with the trade password takes the payment screen away and uncovers the
        // record. One more pop then uncovers the list, where isFinish must have gone from "0" to
        // "-1".
        WAIT_COMPARE(m_app->top(4), static_cast<ViewController *>(record));
        QVERIFY(Toast::history().contains("撤销成功"));
        m_app->settle();
        m_app->pop(4);
        QCOMPARE(newest().isFinish, QString("-1"));
        // Its other pages, shown next, show it too.
        list->pageControl()->setSelectedSegmentIndex(1, false, true);
        m_app->settle();
        // The cancelled order, known by its ttyId, must not be listed on page 1; an empty page
        // meets this as well. newest() still reads the full list while page 1 shows.
        for (const QVariant &deal : list->ingDealVC()->datalist())
            QVERIFY(deal.value<DealItemModel>().ttyId != newest().ttyId);
        // Going back to page 0 must not bring an older state of the order back.
        list->pageControl()->setSelectedSegmentIndex(0, false, true);
        m_app->settle();
        QCOMPARE(newest().isFinish, QString("-1"));
    }

    void theSimulatedAccountShowsATradeOnReturn() {
        m_app->launch();
        m_app->selectTab(4);
        auto *account =
            qobject_cast<SimulateViewController *>(ScreenRegistry::shared()->create("SimulateViewController"));
        m_app->push(4, account);
        // An empty balance would convert to 0 and make the final comparison meaningless, so a
        // loaded account is required first.
        const QString before = account->simulateAccount().av_money;
        QVERIFY(!before.isEmpty());

        // As the holding's buy button opens it.
        auto *buy = qobject_cast<FundMoneyInputViewController *>(
            ScreenRegistry::shared()->create("FundMoneyInputViewController"));
        buy->setBuilder("simulat_buy");
        // `step` carries the account's position in tab 4's stack as text: with the root at 0 and
        // the account pushed on it, "1". It is taken before the buy screen is pushed; after the
        // trade the account is on top again.
        buy->setPassDic({{"code", "960004"},
                         {"name", "澄岚新兴动力股票"},
                         {"state", "virtual"},
                         {"money_type", "0"},
                         {"step", QString::number(m_app->stack(4)->viewControllers().indexOf(account))}});
        m_app->push(4, buy);
        QTest::keyClicks(buy->buyTF(), "2000");
        buy->confirmBtn()->click();
        WAIT_COMPARE(m_app->top(4), static_cast<ViewController *>(account));
        m_app->settle();
        // QCOMPARE allows doubles a tiny relative difference, so converting from text does no
        // harm. A balance of 100000.00, for instance, must read 98000.00 after the purchase of
        // 2000.
        QCOMPARE(account->simulateAccount().av_money.toDouble(), before.toDouble() - 2000);
    }

    void searchShowsAFundAddedToTheWatchListOnItsPage() {
        m_app->launch();
        QTest::mouseClick(home()->searchBar(), Qt::LeftButton);
        auto *search = qobject_cast<SearchViewController *>(
            qobject_cast<NavigationController *>(home()->presentedViewController())->topViewController());
        QVERIFY(search);
        // Setting the text is enough to start the search; the hit is read after settle(), with
        // isAdd "0" as the state before the change.
        search->searchBar()->setText("960005");
        m_app->settle();
        QCOMPARE(search->fundInfoArray().value(0).code, QString("960005"));
        QCOMPARE(search->fundInfoArray().value(0).isAdd, QString("0"));

        // The first hit, entry 0 of fundInfoArray, is shown at section 1, row 1. The cell checked
        // at the end is taken from the same place.
        search->didSelectRow(search->tableView(), {1, 1});
        auto *fund =
            qobject_cast<StockAndFundsDetail2ViewController *>(search->navigationController()->topViewController());
        QVERIFY(fund);
        m_app->settle();
        QCOMPARE(fund->optionButton()->text(), QString("加自选"));
        fund->optionButton()->click();
        m_app->settle();
        QCOMPARE(fund->optionButton()->text(), QString("删除自选"));
        // Search is presented with its own navigation controller, and the fund page was opened on
        // that one, so the pop goes there and not to a tab's stack.
        search->navigationController()->popViewController(false);
        m_app->settle();
        QCOMPARE(search->fundInfoArray().value(0).isAdd, QString("1"));
        // The model and the drawn row are checked separately: isAdd may be right while the row's
        // button still shows the old state.
        auto *hit = qobject_cast<SearchTableViewCell0_x *>(search->tableView()->cellForRow({1, 1}));
        QVERIFY(hit->addBtn->isSelected());
    }

    // Nobody is signed in at first, so the first click on the option button brings up the sign-in
    // panel and adds nothing. After signing in, the page is on top again with the button
    // unchanged; a second click adds the fund and turns the label.
    void theFundPageMarksTheWatchListOnlyForAViewerWhoWatches() {
        m_app->launch(QString());
        auto *fund = qobject_cast<StockAndFundsDetail2ViewController *>(
            ScreenRegistry::shared()->create("StockAndFundsDetail2ViewController"));
        DepositionPlan_FundInfo info;
        info.fundCode = "960003";
        info.fundName = "澄岚医疗创新混合";
        fund->setPassDic({{"FundInfo", QVariant::fromValue(info)}});
        m_app->push(0, fund);
        QCOMPARE(fund->optionButton()->text(), QString("加自选"));

        // Signing in from the page as someone whose watch list is empty.
        fund->optionButton()->click();
        auto *panel = m_app->window()->findChild<JoinInduce *>();
        QVERIFY(panel);
        panel->loginBtn()->click();
        m_app->signInOnTheLoginScreen(QStringLiteral("13800138001"));
        QCOMPARE(m_app->top(0), static_cast<ViewController *>(fund));
        QCOMPARE(fund->optionButton()->text(), QString("加自选"));
        fund->optionButton()->click();
        m_app->settle();
        QCOMPARE(fund->optionButton()->text(), QString("删除自选"));
    }

    // Each screen that shows a kind of change asks again, once it shows again, after that change made on a screen
    // over it; a screen whose Part reloads it on every appearance is not here.
    void aScreenAsksAgainAfterAChangeMadeOverIt_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("load");
        // The data function runs before the launch of its rows, so the changes are kept as
        // functions and their requests are built later, in the test body.
        const Change praise = [] { return CommunityApi::praiseFeed("50002", true); };
        const Change follow = [] { return CommunityApi::follow("30003", true); };
        const Change buy = [] { return TradingApi::buy("960004", "300.00", TradingApi::PayType::Cash, "135790"); };
        // The user page takes its user as passValue. It shows user 30001 while the follow concerns
        // 30003: the reload answers to the kind of change, not to the user it was made on.
        const QVariant investor =
            HandOverModel::make("FundIntelegent", {{"user_id", "30001"}, {"nickname", "青屿慢投"}});
        QTest::newRow("a fund's feeds") << Opening{"FundCriticleTableViewCellViewController",
                                                   {{"fundCode", "000001"}, {"objId", "000001"}, {"fundId", "000001"}},
                                                   {}}
                                        << praise << "comment/getFeedByFundCode";
        QTest::newRow("a user's page") << Opening{"AttentionUserViewController", {}, investor} << follow
                                       << "account/OtherUserInfo";
        QTest::newRow("fans") << Opening{"FancersViewController", {{"action", "hisFancers"}, {"destId", "30003"}}, {}}
                              << follow << "relate/tafanslist";
        QTest::newRow("experts") << Opening{"FundIntelegentViewController", {}, {}} << follow << "Account/FundDaren";
        QTest::newRow("held funds") << Opening{"MyFundsViewController", {}, {}} << buy << "userassets/getFundAssets";
        QTest::newRow("cash movements") << Opening{"AmountChangeRecordViewController", {}, {}} << buy
                                        << "userassets/GetBbLog";
        QTest::newRow("total profit") << Opening{"TotalProfitDetailViewController", {}, {}} << buy
                                      << "userAssets/getUserAssetsCountDetail";
        // The lambda is wrapped in Change by hand because << deduces the column type from its
        // operand, and a bare lambda would not match the declared column.
        QTest::newRow("simulated records")
            << Opening{"SimulateDealRecordViewController", {{"userId", "20001"}}, {}}
            << Change([] { return SimulationApi::buy("960004", "200.00"); }) << "simulation/recordList";
        // This pushes a second home screen over tab 0's root. What the root asked for at launch is
        // already in the count taken after the push, so it does not disturb the sum.
        QTest::newRow("the home tab's programmes") << Opening{"Index3ViewController", {}, {}} << buy << "Index/index";
    }

    void aScreenAsksAgainAfterAChangeMadeOverIt() {
        QFETCH(Opening, opening);
        QFETCH(Change, change);
        QFETCH(QString, load);
        m_app->launch();
        auto *screen = qobject_cast<FullScreenViewController *>(ScreenRegistry::shared()->create(opening.screen));
        screen->setPassDic(opening.passDic);
        if (opening.passValue.isValid())
            screen->setPassValue(opening.passValue);
        m_app->push(0, screen);
        // The first load must have been sent, or the counts below would prove nothing about asking
        // again.
        const qsizetype asked = m_app->requests(load).size();
        QVERIFY(asked > 0);

        // A plain screen covers the one under test and sends the change itself, so the covered
        // screen can learn of it only from outside. The stack takes the new screen over.
        auto *acting = new FullScreenViewController;
        m_app->push(0, acting);
        NetTask *task = acting->constructNetTask(change());
        QString code;
        QObject listener;
        // Registered before the task is sent, so its reply cannot be missed. Other tasks may
        // report under the same name, hence the comparison with this task; the code is copied to a
        // local for the wait to read.
        NotificationCenter::defaultCenter()->addObserver(&listener, "FullScreenViewController",
                                                         [&](const Notification &n) {
                                                             if (n.object == task)
                                                                 code = task->code;
                                                         });
        DataCenter::datacenter()->requestServer(task);
        WAIT_COMPARE(code, QString("100"));
        m_app->settle();
        // While covered, the screen must not ask, even though the change has succeeded. After the
        // pop it asks exactly once more: with one request so far, 1 stays 1 here and becomes 2
        // below.
        QCOMPARE(m_app->requests(load).size(), asked);

        m_app->pop(0);
        QCOMPARE(m_app->requests(load).size(), asked + 1);
    }

private:
    // Held by pointer so that the fixture is built in initTestCase() and not together with the
    // test object.
    std::unique_ptr<AppShellFixture> m_app;
};

ORBELUNE_TEST_MAIN(tst_OwnChanges)
#include "tst_ownchanges.moc"
