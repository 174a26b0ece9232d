/*
 * Exercises the message centre, a tab strip over one list page per kind of message, from type
 * labels and row heights to paging and late replies. The class shares one fixture whose traffic
 * runs through a proxy, so a test can hold back one answer while later ones pass. Screen tests
 * push a new centre, whose first page asks for type 0 at once; the others ask when a tab or swipe
 * shows them. Tests on the order of replies script an answer, wait until the server has the
 * request, and only then change the script, or the wrong request would get it.
 */
#include "CommunityTesting.h"

#include "community/feeds/FeedTextLabel.h"
#include "community/messages/NotifcationCell.h"
#include "community/messages/NotifcationCenterViewController.h"
#include "community/messages/NotifcationViewController.h"
#include "core/net/NetTask.h"
#include "core/widgets/Ribbonel.h"
#include "platform/NotificationCenter.h"
#include "platform/PageViewController.h"
#include "platform/PagingScrollView.h"
#include "tests/support/Settle.h"

#include <QLabel>

namespace {

// Time and read status are fixed, because the tests tell scripted messages apart by content and
// type alone.
QJsonObject message(const QString &content, const QString &type) {
    return {{"content", content}, {"create_time", "2026-12-12 09:00"}, {"type", type}, {"read_status", "0"}};
}

} // namespace

class tst_Messages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<CommunityScreenFixture>();
        // Done once, before any screen has sent a request: the slow-reply test can hold an answer
        // only if the traffic passes the proxy.
        m_fixture->passThroughProxy();
    }
    void init() {
        m_fixture->reset();
        m_fixture->signIn();
    }
    void cleanup() { m_fixture->close(); }

    // Types 1 to 5 have a label. Anything else gives an empty string, including 0, which the first
    // page sends to ask for every type.
    void typeLabels_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << "1"
                           << "盈利";
        QTest::newRow("2") << "2"
                           << "交易";
        QTest::newRow("3") << "3"
                           << "止损止盈";
        QTest::newRow("4") << "4"
                           << "调仓通知";
        QTest::newRow("5") << "5"
                           << "系统通知";
        QTest::newRow("0") << "0" << QString();
        QTest::newRow("7") << "7" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void typeLabels() {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        QCOMPARE(NotifcationCell::typeName(type), shown);
    }

    void rowHeightsFollowTheShownText() {
        QCOMPARE(NotifcationCell::cellHeight("一行消息", 375), 82.0f);
        // Ten characters twelve times over, 120 in all, which cannot fit on one line at a width of
        // 375.
        const QString longText = QString("您的组合已完成调仓，").repeated(12);
        const float tall = NotifcationCell::cellHeight(longText, 375);
        QVERIFY(tall > 82.0f);
        NotifcationCell cell;
        cell.resize(375, int(tall));
        cell.fill(MessageModel{longText, "2026-12-12 09:00", "4", "0"});
        cell.show();
        // The label the row gives the text holds all of it.
        QVERIFY(cell.MessageLabel()->height() >= int(tall) - 61);
    }

    void openingShowsAllAndPagesByTen() {
        auto *centre = new NotifcationCenterViewController;
        m_fixture->push(centre);
        NotifcationViewController *all = centre->totalNotif();
        WAIT_COMPARE(all->messageCount(), 10);
        QCOMPARE(centre->pageControl()->sectionTitles(), QStringList({"全部", "盈利", "交易", "止损", "系统"}));
        QCOMPARE(centre->pageControl()->selectedSegmentIndex(), 0);
        // One request in all, so the pages behind the other four tabs have not asked for anything
        // before being shown.
        QCOMPARE(m_fixture->requests("message/list").size(), 1);
        const DevServer::Request first = m_fixture->requests("message/list").first();
        QCOMPARE(first.params.value("type"), QString("0"));
        QCOMPARE(first.params.value("page"), QString("1"));
        QCOMPARE(first.params.value("pageSize"), QString("10"));
        QCOMPARE(first.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        renderToPng(m_fixture->window.get(), "message_centre");

        // Each call waits for the one before to land, giving 10, 20, then 23 messages. Page 3
        // brought only three, so the next call reports the end and the last request stays at page
        // 3.
        all->loadTaskListRefresh();
        WAIT_COMPARE(all->messageCount(), 20);
        all->loadTaskListRefresh();
        WAIT_COMPARE(all->messageCount(), 23);
        all->loadTaskListRefresh();
        WAIT_VERIFY(Toast::history().contains(PagedTableViewController::NoMoreData));
        QCOMPARE(m_fixture->requests("message/list").last().params.value("page"), QString("3"));
        QCOMPARE(all->messageCount(), 23);
        // The first tab mixes types; type 4 has a label but no tab of its own, so its messages are
        // looked for here.
        QCOMPARE(all->message(3).type, QString("4"));
    }

    void tabsAndSwipesLoadTheirOwnType() {
        auto *centre = new NotifcationCenterViewController;
        m_fixture->push(centre);
        WAIT_COMPARE(centre->totalNotif()->messageCount(), 10);
        // Tab index and type part ways here: index 4, the last tab, asks for type 5.
        centre->pageControl()->setSelectedSegmentIndex(4, false, true);
        WAIT_VERIFY(centre->sysNotify()->messageCount() > 0);
        QCOMPARE(m_fixture->requests("message/list").last().params.value("type"), QString("5"));
        QCOMPARE(centre->pageViewController()->viewControllers().value(0), centre->sysNotify());
        // No page after the last one.
        QVERIFY(!centre->viewControllerAfter(centre->pageViewController(), centre->sysNotify()));
        QVERIFY(!centre->viewControllerBefore(centre->pageViewController(), centre->totalNotif()));

        centre->pageControl()->setSelectedSegmentIndex(0, false, true);
        // The first page's new request must be recorded before the records are cleared; if it came
        // in afterwards, the swipe would seem to have sent two.
        WAIT_COMPARE(m_fixture->requests("message/list").last().params.value("type"), QString("0"));
        m_fixture->server->clearRequests();
        centre->pageViewController()->scrollView()->swipe(1);
        // The tab strip must follow a swipe as well as lead the pages, and the swipe must load its
        // page just once.
        WAIT_COMPARE(centre->pageControl()->selectedSegmentIndex(), 1);
        WAIT_COMPARE(m_fixture->requests("message/list").size(), 1);
        QCOMPARE(m_fixture->requests("message/list").first().params.value("type"), QString("1"));
        WAIT_VERIFY(centre->profitNotif()->messageCount() > 0);
        // The wait above makes sure there is at least one message, or this loop would pass without
        // checking anything.
        for (int i = 0; i < centre->profitNotif()->messageCount(); ++i)
            QCOMPARE(centre->profitNotif()->message(i).type, QString("1"));
        renderToPng(m_fixture->window.get(), "message_profit");
    }

    void aSlowReplyWaitsOnlyOnThePageThatAsked() {
        // "全部" asks first and is answered late, after "盈利" is shown, which asks next and is answered at once: the
        // first answer waits in the proxy.
        m_fixture->server->script(
            "message/list",
            DevServer::Reply::json(
                QJsonDocument(QJsonObject{{"code", "100"},
                                          {"data", QJsonObject{{"result", QJsonArray{message("迟到的消息", "5")}}}}})
                    .toJson()));
        // Set before the push, since the centre's first page asks as soon as it is shown. Only
        // that one answer is held, so the next page's passes.
        m_fixture->proxy->holdNext("message/list");
        auto *centre = new NotifcationCenterViewController;
        bool kept = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(
            &listener, "NotifcationViewController", [&kept, centre](const Notification &notification) {
                const auto *task = qobject_cast<const NetTask *>(notification.object);
                // Stays true once set, so later notifications cannot undo it. The task's parent
                // tells which page asked, as all pages post under the same name.
                kept = kept || (task && task->parent() == centre->totalNotif() && task->isSuccess());
            });
        m_fixture->push(centre);
        // The server has counted the request, so its answer is already made from the script and
        // clearing the script affects only later ones.
        WAIT_COMPARE(m_fixture->requests("message/list").size(), 1);
        m_fixture->server->clearScripts();
        centre->pageControl()->setSelectedSegmentIndex(1, false, true);
        WAIT_VERIFY(centre->profitNotif()->messageCount() > 0);
        m_fixture->proxy->release();
        // The late reply waits on "全部", off screen, and is not "盈利"'s.
        WAIT_VERIFY(kept);
        // The reply has arrived and succeeded, yet the page off screen has not filled its list
        // from it.
        QCOMPARE(centre->totalNotif()->messageCount(), 0);
        for (int i = 0; i < centre->profitNotif()->messageCount(); ++i)
            QCOMPARE(centre->profitNotif()->message(i).type, QString("1"));
        // Shown again, "全部" asks anew, and the kept reply, older than that, never replaces the new list.
        centre->pageControl()->setSelectedSegmentIndex(0, false, true);
        // The late reply holds a single message, so more than one can only come from the new
        // request.
        WAIT_VERIFY(centre->totalNotif()->messageCount() > 1);
        for (int i = 0; i < centre->totalNotif()->messageCount(); ++i)
            QVERIFY(centre->totalNotif()->message(i).content != QString("迟到的消息"));
    }

    void anOlderReplyNeverReplacesANewerList() {
        auto *centre = new NotifcationCenterViewController;
        m_fixture->push(centre);
        NotifcationViewController *all = centre->totalNotif();
        WAIT_COMPARE(all->messageCount(), 10);
        const auto page = [](const QString &content, int delay) {
            return DevServer::Reply::delayed(
                delay, QJsonDocument(QJsonObject{{"code", "100"},
                                                 {"data", QJsonObject{{"result", QJsonArray{message(content, "5")}}}}})
                           .toJson());
        };
        // The first reload is answered before the second, but after the second was sent.
        m_fixture->server->script("message/list", page("旧的一页", 300));
        all->reload();
        // The opening request is the first and this reload the second. Replacing the script before
        // it reached the server would give both reloads the new page.
        WAIT_COMPARE(m_fixture->requests("message/list").size(), 2);
        m_fixture->server->script("message/list", page("新的一页", 700));
        all->reload();
        // Either reply would bring the count to one, so the content has to be waited for as well.
        WAIT_COMPARE(all->messageCount(), 1);
        WAIT_COMPARE(all->message(0).content, QString("新的一页"));
        // Looks again once things have settled, to catch an older reply that changes the list
        // after the newer one.
        QVERIFY(settle());
        QCOMPARE(all->messageCount(), 1);
        QCOMPARE(all->message(0).content, QString("新的一页"));
    }

    // Two ways to have nothing: the result key is missing, or it holds an empty list. Both must
    // show the no-data view.
    void pageWithoutMessagesShowsNoDataUntilMessagesCome_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no result") << QByteArray(R"({"code":"100","data":{}})");
        QTest::newRow("an empty kind") << QByteArray(R"({"code":"100","data":{"result":[]}})");
    }

    void pageWithoutMessagesShowsNoDataUntilMessagesCome() {
        QFETCH(QByteArray, reply);
        m_fixture->server->script("message/list", DevServer::Reply::json(reply));
        auto *centre = new NotifcationCenterViewController;
        m_fixture->push(centre);
        NotifcationViewController *all = centre->totalNotif();
        WAIT_VERIFY(all->nodataView()->isVisible());
        m_fixture->server->clearScripts();
        // Refreshes the same page instead of pushing a new centre, so the no-data view already on
        // screen has to go away again.
        all->readTaskListRefresh();
        WAIT_COMPARE(all->messageCount(), 10);
        QVERIFY(!all->nodataView()->isVisible());
    }

private:
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
