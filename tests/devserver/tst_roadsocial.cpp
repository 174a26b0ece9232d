/*
 * Walks the app's own tabs, as a signed-in user, against an in-process test server: following an
 * investor, publishing a post, keeping a watch list, and opening rows of the home, search and
 * watch-list screens. Each test launches the app anew on a world started over, then reaches
 * screens through small helpers that take a tab index and a screen type. Actions go through
 * buttons, rows and typed text. Results are polled for, because replies arrive through the event
 * loop. Expected names come from the server's world by SQL, not from the app, so a screen is
 * checked against the source of its data. What one screen shows is then compared with what the
 * others show.
 */
#include "account/centre/PersonalInfoCenterTableViewCell0_1.h"
#include "account/centre/PersonalInfoCenterViewController.h"
#include "app/AppScreens.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/models/DynameicModel.h"
#include "community/relations/FancersViewController.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "community/userpage/AttentionUserViewController.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/widgets/ColouredLabels.h"
#include "devserver/world/DevWorld.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "home/EditOptionsViewController.h"
#include "home/Index3ViewController.h"
#include "home/OptionsViewController.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchTableViewCell0_x.h"
#include "home/search/SearchViewController.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "programmes/DepositionPlanViewController.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

// The people and content roads, walked through the real tabs against the development server's one world: what one
// screen changes, the others show.
class tst_RoadSocial : public QObject {
    Q_OBJECT

    ZOVTabBarViewController *shell() const {
        // Null until a launch has put the tab bar controller in the window. The helpers below use
        // the result unchecked, so they may run only after init() has succeeded.
        return qobject_cast<ZOVTabBarViewController *>(m_delegate->window()->rootViewController());
    }
    NavigationController *stack(int tab) const {
        return qobject_cast<NavigationController *>(shell()->viewControllers().at(tab));
    }
    template <class Screen> Screen *top(int tab) const {
        // Null when the screen on top is of another type, which is how the tests tell that a row
        // opened the expected kind of screen.
        return qobject_cast<Screen *>(stack(tab)->topViewController());
    }
    // The top screen of what the tab's stack presents.
    template <class Screen> Screen *presented(int tab) const {
        // Null in three cases: nothing is presented, what is presented is no navigation stack, or
        // its top screen is of another type. The tests therefore wait for !presented<Screen>(tab)
        // to learn that a sheet has closed.
        auto *shown = qobject_cast<NavigationController *>(stack(tab)->presentedViewController());
        return shown ? qobject_cast<Screen *>(shown->topViewController()) : nullptr;
    }
    // Switches tabs as a user would, then drops whatever an earlier step left pushed there, so the
    // caller starts from the tab's root screen.
    template <class Screen> Screen *openTab(int tab) {
        shell()->tabBarItemButtonArr().at(tab)->click();
        stack(tab)->popToRootViewController(false);
        return top<Screen>(tab);
    }
    template <class Cell> static Cell *cellAt(TableView *table, const IndexPath &path) {
        // Scrolled to first, so that the row is in place when its cell is asked for. A cell of
        // another class gives null.
        table->scrollToRow(path, false);
        return qobject_cast<Cell *>(table->cellForRow(path));
    }
    // The counts row of 我的, as it shows now: the table makes its rows again on every reload.
    static PersonalInfoCenterTableViewCell0_1 *counts(PersonalInfoCenterViewController *mine) {
        return cellAt<PersonalInfoCenterTableViewCell0_1>(mine->tableView(), {0, 1});
    }
    // Gathers the messages saying that something does not exist. Toasts come from their history,
    // so one that has already faded still counts, while alerts count only if they are open at the
    // time of the call. The tests end by comparing this with an empty list.
    static QStringList notFound() {
        QStringList texts = Toast::history();
        for (AlertView *alert : AlertView::visibleAlerts())
            texts << alert->message();
        return texts.filter(QStringLiteral("不存在"));
    }

    // The screen pushed on `nav` shows the user, fund or programme it was opened for, by the name the world gives.
    bool shows(NavigationController *nav, const QString &name) {
        // The screen is taken once, before the wait: selecting a row must already have pushed it,
        // and only its data may come later. A screen of none of the three types below can't match,
        // so the wait runs out and gives false.
        ViewController *screen = nav->topViewController();
        return waitUntil([&] {
            if (auto *user = qobject_cast<AttentionUserViewController *>(screen))
                return user->account().nickname == name;
            if (auto *fund = qobject_cast<StockAndFundsDetail2ViewController *>(screen))
                return fund->data().header([](const auto &info) { return info.fund_name; }) == name;
            if (auto *programme = qobject_cast<DepositionPlanViewController *>(screen))
                return programme->depostionPlanInfo1().programmeName == name;
            return false;
        });
    }
    // The id is bound to the ? of the query. Reading the world directly keeps the expected name
    // independent of the replies the app has received.
    QString worldName(Sql sql, const QString &id) const { return m_server->world().text(sql, {id}); }
    QString userName(const QString &id) const { return worldName("SELECT nickname FROM users WHERE id = ?", id); }
    QString fundName(const QString &code) const { return worldName("SELECT name FROM funds WHERE code = ?", code); }
    QString programmeName(const QString &id) const { return worldName("SELECT name FROM programmes WHERE id = ?", id); }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerAppScreens();
        UpdateCheck::setDone();
        Utils::setBool(true, QStringLiteral("everShow"));
    }

    // Qt Test runs this before each test and skips the test if a check in here fails. The order
    // matters: leftovers are cleared first, then the server is made ready, then the user is signed
    // in, and only then does the app launch, so that it starts up signed in.
    void init() {
        resetPromptsAndToasts();
        // The world starts over below, so a reply cached during the previous test would describe a
        // world that is gone.
        HttpClient::shared()->clearCache();
        // A fresh world for every test, on the ports the app was pointed at.
        if (m_server)
            m_server->startOver();
        else
            m_server = std::make_unique<TestServer>();
        signInSeeded(*m_server, QStringLiteral("13800138000"));
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
        QVERIFY(windowExposed(m_delegate->window()));
    }

    // Runs after failed tests too. The app goes first, so its screens are destroyed before the
    // session and user they read are cleared. The server stays for the next init() to start over.
    void cleanup() {
        m_delegate.reset();
        DataCenter::datacenter()->endGeneration();
        resetPromptsAndToasts();
        HttpClient::shared()->clearConnections();
        MobileSession::shareInstance()->setIsLogin(false);
        User::shareInstance()->clear();
    }

    void followFromTheHomeRecommendation();
    void aPostComesFirstInTheTimelineAndOnOnesOwnPage();
    void aFundFromSearchJoinsTheWatchListMovesAndGoes();
    void everyRowOfHomeSearchAndWatchListOpens();

private:
    // Made by the first init() and kept between tests. Being declared before m_delegate, it is
    // also destroyed after it.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppDelegate> m_delegate;
};

// Follows one investor and looks for the change in four places: the investor's page, the count in
// 我的, the list of follows, and the page opened again from that list. With 4 follows and 12 fans
// before, these must show 5 and 13 after.
void tst_RoadSocial::followFromTheHomeRecommendation() {
    auto *home = openTab<Index3ViewController>(0);
    WAIT_COMPARE(home->recommendProgrammeArray().size(), 3);
    renderToPng(m_delegate->window(), QStringLiteral("road-home"));
    auto *mine = openTab<PersonalInfoCenterViewController>(4);
    // toInt() gives 0 for text that is no number, so a value above 0 shows that the count has
    // loaded. This needs a seeded user who already follows someone.
    WAIT_VERIFY(counts(mine)->attentionNumLB()->text().toInt() > 0);
    const int following = counts(mine)->attentionNumLB()->text().toInt();

    openTab<Index3ViewController>(0);
    const QString investor = home->recommendProgrammeArray().first().userId;
    const QString nickname = userName(investor);
    // An empty name could equal the nickname of a page that has not loaded yet, and the wait below
    // would then prove nothing.
    QVERIFY(!nickname.isEmpty());
    home->tableView()->selectRow({0, 0});
    auto *page = top<AttentionUserViewController>(0);
    QVERIFY(page);
    WAIT_COMPARE(page->account().nickname, nickname);
    // The button is clicked blindly further down, so the investor must not be followed yet. The
    // state has to go from "0" to "2".
    QCOMPARE(page->account().is_follow, QString("0"));
    const int fans = page->account().fansCnt.toInt();

    auto *profile = cellAt<AttentionUserTableViewCell>(page->myTableView(), {0, 0});
    QVERIFY(profile);
    profile->attenBtn()->click();
    WAIT_COMPARE(page->account().is_follow, QString("2"));
    QCOMPARE(page->account().fansCnt, QString::number(fans + 1));
    // Fetched again, because the table may have rebuilt its rows after the follow. The earlier
    // pointer must not be relied on past the click.
    profile = cellAt<AttentionUserTableViewCell>(page->myTableView(), {0, 0});
    QCOMPARE(profile->fanceNumLB()->text(), QStringLiteral("粉丝 %1").arg(fans + 1));
    renderToPng(m_delegate->window(), QStringLiteral("road-followed-page"));

    // 我的 counts the follow, and its list of follows starts with the investor.
    openTab<PersonalInfoCenterViewController>(4);
    WAIT_COMPARE(counts(mine)->attentionNumLB()->text(), QString::number(following + 1));
    counts(mine)->button(PersonalInfoCenterTableViewCell0_1::AttentionTag)->click();
    auto *follows = top<FancersViewController>(4);
    QVERIFY(follows);
    WAIT_COMPARE(follows->row(0).user_id, investor);
    QCOMPARE(follows->row(0).nickname, nickname);
    renderToPng(m_delegate->window(), QStringLiteral("road-follows"));

    // Their page, opened from the list, counts the new fan too.
    follows->tableView()->selectRow({0, 0});
    auto *again = top<AttentionUserViewController>(4);
    QVERIFY(again);
    WAIT_COMPARE(again->account().nickname, nickname);
    // Read without a wait of their own: the fan count and follow state are taken to arrive with
    // the nickname, as fields of the same account.
    QCOMPARE(again->account().fansCnt, QString::number(fans + 1));
    QCOMPARE(again->account().is_follow, QString("2"));
    QCOMPARE(notFound(), QStringList());
}

// Publishes a post from the timeline, then expects it first in three lists: the timeline, the
// user's own page, and the posts opened from 我的.
void tst_RoadSocial::aPostComesFirstInTheTimelineAndOnOnesOwnPage() {
    auto *feeds = openTab<HotPointViewController>(3);
    QVERIFY(feeds);
    WAIT_VERIFY(!feeds->dataArray().isEmpty());
    WAIT_VERIFY(feeds->rightBtn()->isVisible());
    feeds->rightBtn()->click();
    auto *editor = presented<PublishHotPointViewController>(3);
    QVERIFY(editor);
    const QString text = QStringLiteral("今天第一次发动态，定投第三年。");
    // Typed one character at a time, as a keyboard would.
    for (const QChar character : text) {
        // The key code is 0 and only the event's text carries the character, so this types Chinese
        // without an input method. sendEvent() delivers at once and takes no ownership, which is
        // why the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(editor->contentTV(), &press);
    }
    editor->rightBtn()->click();
    // The editor closing is the sign that publishing went through. Only then is the timeline
    // expected to show the post.
    WAIT_VERIFY(!presented<PublishHotPointViewController>(3));
    WAIT_COMPARE(feeds->item(0).content, text);
    QCOMPARE(feeds->item(0).user_id, User::shareInstance()->userId);
    renderToPng(m_delegate->window(), QStringLiteral("road-posted-timeline"));

    // One's own page lists it first and counts it.
    auto *page = qobject_cast<AttentionUserViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("AttentionUserViewController")));
    // The user id and origin are handed over before the push, so the page has them when it comes
    // on screen.
    page->setPassValue(HandOverModel::make(QStringLiteral("FundIntelegent"),
                                           {{QStringLiteral("user_id"), User::shareInstance()->userId}}));
    page->setPassDic({{QStringLiteral("from"), QStringLiteral("self")}});
    stack(3)->pushViewController(page, false);
    // Both parts are waited for, since having the posts does not prove that the count has come,
    // nor the other way round.
    WAIT_VERIFY(!page->segment(UserPageSegment::Feeds).items.isEmpty() && !page->account().publicCnt.isEmpty());
    QCOMPARE(page->segment(UserPageSegment::Feeds).items.first().value<DynameicModel>().content, text);
    // Taken from this page and compared with 我的 below, so the test holds however many posts the
    // world starts with.
    const QString published = page->account().publicCnt;
    renderToPng(m_delegate->window(), QStringLiteral("road-own-page"));

    // 我的 counts the same posts, and its list of one's posts starts with it.
    auto *mine = openTab<PersonalInfoCenterViewController>(4);
    WAIT_COMPARE(counts(mine)->hotPointNumLB()->text(), published);
    counts(mine)->button(PersonalInfoCenterTableViewCell0_1::HotPointTag)->click();
    auto *own = top<HotPointViewController>(4);
    QVERIFY(own);
    WAIT_COMPARE(own->item(0).content, text);
    QCOMPARE(notFound(), QStringList());
}

// Takes one fund through the whole life of a watch-list entry: found by search, added, moved,
// deleted. It is tracked by its code, and the whole list is compared each time, so a disturbed
// neighbour fails the test too.
void tst_RoadSocial::aFundFromSearchJoinsTheWatchListMovesAndGoes() {
    auto *home = openTab<Index3ViewController>(0);
    QTest::mouseClick(home->searchBar(), Qt::LeftButton);
    auto *search = presented<SearchViewController>(0);
    QVERIFY(search);
    // The closest hit comes first: the fund whose name is the whole text.
    search->searchBar()->setText(QStringLiteral("澄岚医疗创新混合"));
    WAIT_VERIFY(!search->fundInfoArray().isEmpty());
    const QString code = search->fundInfoArray().first().code;
    QCOMPARE(search->fundInfoArray().first().fund_name, QStringLiteral("澄岚医疗创新混合"));
    // Hit n of a section sits at row n + 1, so the first hit is row 1.
    auto *hit = cellAt<SearchTableViewCell0_x>(search->tableView(), {SearchViewController::FundSection, 1});
    QVERIFY(hit);
    // An unselected button means the fund is not watched yet, so the click below adds it.
    QVERIFY(!hit->addBtn->isSelected());
    QTest::mouseClick(hit->addBtn, Qt::LeftButton);
    WAIT_VERIFY(cellAt<SearchTableViewCell0_x>(search->tableView(), {SearchViewController::FundSection, 1})
                    ->addBtn->isSelected());
    search->rightBtn()->click();
    WAIT_VERIFY(!presented<SearchViewController>(0));

    // The codes in the order of the list. The wait below reads them with value(0), which gives an
    // empty string on an empty list, where at(0) would assert, so it can poll before the list has
    // loaded.
    const auto codes = [](const OptionsViewController *list) {
        QStringList found;
        for (const OptionFundModel &row : list->datalist())
            found << row.code;
        return found;
    };
    auto *watched = openTab<OptionsViewController>(1);
    QVERIFY(watched);
    WAIT_COMPARE(codes(watched).value(0), code);
    const QStringList before = codes(watched);
    renderToPng(m_delegate->window(), QStringLiteral("road-watchlist-added"));

    // Moved to third place and saved, it stays there.
    watched->editButton()->click();
    auto *editor = presented<EditOptionsViewController>(1);
    QVERIFY(editor);
    // The editor's rows must all be there before any is moved by index.
    WAIT_COMPARE(editor->datalist().size(), before.size());
    // Both this and QStringList::move() below take the final index: A, B, C, D becomes B, C, A, D.
    // The list needs at least three funds.
    editor->moveRow(0, 2);
    editor->rightAction();
    WAIT_VERIFY(!presented<EditOptionsViewController>(1));
    QStringList moved = before;
    moved.move(0, 2);
    WAIT_COMPARE(codes(watched), moved);

    // Deleted, it is gone from the list and from the search's marks.
    watched->editButton()->click();
    // Presented anew, so the pointer to the first, closed editor is replaced.
    editor = presented<EditOptionsViewController>(1);
    QVERIFY(editor);
    WAIT_COMPARE(editor->datalist().size(), before.size());
    // Index 2 is where the move left the fund: B, C, A, D becomes B, C, D.
    editor->deleteRow(2);
    editor->rightAction();
    WAIT_VERIFY(!presented<EditOptionsViewController>(1));
    moved.removeAt(2);
    WAIT_COMPARE(codes(watched), moved);
    QCOMPARE(notFound(), QStringList());
}

// Opens row after row, checks each screen's name against the world, and goes back to the root
// before the next. The id or code given to QVERIFY2 names the row that failed.
void tst_RoadSocial::everyRowOfHomeSearchAndWatchListOpens() {
    auto *home = openTab<Index3ViewController>(0);
    WAIT_COMPARE(home->recommendFundArray().size(), 3);
    for (int row = 0; row < home->recommendProgrammeArray().size(); ++row) {
        const QString id = home->recommendProgrammeArray().at(row).userId;
        home->tableView()->selectRow({0, row});
        QVERIFY2(shows(stack(0), userName(id)), qPrintable(id));
        stack(0)->popToRootViewController(false);
    }
    for (int row = 0; row < home->recommendFundArray().size(); ++row) {
        const QString code = home->recommendFundArray().at(row).fundCode;
        home->tableView()->selectRow({1, row});
        QVERIFY2(shows(stack(0), fundName(code)), qPrintable(code));
        stack(0)->popToRootViewController(false);
    }

    QTest::mouseClick(home->searchBar(), Qt::LeftButton);
    auto *search = presented<SearchViewController>(0);
    QVERIFY(search);
    // Kept for the whole walk: while a hit's screen lies on top of the search,
    // presented<SearchViewController>(0) would give null.
    NavigationController *searchStack = search->navigationController();
    for (const QString &text : {QStringLiteral("澄岚"), QStringLiteral("岚"), QStringLiteral("舟"),
                                QStringLiteral("禾"), QStringLiteral("溪")}) {
        search->searchBar()->setText(text);
        WAIT_COMPARE(search->gloabSearchText(), text);
        // The signed-in user's hits of this text, not those of the one before, which may answer later.
        const QJsonObject hits =
            WorldSession::resultOf(*m_server, QStringLiteral("GET"), QStringLiteral("search/index"),
                                   {{QStringLiteral("text"), text},
                                    {QStringLiteral("userId"), User::shareInstance()->userId},
                                    {QStringLiteral("userAuthStr"), User::shareInstance()->userAuthStr}})
                .toObject();
        // With neither users nor funds found, the loops for those sections would pass without
        // opening a row, so each text must find at least one of the two.
        QVERIFY(!hits.value(QLatin1String("data_user")).toArray().isEmpty() ||
                !hits.value(QLatin1String("data_fund")).toArray().isEmpty());
        WAIT_VERIFY(search->userInfoInfoArray().size() == hits.value(QLatin1String("data_user")).toArray().size() &&
                    search->fundInfoArray().size() == hits.value(QLatin1String("data_fund")).toArray().size() &&
                    search->combInfoArray().size() == hits.value(QLatin1String("data_programme")).toArray().size());
        // Opens the first `count` hits of a section, with `name` giving the expected name of each.
        // A failing QVERIFY2 returns from this lambda alone: the test is marked as failed, but the
        // calls after it still run.
        const auto open = [&](int section, int count, const std::function<QString(int)> &name) {
            for (int hit = 0; hit < count; ++hit) {
                search->tableView()->scrollToRow({section, hit + 1}, false);
                search->tableView()->selectRow({section, hit + 1});
                QVERIFY2(shows(searchStack, name(hit)), qPrintable(text + QString::number(hit)));
                searchStack->popToRootViewController(false);
            }
        };
        // At most five hits are opened per section: with 8 users, rows 1 to 5. qMin() wants both
        // arguments of one type, hence the explicit int.
        open(SearchViewController::UserSection, qMin<int>(5, search->userInfoInfoArray().size()),
             [&](int hit) { return userName(search->userInfoInfoArray().at(hit).user_id); });
        open(SearchViewController::FundSection, qMin<int>(5, search->fundInfoArray().size()),
             [&](int hit) { return fundName(search->fundInfoArray().at(hit).code); });
        open(SearchViewController::CombSection, qMin<int>(5, search->combInfoArray().size()),
             [&](int hit) { return programmeName(search->combInfoArray().at(hit).programme_id); });
    }
    search->rightBtn()->click();
    WAIT_VERIFY(!presented<SearchViewController>(0));

    auto *watched = openTab<OptionsViewController>(1);
    // Funds first, then programmes, on the same screen.
    for (const bool programmes : {false, true}) {
        if (programmes) {
            watched->segmentedControl()->setSelectedSegmentIndex(1);
            // The index is set from code, so the test calls the change handler itself.
            watched->segmentDidChange();
        }
        // A filled list alone could still be the funds of the first pass, so option() must match
        // as well.
        WAIT_VERIFY(!watched->datalist().isEmpty() && watched->option() == programmes);
        // A copy, so the loop and the reference to `code` hold even if the screen reloads its list
        // between rows. In the programme pass, `code` carries the programme's id.
        const QList<OptionFundModel> rows = watched->datalist();
        for (int row = 0; row < rows.size(); ++row) {
            watched->tableView()->selectRow({0, row});
            const QString &code = rows.at(row).code;
            QVERIFY2(shows(stack(1), programmes ? programmeName(code) : fundName(code)), qPrintable(code));
            stack(1)->popToRootViewController(false);
        }
    }
    QCOMPARE(notFound(), QStringList());
}

// Supplies main(). The moc include after it is needed because a class with Q_OBJECT is defined in
// this .cpp rather than in a header.
ORBELUNE_TEST_MAIN(tst_RoadSocial)
#include "tst_roadsocial.moc"
