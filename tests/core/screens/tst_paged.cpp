/*
 * Tests paged lists against a local server reached through a proxy that can drop connections.
 * Replies are scripted, a table or screen is told to refresh or load more, and the test waits
 * until the list, the count of deliveries or the requests seen by the server match. ListScreen
 * asks for a page in requestPage() and takes it in processTask(), where it counts each delivery;
 * PlainScreen loads once without paging, for comparison. The whole set runs twice, with items as
 * maps and as compact rows. Cache, scripts and recorded requests are shared between tests, so
 * init() clears them before each one.
 */
#include "core/api/FundApi.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/NetworkErrorView.h"
#include "core/screens/PagedTableViewController.h"
#include "core/screens/UpdateCheck.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A row of the list as the long lists keep theirs.
struct PagedRow {
    // The property has the same name as the key that page() writes into each item, "id".
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
public:
    QString id;
};
ORBELUNE_MODEL(PagedRow);

// A list screen written the way every paged screen of the app is, with a second table paging the same list. It
// keeps its items mapped, or as compact rows read off the main thread the way the long lists keep them.
class ListScreen : public PagedTableViewController {
    Q_OBJECT
public:
    // Counts replies handed to the screen for the list, cached copies included. Tests wait on it
    // where the ids alone would not show that a reply came.
    int deliveries = 0;
    TableView *second = nullptr;
    // Must be set before the first request: it decides both how a reply is read and how ids()
    // unpacks the stored items.
    bool compactRows = false;
    // Names its list as the request that fills the screen with every page it asks for, as the feeds do.
    bool namesItsListEachPage = false;

    QStringList ids() const {
        QStringList list;
        // dataArray() is not const, so the cast lets this const reader use it; nothing is changed.
        // Reading with the wrong type would give empty ids rather than an error.
        for (const QVariant &item : const_cast<ListScreen *>(this)->dataArray())
            list.append(compactRows ? item.value<PagedRow>().id : item.toMap().value("id").toString());
        return list;
    }
    // Both tables use this screen as their source, so they show the same number of rows from the
    // one list.
    int numberOfRowsInSection(TableView *, int) override { return int(dataArray().size()); }

protected:
    void initInterface() override {
        addPagedTable();
        second = new TableView(this);
        second->setDataSource(this);
        second->setDelegate(this);
        // Hooks the second table's pull and load more to the same paging as the first, so the two
        // share one page counter.
        addPaging(second);
    }
    void requestPage() override {
        // Repeating this with each page must not make the screen forget that it already shows
        // something; the failed-refresh test depends on it.
        if (namesItsListEachPage)
            setListRequests({FundApi::FundListPath});
        NetTask *task = constructNetTask(FundApi::fundList(currentPage(), pageSize()));
        // Set before the task is sent, since it has to be known when the reply is read. The items
        // then come in task->rows instead of being taken from the JSON.
        if (compactRows)
            task->rowMapping = RowMapping::of<PagedRow>(ReplyModels::ResultPath);
        DataCenter::datacenter()->requestServer(task);
    }
    void processTask(NetTask *task) override {
        PagedTableViewController::processTask(task);
        // Replies to other requests stop here, so they neither count as deliveries nor reach the
        // list.
        if (task->ident != FundApi::FundListPath)
            return;
        ++deliveries;
        const QVariantList items =
            compactRows ? task->rows : ReplyModels::result(task->datas).toArray().toVariantList();
        // The page is appended only when configPagedInfo() returns false; a true result means the
        // page needs no appending here, and doing it anyway would alter a list that is already
        // settled.
        if (!configPagedInfo(items, task))
            appendPage(items, task);
    }
};

// A screen filled by one request, keeping the ids of its reply's list.
class PlainScreen : public FullScreenViewController {
    Q_OBJECT
public:
    // Holds the last reply only; unlike the paged screen, nothing is added to it.
    QStringList ids;

    void load() { DataCenter::datacenter()->requestServer(constructNetTask(FundApi::fundList(1, 10))); }

protected:
    void viewDidLoad() override {
        FullScreenViewController::viewDidLoad();
        // Names the request that fills the screen and hands over the way to send it again.
        setLoadRequests({FundApi::FundListPath}, [this] { load(); });
    }
    void processTask(NetTask *task) override {
        FullScreenViewController::processTask(task);
        // A cached copy can be followed by the fresh reply, so the list is emptied first or the
        // ids would appear twice.
        ids.clear();
        for (const QJsonValue &item : ReplyModels::result(task->datas).toArray())
            ids.append(item.toObject().value("id").toString());
    }
};

class tst_Paged : public QObject {
    Q_OBJECT

    static DevServer::Reply page(const QStringList &ids) {
        // Builds a successful reply, so page({"f1"}) sends
        // {"code":"100","data":{"result":[{"id":"f1"}]}}.
        QJsonArray items;
        for (const QString &id : ids)
            items.append(QJsonObject{{"id", id}});
        const QJsonObject body{{"code", "100"}, {"data", QJsonObject{{"result", items}}}};
        return DevServer::Reply::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    static QStringList range(int from, int count, const QString &prefix = "f") {
        // The second argument is a count and not an end: range(11, 4) gives f11, f12, f13 and f14.
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids.append(prefix + QString::number(from + i));
        return ids;
    }
    QStringList sentPages() const {
        // Page numbers in the order the server recorded them, repeats included. They count since
        // the last clearRequests().
        QStringList pages;
        for (const auto &request : m_server->requestsFor("fundInfo/fundList"))
            pages.append(request.params.value("page"));
        return pages;
    }

private Q_SLOTS:
    void initTestCase_data() {
        // Global data: Qt Test runs every test function once per row here, on top of the
        // function's own rows.
        QTest::addColumn<bool>("compactRows");
        QTest::newRow("mapped items") << false;
        QTest::newRow("compact rows") << true;
    }

    void initTestCase() {
        prepareScreenTests();
        // Server and proxy serve the whole run. The server comes first because the proxy needs its
        // port.
        m_server = std::make_unique<TestServer>();
        // Every request goes through the proxy, pointed at before the first one leaves.
        m_proxy = std::make_unique<DroppingProxy>(m_server->apiPort());
        Config::shareInstance()->setHostName(m_proxy->host());
    }

    void init() {
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        // A page cached by an earlier test would be delivered ahead of the scripted one and throw
        // off the delivery counts.
        HttpClient::shared()->clearCache();
        m_server->clearScripts();
        m_server->clearRequests();
        m_proxy->restoreAll();
        m_window = std::make_unique<Window>();
        m_screen = new ListScreen;
        // Read from the global table and set before the screen enters the window, so no page can
        // be read in the other form.
        QFETCH_GLOBAL(bool, compactRows);
        m_screen->compactRows = compactRows;
        m_window->setRootViewController(new NavigationController(m_screen));
        m_window->makeKeyAndVisible();
    }

    void cleanup() { m_window.reset(); }

    void refreshShowsTheFirstPage() {
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->myTableView()->headerBeginRefreshing();
        // Checked without a wait: the header must show as refreshing from the call itself, before
        // a reply can arrive.
        QVERIFY(m_screen->myTableView()->isHeaderRefreshing());
        WAIT_COMPARE(m_screen->ids(), range(1, 10));
        QVERIFY(!m_screen->myTableView()->isHeaderRefreshing());
        QCOMPARE(m_screen->myTableView()->visibleCells().size(), 10);
        QCOMPARE(sentPages(), QStringList{"1"});
        QCOMPARE(m_server->requestsFor("fundInfo/fundList")[0].params.value("pageSize"), QStringLiteral("10"));
    }

    void loadMoreAppendsTheNextPage() {
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        // Scripted only after the first page is in, so the reply for page 2 cannot answer page 1.
        m_server->script("fundInfo/fundList", page(range(11, 10)));
        m_screen->myTableView()->footerBeginRefreshing();
        WAIT_COMPARE(m_screen->ids(), range(1, 20));
        QVERIFY(!m_screen->myTableView()->isFooterRefreshing());
        QCOMPARE(sentPages(), (QStringList{"1", "2"}));
    }

    void emptyLoadMoreKeepsTheListAndSaysNoMore() {
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        m_server->script("fundInfo/fundList", page({}));
        // An empty further page is the end of the list and not an empty list: the toast appears,
        // the ten items stay and the no-data view stays away.
        m_screen->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        QCOMPARE(m_screen->ids(), range(1, 10));
        QVERIFY(!m_screen->showNoData());
    }

    // A list whose last page came short, or empty, has reached its end: pulling again asks for nothing, and says
    // so once, until a refresh starts it over.
    void noPageIsAskedPastTheEnd_data() {
        QTest::addColumn<QStringList>("lastPage");
        QTest::addColumn<QStringList>("pages");
        // Four items are fewer than the page size of 10, so this page already marks the end; a
        // full page followed by an empty one marks it too.
        QTest::newRow("short last page") << range(11, 4) << QStringList{"1", "2"};
        QTest::newRow("empty page after a full one") << QStringList() << QStringList{"1", "2"};
    }

    void noPageIsAskedPastTheEnd() {
        QFETCH(QStringList, lastPage);
        QFETCH(QStringList, pages);
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        m_server->script("fundInfo/fundList", page(lastPage));
        m_screen->myTableView()->footerBeginRefreshing();
        // Waits on deliveries because an empty last page leaves the ids as they were, and a wait
        // on them would end too soon.
        WAIT_COMPARE(m_screen->deliveries, 2);
        // Three pulls past the end must neither start the footer nor send a request, and together
        // they add no second toast.
        for (int drag = 1; drag <= 3; ++drag) {
            m_screen->myTableView()->footerBeginRefreshing();
            QVERIFY(!m_screen->myTableView()->isFooterRefreshing());
        }
        // Gives a wrongly sent request time to reach the server before the requests are counted.
        QVERIFY(settle());
        QCOMPARE(sentPages(), pages);
        QCOMPARE(m_screen->ids(), range(1, 10) + lastPage);
        QCOMPARE(Toast::history(), QStringList{"没有更多数据了"});

        // Refreshed, the list pages on from its first page again.
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        // With an empty last page the ids match even before the refresh, so a third delivery is
        // required too. Settling lets the fresh reply follow the cached copy before more is
        // loaded.
        WAIT_VERIFY(m_screen->deliveries > 2 && m_screen->ids() == range(1, 10) && settle());
        m_screen->loadMore();
        // The counter starts over, so the server has now seen pages 1, 2, 1, 2.
        WAIT_COMPARE(sentPages(), (pages + QStringList{"1", "2"}));
    }

    void emptyRefreshEmptiesTheList_data() {
        QTest::addColumn<bool>("hadItems");
        QTest::newRow("list held items") << true;
        QTest::newRow("list was empty") << false;
    }

    void emptyRefreshEmptiesTheList() {
        QFETCH(bool, hadItems);
        if (hadItems) {
            m_server->script("fundInfo/fundList", page(range(1, 3)));
            m_screen->refresh();
            WAIT_COMPARE(m_screen->ids().size(), 3);
        }
        m_server->script("fundInfo/fundList", page({}));
        // Taken after the optional first load, so it is 1 or 0. The refresh brings the count to 3
        // with a cached copy, or to 1 without.
        const int before = m_screen->deliveries;
        m_screen->refresh();
        // A page asked for before comes back twice: the cached copy, then the fresh reply.
        WAIT_COMPARE(m_screen->deliveries, before + (hadItems ? 2 : 1));
        QVERIFY(m_screen->ids().isEmpty());
        QVERIFY(m_screen->showNoData());
        // The toast is expected only where items were shown before; a list that was empty already
        // gets the no-data view alone.
        QCOMPARE(Toast::history().size(), hadItems ? 1 : 0);
        QCOMPARE(m_screen->myTableView()->visibleCells().size(), 0);
    }

    // A change reloads the pages on show in one request; the list stays at its page, its end where the reply
    // puts it.
    void reloadShownAsksForThePagesOnShowAtOnce_data() {
        QTest::addColumn<int>("nowHeld");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("nextPages");
        // With 10 to a page, 27 items fill two pages and 7 places of a third, so the end is known.
        // 30 fill three pages exactly, so page 4 must still be asked for, and 12 end on page 2.
        QTest::newRow("grown within its last page") << 27 << 3 << QStringList();
        QTest::newRow("grown to full pages") << 30 << 3 << QStringList{"4"};
        QTest::newRow("shrunk") << 12 << 2 << QStringList();
    }

    void reloadShownAsksForThePagesOnShowAtOnce() {
        QFETCH(int, nowHeld);
        QFETCH(int, page);
        QFETCH(QStringList, nextPages);
        // Loads 10, 10 and 5 items, which leaves the screen on page 3 with 25 items and its end
        // reached.
        for (const QStringList &ids : {range(1, 10), range(11, 10), range(21, 5)}) {
            // The fetched number called page hides the helper of that name, so the helper is
            // reached through this.
            m_server->script("fundInfo/fundList", this->page(ids));
            const int before = int(m_screen->ids().size());
            if (before == 0)
                m_screen->refresh();
            else
                m_screen->loadMore();
            WAIT_COMPARE(m_screen->ids().size(), before + ids.size());
        }
        // Drops the three loading requests from the record, so the count below covers the reload
        // alone.
        m_server->clearRequests();
        m_server->script("fundInfo/fundList", this->page(range(1, nowHeld, "n")));
        m_screen->reloadShown();
        WAIT_COMPARE(m_screen->ids(), range(1, nowHeld, "n"));
        const auto sent = m_server->requestsFor("fundInfo/fundList");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().params.value("page"), QString("1"));
        // Three pages of 10 are asked for as one page of 30. That size is for this request only,
        // and the screen's own page size must read 10 afterwards.
        QCOMPARE(sent.first().params.value("pageSize"), QString("30"));
        QCOMPARE(m_screen->currentPage(), page);
        QCOMPARE(m_screen->pageSize(), 10);

        m_server->clearRequests();
        m_server->script("fundInfo/fundList", this->page({}));
        // Shows where the reload put the end: after 30 items the next request is for page 4, while
        // after 27 or 12 nothing is sent.
        m_screen->loadMore();
        QVERIFY(settle());
        QCOMPARE(sentPages(), nextPages);
    }

    void cachedPageIsReplacedByTheFreshOne() {
        m_server->script("fundInfo/fundList", page(range(1, 10, "old")));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->deliveries, 1);
        m_server->script("fundInfo/fundList", page(range(1, 10, "new")));
        m_screen->refresh();
        // One delivery from the first load, then two from the second: the cached old page and the
        // fresh one.
        WAIT_COMPARE(m_screen->deliveries, 3);
        // The fresh page has to take the place of the cached one; appending it would leave twenty
        // ids.
        QCOMPARE(m_screen->ids(), range(1, 10, "new"));
        QVERIFY(m_screen->pageSizeCacheArray().isEmpty());
    }

    void eitherPagedTablePagesTheList_data() {
        QTest::addColumn<bool>("onSecond");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<QStringList>("pages");
        // A pull asks for page 1 again and a load more asks for page 2, whichever table it comes
        // from.
        QTest::newRow("list table, pull") << false << false << QStringList{"1", "1"};
        QTest::newRow("list table, load more") << false << true << QStringList{"1", "2"};
        QTest::newRow("second table, pull") << true << false << QStringList{"1", "1"};
        QTest::newRow("second table, load more") << true << true << QStringList{"1", "2"};
    }

    void eitherPagedTablePagesTheList() {
        QFETCH(bool, onSecond);
        QFETCH(bool, footer);
        QFETCH(QStringList, pages);
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        TableView *table = onSecond ? m_screen->second : m_screen->myTableView();
        if (footer)
            table->footerBeginRefreshing();
        else
            table->headerBeginRefreshing();
        WAIT_COMPARE(sentPages(), pages);
        // The requests are seen before their replies are handled, so the spinners are waited for
        // separately.
        WAIT_VERIFY(!table->isHeaderRefreshing() && !table->isFooterRefreshing());
    }

    void listTableFollowsTheScreenSize() {
        QCOMPARE(m_screen->myTableView()->geometry(), m_screen->rect());
        // Shrinks the screen by different amounts each way, so a table that follows only one side
        // is caught.
        m_screen->resize(m_screen->width() - 40, m_screen->height() - 60);
        QCOMPARE(m_screen->myTableView()->geometry(), m_screen->rect());
    }

    void failedLoadMoreKeepsTheListAndStopsTheFooter() {
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        // The failure stands in the reply's own code rather than in an HTTP error, and its message
        // is what the toast must show.
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"500","message":"服务繁忙"})"));
        m_screen->myTableView()->footerBeginRefreshing();
        WAIT_VERIFY(!m_screen->myTableView()->isFooterRefreshing());
        QCOMPARE(m_screen->ids(), range(1, 10));
        QCOMPARE(Toast::history(), QStringList{"服务繁忙"});
    }

    // A further page whose request the session's end cut off stops the table's spinner and the screen's, as its
    // reply would.
    void aPageCutOffAtTheSessionsEndStopsTheSpinners() {
        m_server->script("fundInfo/fundList", page(range(1, 10)));
        m_screen->refresh();
        WAIT_COMPARE(m_screen->ids().size(), 10);
        DevServer::Reply late = page(range(11, 10));
        // The delay keeps the request open long enough for the session to end while it is still
        // unanswered.
        late.delayMs = 300;
        m_server->script("fundInfo/fundList", late);
        TableView *table = m_screen->myTableView();
        table->footerBeginRefreshing();
        // Waits until the server has received the second request, so the spinners are checked, and
        // the session ended, with it under way.
        WAIT_COMPARE(sentPages().size(), 2);
        QVERIFY(table->isFooterRefreshing() && m_screen->HUD()->isShowing());
        DataCenter::datacenter()->endGeneration();
        // No wait here: the spinners must have stopped by the time endGeneration() returns.
        QVERIFY(!table->isFooterRefreshing());
        QVERIFY(!m_screen->HUD()->isShowing());
        // Lets the delayed reply run its course, to show that page 2 is not added to the list
        // after the cut.
        QVERIFY(settle());
        QCOMPARE(m_screen->ids(), range(1, 10));
    }

    // A screen that shows what it loaded keeps it through a refresh that fails, and a toast says so; only a screen
    // with nothing to show yet says it on the error view.
    void aFailedRefreshKeepsWhatIsShown_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("serverGone");
        // Three kinds of screen with two kinds of failure give six rows.
        for (const char *screen : {"list", "list naming its request each page", "plain screen"}) {
            QTest::addRow("%s, server error", screen) << QString(screen) << false;
            QTest::addRow("%s, no server", screen) << QString(screen) << true;
        }
    }

    void aFailedRefreshKeepsWhatIsShown() {
        QFETCH(QString, screen);
        QFETCH(bool, serverGone);
        // Null for both list screens, so the pointer also tells the helpers below which kind of
        // screen is being tested.
        auto *plain = screen == "plain screen" ? new PlainScreen : nullptr;
        if (plain)
            m_screen->navigationController()->pushViewController(plain, false);
        else if (screen == "list")
            m_screen->setListRequests({FundApi::FundListPath});
        else
            m_screen->namesItsListEachPage = true;
        const auto shown = [&] { return plain ? plain->ids : m_screen->ids(); };
        FullScreenViewController *shownScreen = plain ? static_cast<FullScreenViewController *>(plain) : m_screen;
        // Clears the toasts first, so what is found afterwards belongs to this failure, then
        // starts a load the way the screen itself would.
        const auto fail = [&] {
            Toast::clearHistory();
            if (serverGone)
                m_proxy->drop("fundInfo/fundList", DroppingProxy::Moment::AfterHead);
            else
                m_server->script("fundInfo/fundList", DevServer::Reply::httpError(500));
            if (plain)
                plain->load();
            else
                m_screen->myTableView()->headerBeginRefreshing();
        };
        // Undoes both kinds of failure, whichever was used, so the next load gets a full page.
        const auto answerAgain = [&] {
            m_proxy->restoreAll();
            m_server->clearScripts();
            m_server->script("fundInfo/fundList", page(range(1, 10)));
        };

        // First failure, with nothing loaded yet: the error view must carry the message, and no
        // toast may repeat it.
        fail();
        WAIT_VERIFY(shownScreen->networkErrorView() && shownScreen->networkErrorView()->isVisible());
        QCOMPARE(shownScreen->networkErrorView()->message(), FullScreenViewController::OfflineMessage);
        QVERIFY(Toast::history().isEmpty());
        answerAgain();
        // A tap on the error view has to send the request again by itself; the test starts no load
        // here.
        QTest::mouseClick(shownScreen->networkErrorView(), Qt::LeftButton);
        WAIT_COMPARE(shown(), range(1, 10));
        QVERIFY(!shownScreen->networkErrorView()->isVisible());

        // Second failure, now with ten items on show: the message moves to the toast and the items
        // stay. The error view exists from the first round, so it is only checked for being
        // hidden.
        fail();
        WAIT_COMPARE(Toast::history(), QStringList{FullScreenViewController::OfflineMessage});
        QVERIFY(!shownScreen->networkErrorView()->isVisible());
        QCOMPARE(shown(), range(1, 10));
        // The plain screen has no table, so header and cells are checked for the list screens
        // alone.
        if (!plain) {
            QVERIFY(!m_screen->myTableView()->isHeaderRefreshing());
            QCOMPARE(m_screen->myTableView()->visibleCells().size(), 10);
        }
        answerAgain();
    }

private:
    std::unique_ptr<TestServer> m_server;
    // Closes the connection of a request, as a server that has stopped gives no answer.
    std::unique_ptr<DroppingProxy> m_proxy;
    std::unique_ptr<Window> m_window;
    // Points into the current window's tree and is replaced by init(); it is not valid once
    // cleanup() has dropped the window.
    ListScreen *m_screen = nullptr;
};

ORBELUNE_TEST_MAIN(tst_Paged)
#include "tst_paged.moc"
