/*
 * Runs the community user page as a real screen on a navigation stack and checks its models,
 * cells, prompts and recorded requests. Replies come from a development server, either out of its
 * simulated world or from a script set for one path. One fixture is shared by the tests: it is
 * reset and signed in before each and closed after each. A test first scripts the replies it wants
 * changed, then opens the page, because opening already sends the requests, and waits for the data
 * before it looks at cells. Prompts, toasts and the signed-in user are global state, so they are
 * put back between tests.
 */
#include "CommunityTesting.h"

#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/AttQuestionModel.h"
#include "community/models/FundIntelegent.h"
#include "community/relations/RelationCode.h"
#include "community/userpage/AttentionHolderTableViewCell_x.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "community/userpage/AttentionUserTableViewCell1_2.h"
#include "community/userpage/AttentionUserViewController.h"
#include "community/userpage/QuestionsTableViewCell.h"
#include "core/screens/MoneyGate.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Ribbonel.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "tests/support/WorldSession.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace {

// Builds the value a page is opened for or retargeted to. Only the id and the optional nickname
// are filled; the other fields keep their FundIntelegent defaults.
QVariant intelegent(const QString &userId, const QString &nickname = QString()) {
    FundIntelegent user;
    user.user_id = userId;
    user.nickname = nickname;
    return QVariant::fromValue(user);
}

// The signed-in account's id. It has to agree with what signIn() sets up, since request parameters
// are compared with it and opening this id must give the viewer's own page.
const QString Viewer = QStringLiteral("20001");

} // namespace

// Qt Test runs these private slots in declaration order, with init() before and cleanup() after
// each test function and each data row. A slot ending in _data supplies the rows for the function
// of the same name.
class tst_UserPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<CommunityScreenFixture>();
        m_fixture->passThroughProxy();
    }
    // Signing in comes after the reset, so every test starts from the same signed-in viewer
    // whatever the test before it did, signing out included.
    void init() {
        m_fixture->reset();
        // The community's own praise paths check the development account's pair.
        m_fixture->server->clearScripts();
        m_fixture->signIn();
        // User is one shared instance, and the follow-buy test writes both fields. Clearing them
        // after signIn() keeps those values from reaching a later test.
        User::shareInstance()->id_card = QString();
        User::shareInstance()->risk_level = QString();
    }
    // Alerts and toasts are kept in static lists. One left over would upset the next test that
    // expects exactly one visible alert or looks for a text in the toast history.
    void cleanup() {
        resetPromptsAndToasts();
        m_fixture->close();
    }

    // Opens the page with the holdings preselected and follows the data from the requests through
    // the chart and the rows to the screens that those rows open.
    void openingOnHoldingsLoadsEverySegment() {
        AttentionUserViewController *page =
            open("30001", {{"segSelectIndex", "holdShare"}, {"ori", "home"}}, QStringLiteral("青屿慢投"));
        // The counts are exact: opening straight on the holdings asks for the portfolio twice, and
        // for the feed and question lists once each.
        WAIT_COMPARE(m_fixture->requests("account/GetUserHoldFund").size(), 2);
        WAIT_VERIFY(!page->holdings().funds().isEmpty());
        WAIT_COMPARE(page->account().nickname, QString("青屿慢投"));
        QCOMPARE(page->segmentIndex(), UserPageSegment::Portfolio);
        QCOMPARE(m_fixture->requests("feed/getFeedByUserId").size(), 1);
        QCOMPARE(m_fixture->requests("userqa/getlist").size(), 1);
        QCOMPARE(CommunityScreenFixture::eventIds().count("groupDetail"), 1);
        // Each request names the page's user and the viewer under the keys the server reads for it.
        const QString auth = User::shareInstance()->userAuthStr;
        // The same key means different people by path. For the portfolio and the question list
        // userId is the page's user; for the feed it is the viewer, and tuserId names the page's
        // user.
        const QList<std::pair<QString, QMap<QString, QString>>> named{
            {"account/GetUserHoldFund", {{"userId", "30001"}, {"myUserId", Viewer}, {"userAuthStr", auth}}},
            {"feed/getFeedByUserId", {{"userId", Viewer}, {"userAuthStr", auth}, {"tuserId", "30001"}}},
            {"userqa/getlist", {{"userId", "30001"}, {"curUserId", Viewer}, {"page", "1"}, {"pageSize", "10"}}}};
        for (const auto &[path, params] : named)
            QVERIFY2(wasSent(m_fixture->requests(path), params), qPrintable(path));
        QVERIFY(!m_fixture->requests("userqa/getlist").first().params.contains("userAuthStr"));
        QCOMPARE(m_fixture->requests("account/OtherUserInfo").first().params.value("destId"), QString("30001"));

        // The world's portfolio: each legend is where its line ends, on the world's yesterday.
        UserHoldings &holdings = page->holdings();
        const QStringList own = holdings.arrayForTrendChartViewAtIndex(nullptr, 0);
        const QStringList index = holdings.arrayForTrendChartViewAtIndex(nullptr, 1);
        QVERIFY(own.size() > 20);
        QCOMPARE(index.size(), own.size());
        // The legend is formatted with %f and so has six decimals: a last point of "1.25" is
        // expected as "1.250000".
        QCOMPARE(holdings.titleValueForTrendChartViewAtIndex(nullptr, 0),
                 QString::asprintf("%f", own.last().toDouble()));
        QCOMPARE(holdings.titleValueForTrendChartViewAtIndex(nullptr, 1),
                 QString::asprintf("%f", index.last().toDouble()));
        // The day is taken from the world's clock, not the machine's, so the label check does not
        // depend on when the test runs.
        const QDate yesterday = TradingCalendar::dayOf(m_fixture->server->world().now()).addDays(-1);
        QCOMPARE(holdings.subScriptForTrendChartViewAtIndex(nullptr, int(own.size()) - 1), yesterday.toString("MM-dd"));
        QVERIFY(page->followView()->isVisible());
        // Section 3 holds the funds. The row numbers used further down rely on these four entries:
        // row 2 has a fund page and row 3 has none.
        QCOMPARE(page->myTableView()->numberOfRowsInSection(3), 4);
        renderToPng(m_fixture->window.get(), "userpage_holdings");
        QCOMPARE(widgetsAddedByReloads(page), 0);

        page->myTableView()->scrollToRow({3, 0}, false);
        // Checked again after scrolling, because the fund rows now in view may not have had cells
        // during the first check.
        QCOMPARE(widgetsAddedByReloads(page), 0);
        auto *fund = qobject_cast<AttentionHolderTableViewCell_x *>(page->myTableView()->cellForRow({3, 0}));
        QVERIFY(fund);
        // The expected rate is asked from the server instead of being written here, so it follows
        // the world's data. The reply has no percent sign and the cell adds it: "25.5" is shown as
        // "25.5%".
        const QJsonValue held =
            WorldSession::resultOf(*m_fixture->server, "GET", "account/GetUserHoldFund", {{"userId", "30001"}});
        QCOMPARE(fund->holdRationLB()->text(), held["fund_list"][0]["hold_rate"].toString() + u'%');
        // An entry without a fund page opens nothing; a fund opens its page with its kind.
        page->didSelectRow(page->myTableView(), {3, 3});
        QCOMPARE(m_fixture->top(), page);
        page->didSelectRow(page->myTableView(), {3, 2});
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
        // value<T>() gives a default-constructed info when the key is absent or holds another
        // type, so a missing hand-over shows up in the kind compared below, not as a crash.
        const auto info = qobject_cast<FullScreenViewController *>(m_fixture->top())
                              ->passDic()
                              .value("FundInfo")
                              .value<DepositionPlan_FundInfo>();
        QCOMPARE(info.fund_money_type, QString("1"));
        // Popped without animation so that the page is on top again at once for the next steps.
        m_fixture->nav->popViewController(false);

        // The latest position change is the newest of the list the row opens, and no earlier than the portfolio.
        page->myTableView()->scrollToRow({2, 0}, false);
        auto *changes = qobject_cast<AttentionUserTableViewCell1_2 *>(page->myTableView()->cellForRow({2, 0}));
        QVERIFY(changes);
        const QJsonValue listed = WorldSession::resultOf(*m_fixture->server, "GET", "simulation/recordListHer",
                                                         {{"tuserId", "30001"}, {"page", "1"}, {"pageSize", "10"}});
        const QString newest = listed["data_list"][0]["create_date"].toString();
        QCOMPARE(seenText(changes->recordTimeLabel()->text()),
                 "最新调仓时间：" + Utils::formatTimeInterval(newest.toDouble(), "yyyy.MM.dd"));
        // Both times are digit strings and are compared as numbers; as text, "999" would count as
        // later than "1000".
        QVERIFY(newest.toLongLong() >= held["first_time"].toString().toLongLong());
        // The row has two forms: the time of the latest change with the count hidden, as here, or
        // a notice of changes with the count shown, as in the next test.
        QVERIFY(changes->recordCountLabel()->isHidden());
        renderToPng(m_fixture->window.get(), "userpage_holdings_changes");
        page->didSelectRow(page->myTableView(), {2, 0});
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("HoldShareModifyViewController"));
        QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->passDic().value("tuserId"),
                 QVariant("30001"));
        QCOMPARE(CommunityScreenFixture::eventIds().count("clickAlterHouldShareInAtten"), 1);
    }

    // Unread position changes show with the nickname until the list of changes was opened.
    void unreadChangesShowUntilTheListIsOpened() {
        // first_time has to be filled even though this test is about unread: with an empty one the
        // holdings sections have no rows, and there would be no cell to look at.
        m_fixture->server->script("account/GetUserHoldFund",
                                  DevServer::Reply::success(QJsonObject{{"first_time", "1735660800"},
                                                                        {"last_time", "1765400000"},
                                                                        {"unread", "12"},
                                                                        {"fund_list", QJsonArray()}}));
        AttentionUserViewController *page =
            open("30001", {{"segSelectIndex", "holdShare"}}, QStringLiteral("青屿慢投"));
        WAIT_COMPARE(page->holdings().info().unread, QString("12"));
        WAIT_COMPARE(page->account().nickname, QString("青屿慢投"));
        // The notice joins the count from the portfolio reply with the nickname from the profile.
        // Those replies may come in either order, so the table is reloaded once both are in.
        page->myTableView()->reloadData();
        page->myTableView()->scrollToRow({2, 0}, false);
        auto *changes = qobject_cast<AttentionUserTableViewCell1_2 *>(page->myTableView()->cellForRow({2, 0}));
        QVERIFY(changes);
        QCOMPARE(seenText(changes->recordTimeLabel()->text()), QString("青屿慢投的组合持仓有变化"));
        QCOMPARE(changes->recordCountLabel()->text(), QString("12"));
        renderToPng(m_fixture->window.get(), "userpage_unread_changes");
        page->didSelectRow(page->myTableView(), {2, 0});
        // Compared without waiting: the page itself sets the count to zero when the row is
        // pressed, before any new reply could do so.
        QCOMPARE(page->holdings().info().unread, QString("0"));
    }

    // Lines of unequal lengths in a reply: both take the shorter, the labels from its first and last day.
    void linesOfUnequalLengthsTakeTheShorter() {
        QJsonArray index;
        QJsonArray own;
        // The index gets 30 points, 11-01 to 11-30, and the portfolio 28, ending on 11-28. The day
        // is padded to two digits, so day 0 gives "11-01".
        for (int day = 0; day < 30; ++day) {
            const QString date = QStringLiteral("11-%1").arg(day + 1, 2, 10, QLatin1Char('0'));
            index.append(QJsonObject{{"Date", date}, {"hspoint", "1.00"}});
            if (day < 28)
                own.append(QJsonObject{{"Date", date}, {"point", "2.00"}});
        }
        m_fixture->server->script("account/GetUserHoldFund",
                                  DevServer::Reply::success(QJsonObject{{"first_time", "1735660800"},
                                                                        {"hs300", index},
                                                                        {"profit_rise_rate", own},
                                                                        {"fund_list", QJsonArray()}}));
        AttentionUserViewController *page = open("30001", {{"segSelectIndex", "holdShare"}});
        WAIT_COMPARE(page->holdings().arrayForTrendChartViewAtIndex(nullptr, 0).size(), 28);
        QCOMPARE(page->holdings().arrayForTrendChartViewAtIndex(nullptr, 1).size(), 28);
        QCOMPARE(page->holdings().subScriptForTrendChartViewAtIndex(nullptr, 0), QString("11-01"));
        // Point 27 is the last of the 28 kept. A label taken from the end of the longer line would
        // read 11-30 here.
        QCOMPARE(page->holdings().subScriptForTrendChartViewAtIndex(nullptr, 27), QString("11-28"));
    }

    // Rows and bar depend on different parts of the reply. An empty first_time leaves sections 1
    // to 3 without rows although funds are listed, while the follow bar shows because the fund
    // list is not empty. The three equal entries also show that duplicates are kept.
    void portfolioWithoutStartShowsNoRowsYetTheBarFollowsTheFunds() {
        const QJsonObject fund{{"fund_name", "青屿稳健"}, {"fund_code", "000002"}, {"fund_money_type", "0"}};
        m_fixture->server->script(
            "account/GetUserHoldFund",
            DevServer::Reply::success(QJsonObject{{"first_time", ""}, {"fund_list", QJsonArray{fund, fund, fund}}}));
        AttentionUserViewController *page = open("30004", {{"segSelectIndex", "holdShare"}});
        WAIT_COMPARE(page->holdings().funds().size(), 3);
        for (int section = 1; section < 4; ++section)
            QCOMPARE(page->myTableView()->numberOfRowsInSection(section), 0);
        QVERIFY(page->followView()->isVisible());
        // With no rows to show, the notice that nothing was traded is placed in the footer of
        // section 1.
        auto *footer = page->viewForFooter(page->myTableView(), 1);
        QVERIFY(footer);
        QCOMPARE(footer->findChild<QLabel *>()->text(), QString("未做任何交易"));
        QCOMPARE(widgetsAddedByReloads(page), 0);
        // Another segment hides the bar.
        page->selectSegment(UserPageSegment::Feeds);
        QVERIFY(!page->followView()->isVisible());
    }

    // The viewer's own page: new questions are badged, the follow button is hidden, and question
    // rows carry their delete and comment buttons.
    void ownPageBadgesNewQuestionsAndDeletesOne() {
        AttentionUserViewController *page = open(Viewer);
        WAIT_VERIFY(!page->segment(UserPageSegment::Questions).items.isEmpty());
        WAIT_COMPARE(page->account().questionCnt, QString("2"));
        // The badge needs the profile's question count, so the table is reloaded after that count
        // has arrived.
        page->myTableView()->reloadData();
        QVERIFY(page->ribbonel());
        // Badge 2 belongs to the questions segment and carries the profile's questionCnt.
        // Selecting the segment turns it to "0" at once, as checked below without a wait.
        QCOMPARE(page->ribbonel()->sectionBadges().value(2), QString("2"));
        QVERIFY(!page->rightActionBtn()->isVisible());
        renderToPng(m_fixture->window.get(), "userpage_own");

        page->selectSegment(UserPageSegment::Questions);
        QCOMPARE(page->ribbonel()->sectionBadges().value(2), QString("0"));
        auto *row = qobject_cast<QuestionsTableViewCell *>(page->myTableView()->cellForRow({1, 0}));
        QVERIFY(row);
        QVERIFY(row->deleteButton()->isVisible() && row->commentButton()->isVisible());
        renderToPng(m_fixture->window.get(), "userpage_questions");

        // The id is noted before the deletion, because afterwards it can only be recognised by its
        // absence from the top of the list.
        const QString qid = page->segment(UserPageSegment::Questions).items.first().value<AttQuestionModel>().qid;
        // Deleting asks first: the click raises a prompt, and its button 1 confirms and leads to
        // the request.
        row->deleteButton()->click();
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->message(), QString("确定删除问题？"));
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        WAIT_COMPARE(m_fixture->requests("userqa/del").size(), 1);
        QCOMPARE(m_fixture->requests("userqa/del").first().method, QString("POST"));
        QCOMPARE(m_fixture->requests("userqa/del").first().params.value("qid"), qid);
        // The condition is polled while the list may be reloading, so the emptiness check has to
        // come first: calling first() on an empty list is not allowed.
        WAIT_VERIFY(!page->segment(UserPageSegment::Questions).items.isEmpty() &&
                    page->segment(UserPageSegment::Questions).items.first().value<AttQuestionModel>().qid != qid);
    }

    void anotherUsersPageShowsNoBadgeAndNoQuestionButtons() {
        // The count of 3 is scripted so that the empty badges below come from whose page this is,
        // and not from a lack of questions.
        m_fixture->server->script("account/OtherUserInfo", DevServer::Reply::success(QJsonObject{
                                                               {"nickname", "青屿慢投"}, {"questionCnt", "3"}}));
        AttentionUserViewController *page = open("30001");
        WAIT_VERIFY(!page->segment(UserPageSegment::Questions).items.isEmpty());
        WAIT_COMPARE(page->account().nickname, QString("青屿慢投"));
        page->myTableView()->reloadData();
        QCOMPARE(page->ribbonel()->sectionBadges(), QStringList(4, QString()));
        // The scripted profile has no person_sign, so this is the text the page puts in its place.
        QCOMPARE(page->account().person_sign, QString("投资的第一原则：不要赔钱！"));
        page->selectSegment(UserPageSegment::Questions);
        // The answered question is the older one.
        auto *row = qobject_cast<QuestionsTableViewCell *>(page->myTableView()->cellForRow({1, 1}));
        QVERIFY(row);
        QVERIFY(row->deleteButton()->isHidden() && row->commentButton()->isHidden());
        QVERIFY(row->answerView()->isVisible());
        QCOMPARE(row->answerLabel()->links().size(), 1);
    }

    // Codes 0 and 1 share the follow image. Code 5 has no image, and it has to give empty strings
    // instead of the wording of another relation.
    void followButtonImage_data() {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("said");
        QTest::newRow("0") << "0"
                           << "别人看他主页+关注"
                           << "关注";
        QTest::newRow("1") << "1"
                           << "别人看他主页+关注"
                           << "关注";
        QTest::newRow("2") << "2"
                           << "别人看他主页-已关注"
                           << "已关注";
        QTest::newRow("3") << "3"
                           << "别人看他主页-互相关注"
                           << "互相关注";
        QTest::newRow("5") << "5"
                           << ""
                           << "";
    }

    // Two steps in a row: the relation code gives the image name, and the image name gives the
    // spoken words. Renaming an image therefore also affects what is spoken.
    void followButtonImage() {
        QFETCH(QString, relation);
        QFETCH(QString, image);
        QFETCH(QString, said);
        QCOMPARE(AttentionUserTableViewCell::matchRightTitleInt(relation), image);
        QCOMPARE(RelationCode::spokenName(image), said);
    }

    void followIsAPostAndTheRelationComesBackFromTheProfile() {
        // Done before the page opens, so that the follow sent later makes the pair mutual.
        DevPeople::follow(m_fixture->server->world(), "30009", Viewer, true);
        AttentionUserViewController *page = open("30009");
        WAIT_COMPARE(page->account().is_follow, QString("0"));
        page->rightActionBtn()->click();
        // No event loop runs between the two presses, so the second comes while the first is still
        // unanswered. The single request counted below shows that it is dropped.
        page->rightActionBtn()->click();
        // 30009 follows the viewer already: following back makes the pair mutual.
        WAIT_COMPARE(page->account().is_follow, QString("3"));
        QCOMPARE(m_fixture->requests("relate/follow").size(), 1);
        const DevServer::Request follow = m_fixture->requests("relate/follow").first();
        QCOMPARE(follow.method, QString("POST"));
        QCOMPARE(follow.params.value("fuserId"), QString("30009"));
        QCOMPARE(follow.params.value("userId"), Viewer);
        // From relation 3 the same action unfollows. The relation returns to 0 although 30009
        // still follows the viewer, the same code the page showed at the start.
        page->attentionAction();
        WAIT_COMPARE(page->account().is_follow, QString("0"));
        QCOMPARE(m_fixture->requests("relate/unfollow").size(), 1);

        // Signed out, the action brings up the join panel and sends nothing: the follow count
        // stays at the one request from before.
        CommunityScreenFixture::signOut();
        page->attentionAction();
        QVERIFY(m_fixture->joinPanelShown());
        QCOMPARE(m_fixture->requests("relate/follow").size(), 1);
    }

    // A press on the profile's 关注, by a tap or a key, leaves the focus on it through the reload that gives it its
    // new words, not on the row around it.
    void theFocusStaysOnThePressedFollowButton_data() {
        QTest::addColumn<bool>("tapped");
        QTest::newRow("a tap") << true;
        QTest::newRow("Space") << false;
    }

    void theFocusStaysOnThePressedFollowButton() {
        QFETCH(bool, tapped);
        // QApplication::focusWidget() is null while no window of the application is active, so
        // without this the focus could not be checked at all.
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
        AttentionUserViewController *page = open("30009");
        WAIT_COMPARE(page->account().is_follow, QString("0"));
        // Lets the reloads caused by opening finish, so that the button found next belongs to the
        // row that stays on screen.
        QVERIFY(settle());
        Button *follow = page->findChild<AttentionUserTableViewCell *>()->attenBtn();
        if (tapped) {
            QTest::mouseClick(follow, Qt::LeftButton);
        } else {
            // A key press needs a focused button, so focus is given first, as Tab would give it.
            // The tap case leaves the focus to the press itself.
            follow->setFocus(Qt::TabFocusReason);
            QTest::keyClick(follow, Qt::Key_Space);
        }
        // The result is 2 and not the 3 of the test above, because here 30009 does not follow the
        // viewer. This relies on the world being reset between tests.
        WAIT_COMPARE(page->account().is_follow, QString("2"));
        QVERIFY(settle());
        // The focused widget is looked up anew, since the reload may have put another button in
        // place of the one pressed. The parent cast proves that the focus is on a button of the
        // profile row, and the next line that it is the follow button.
        auto *focused = qobject_cast<Button *>(QApplication::focusWidget());
        QVERIFY(focused && qobject_cast<AttentionUserTableViewCell *>(focused->parentWidget()));
        QCOMPARE(focused, qobject_cast<AttentionUserTableViewCell *>(focused->parentWidget())->attenBtn());
        QCOMPARE(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name), QString("已关注"));
    }

    // The praised item moves from index 1 to index 2 while its reply is held back, so the page can
    // only mark the right one by looking up its fid when the reply comes.
    void praiseInViewpointsFindsItsItemByIdAcrossARefresh() {
        AttentionUserViewController *page = open("30001");
        WAIT_VERIFY(page->ribbonel());
        page->selectSegment(UserPageSegment::Viewpoints);
        // 30001's titled posts, asked for as the page's user with the viewer's auth string.
        WAIT_VERIFY(page->segment(UserPageSegment::Viewpoints).items.size() >= 2);
        const qsizetype count = page->segment(UserPageSegment::Viewpoints).items.size();
        QVERIFY(
            wasSent(m_fixture->requests("feed/getviewpoint"),
                    {{"userId", "30001"}, {"userAuthStr", User::shareInstance()->userAuthStr}, {"tuserId", "30001"}}));
        // value() returns a copy, which keeps the old fid and praise count after the refresh
        // replaces the list.
        const DynameicModel second = page->segment(UserPageSegment::Viewpoints).items.at(1).value<DynameicModel>();
        // The reply carries no count, so the increase checked below is the page's own sum: from
        // "7" it would have to reach "8".
        m_fixture->server->script("feed/praisefeed",
                                  DevServer::Reply::json(R"({"code":"100","message":"","data":{"result":{}}})"));
        // Held before the button is pressed, so the reply cannot arrive until the test releases
        // it.
        m_fixture->proxy->hold("feed/praisefeed");
        auto *cell = qobject_cast<Index3TableViewCell1_x *>(page->myTableView()->cellForRow({1, 1}));
        QVERIFY(cell);
        cell->zanButton()->click();
        cell->zanButton()->click();
        // The list gains an item on top before the praise reply arrives.
        QJsonObject fresh{{"fid", "99999"}, {"user_id", "30001"}, {"content", "新观点"}, {"praise_cnt", "0"}};
        QJsonArray items{fresh};
        // The old items follow in their old order, each one place further down. All are sent as
        // not praised, so a mark made at the press would be lost here, and the "1" found at the
        // end has to come from handling the reply.
        for (const QVariant &item : page->segment(UserPageSegment::Viewpoints).items)
            items.append(QJsonObject{{"fid", item.value<DynameicModel>().fid},
                                     {"praise_cnt", item.value<DynameicModel>().praise_cnt},
                                     {"is_praise", "0"}});
        m_fixture->server->script("feed/getviewpoint", DevServer::Reply::success(QJsonObject{{"list", items}}));
        page->refreshAction();
        WAIT_VERIFY(page->segment(UserPageSegment::Viewpoints).items.size() == count + 1);
        // The reply is released only once the request has been recorded and the longer list is in
        // place; an earlier release would not test the moved item.
        WAIT_COMPARE(m_fixture->requests("feed/praisefeed").size(), 1);
        m_fixture->proxy->release();
        WAIT_VERIFY(Toast::history().contains("赞+1"));
        QCOMPARE(m_fixture->requests("feed/praisefeed").size(), 1);
        QCOMPARE(m_fixture->requests("feed/praisefeed").first().method, QString("POST"));
        const DynameicModel praised = page->segment(UserPageSegment::Viewpoints).items.at(2).value<DynameicModel>();
        QCOMPARE(praised.fid, second.fid);
        QCOMPARE(praised.is_praise, QString("1"));
        QCOMPARE(praised.praise_cnt, QString::number(second.praise_cnt.toInt() + 1));
        // Index 1 is where the praised item stood before the refresh. An update by remembered
        // position would have marked this neighbour.
        QCOMPARE(page->segment(UserPageSegment::Viewpoints).items.at(1).value<DynameicModel>().is_praise, QString("0"));
        renderToPng(m_fixture->window.get(), "userpage_viewpoints");
    }

    void feedsSegmentShowsTheUsersPosts() {
        AttentionUserViewController *page = open("30001");
        WAIT_VERIFY(!page->segment(UserPageSegment::Feeds).items.isEmpty());
        WAIT_COMPARE(page->account().nickname, QString("青屿慢投"));
        QVERIFY(!page->followView()->isVisible());
        renderToPng(m_fixture->window.get(), "userpage_feeds");
        page->myTableView()->setContentOffsetY(131);
        // Polled because the bar may still be fading in. The null check comes first, and the
        // static_cast relies on the bar's effect being an opacity effect.
        WAIT_VERIFY(page->navBackView()->graphicsEffect() &&
                    qFuzzyCompare(
                        static_cast<QGraphicsOpacityEffect *>(page->navBackView()->graphicsEffect())->opacity(), 1.0));
        renderToPng(m_fixture->window.get(), "userpage_feeds_scrolled");
    }

    void followBuyGoesOnOnlyWhenTheGatesHold() {
        // With an id_card filled in, the risk level is what stops the purchase. A level of "0"
        // counts as no assessment made, as the prompt below shows.
        User::shareInstance()->id_card = QStringLiteral("110101199001010011");
        User::shareInstance()->risk_level = QStringLiteral("0");
        AttentionUserViewController *page =
            open("30001", {{"segSelectIndex", "holdShare"}}, QStringLiteral("青屿慢投"));
        WAIT_VERIFY(page->followView()->isVisible());
        page->followButton()->click();
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->message(), QString("您还未进行风险评测,请先进行风险评测再购买"));
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        // The questionnaire cancelled: no follow-buy.
        finishPresented(2);
        QCOMPARE(m_fixture->top(), page);

        page->followButton()->click();
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        // Set before the questionnaire ends, because the purchase goes on inside finishPresented()
        // and its screen is expected on top right after that call.
        User::shareInstance()->risk_level = QStringLiteral("3");
        finishPresented(0);
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("BuyProInputViewController"));
        const QVariantMap handOver = qobject_cast<FullScreenViewController *>(m_fixture->top())->passDic();
        QCOMPARE(handOver.value("tuserId"), QVariant("30001"));
        QCOMPARE(handOver.value("tusername"), QVariant("青屿慢投"));
        QCOMPARE(handOver.value("step"), QVariant("1"));
        // Two presses leave one event, not one for each press.
        QCOMPARE(CommunityScreenFixture::eventIds().count("oneKeyToFellow"), 1);
    }

    void retargetingEmptiesEveryList() {
        AttentionUserViewController *page = open("30001", {{"segSelectIndex", "holdShare"}});
        WAIT_VERIFY(!page->holdings().funds().isEmpty());
        WAIT_VERIFY(!page->segment(UserPageSegment::Questions).items.isEmpty());
        // The page already on screen is given another user. The lists are then checked without
        // waiting, so the first user's data must be gone before any reply for the new one.
        page->setPassValue(intelegent("30003"));
        page->passValue(QVariant());
        QVERIFY(page->holdings().funds().isEmpty());
        QVERIFY(page->segment(UserPageSegment::Questions).items.isEmpty());
        QVERIFY(page->holdings().arrayForTrendChartViewAtIndex(nullptr, 0).isEmpty());
        // Drops the requests made for 30001, so that first() below is a request for the new user.
        // Its page number of 1 shows that paging starts over.
        m_fixture->server->clearRequests();
        page->selectSegment(UserPageSegment::Questions);
        WAIT_COMPARE(m_fixture->requests("userqa/getlist").size(), 1);
        QCOMPARE(m_fixture->requests("userqa/getlist").first().params.value("userId"), QString("30003"));
        QCOMPARE(m_fixture->requests("userqa/getlist").first().params.value("page"), QString("1"));
    }

    // Over the error view of a page whose profile failed, the bar is opaque with the opener's name for the user and
    // a back button that shows; the profile, once it comes, leaves the bar clear again.
    void aFailedPageKeepsItsTitleAndBackButton() {
        m_fixture->server->script("account/OtherUserInfo", DevServer::Reply::httpError(500));
        // The profile request fails here, so the nickname handed over is what the title has to
        // show.
        AttentionUserViewController *page = open("30001", {}, QStringLiteral("青屿慢投"));
        WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
        QVERIFY(settle());
        renderToPng(m_fixture->window.get(), "userpage_failed");
        const QImage shown = m_fixture->window->grab().toImage();
        // Reads the colour at a point of a widget from the picture of the whole window. The mapped
        // point is used directly as an image pixel, which fits a device pixel ratio of 1.
        const auto at = [&](QWidget *widget, QPoint point) {
            return shown.pixelColor(widget->mapTo(m_fixture->window.get(), point));
        };
        // The bar's own colour behind the title, and the back button on top where it is tapped.
        QCOMPARE(at(page->navBackView(), QPoint(2, 2)), QColor(0x2b3a4e));
        const QLabel *title = page->navBackView()->findChild<QLabel *>();
        QCOMPARE(title->text(), QString("青屿慢投"));
        // childAt() returns the topmost visible child, so an error view lying over the button
        // would be found instead. geometry() is in the parent's coordinates, so the button has to
        // be a direct child of the page.
        QCOMPARE(page->childAt(page->backButton()->geometry().center()), page->backButton());

        // Without the script the retry gets the world's own profile, which leads to the clear bar
        // checked below. The title label is the same object as before, so the bar has to outlive
        // the retry.
        m_fixture->server->clearScripts();
        page->networkErrorView()->refreshNetworkBtn()->click();
        WAIT_VERIFY(!page->networkErrorView()->isVisible() && settle());
        QCOMPARE(qobject_cast<QGraphicsOpacityEffect *>(page->navBackView()->graphicsEffect())->opacity(), 0.0);
        QCOMPARE(title->text(), QString("青屿慢投"));
    }

private:
    // The user and the hand-over are set before the push, which brings up the page and starts its
    // loading. Replies arrive later, so callers wait for what they need. The returned pointer is
    // for looking only; no test deletes the page.
    AttentionUserViewController *open(const QString &userId, const QVariantMap &handOver = {},
                                      const QString &nickname = QString()) {
        auto *page = new AttentionUserViewController;
        page->setPassValue(intelegent(userId, nickname));
        page->setPassDic(handOver);
        m_fixture->push(page);
        return page;
    }

    // Ends the presented screen as a user would, with status 2 for cancelled and 0 for completed.
    // A failed QVERIFY returns only from this helper, so the calling test still runs on.
    void finishPresented(int status) {
        auto *stack = qobject_cast<NavigationController *>(m_fixture->nav->presentedViewController());
        QVERIFY(stack);
        auto *screen = qobject_cast<FullScreenViewController *>(stack->topViewController());
        // The callback is copied out before dismissing, because the screen that holds it may be
        // gone afterwards. It runs last, so that what it opens does not meet the screen being
        // dismissed.
        const auto process = screen->dismissProcess();
        m_fixture->nav->dismissViewController(false);
        process(status);
    }

    // Created in initTestCase(), when the application object exists, and destroyed with the test
    // object, which QTEST_MAIN destroys before the application.
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

// The Q_OBJECT class is declared in a source file and not in a header, so its moc output has to be
// included after it.
QTEST_MAIN(tst_UserPage)
#include "tst_userpage.moc"
