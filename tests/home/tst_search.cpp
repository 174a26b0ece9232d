/*
 * Drives the search screen against the dev server and its seeded world: the stored history and hot
 * tags, the hits in their three sections, the buttons on each hit and the layout of the label
 * chips. Text set in the search bar sends a search whose reply fills the user, fund and programme
 * lists behind table sections 0, 1 and 2; empty text brings the history back. The history lives in
 * a database file that is removed before each test. Tests call open() first, which leaves the user
 * signed out, and sign in afterwards where an account matters.
 */
#include "HomeTesting.h"

#include "core/web/HandOverModel.h"
#include "core/widgets/ColouredLabels.h"
#include "devserver/world/DevWorld.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchHistoryPanel.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchHistoryTableViewCell.h"
#include "home/search/SearchHistoryTableViewCell0.h"
#include "home/search/SearchHistoryViewController.h"
#include "home/search/SearchLabelChips.h"
#include "home/search/SearchNoDataView.h"
#include "home/search/SearchTableViewCell0_x.h"
#include "home/search/SearchTableViewCell1_x.h"
#include "home/search/SearchTableViewCell3_x.h"
#include "home/search/SearchTableViewFooterCell.h"
#include "home/search/SearchViewController.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QStandardPaths>

namespace {

// The row is scrolled into view without animation and then fetched. The result is null when the
// cell has another class, which the tests below mostly do not check because the rows are known.
template <class Cell> Cell *cellAt(TableView *table, int section, int row) {
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

// Reads the store itself rather than the history panel, so a test can tell what was saved apart
// from what is shown. The newest entry comes first.
QStringList storedTexts() {
    QStringList texts;
    for (const SearchHistInfo &entry : SearchHistoryStore::list())
        texts << entry.histText;
    return texts;
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void init() {
        // Runs before each test, and for a data-driven one before each row. remove() only returns
        // false when there is no file yet, so the first run needs no special case.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/mySqliteDB.sqlite");
    }
    void cleanup() { m_fixture->close(); }

    void historyUnderHotTags();
    void typingSearchesAndFoldsSections();
    void onlyTheAnswerToTheCurrentTextShows();
    void emptyTextBringsTheHistoryBackAndNoHitsShowTheNoDataView();
    void hitRowsOpenScreensAndStoreTheText();
    void actionButtonsSignedOut();
    void actionButtonsSignedIn();
    void findsTheWorldsFundsByCodeAndName();
    void historyRowsTagsAndClearing();
    void draggingTheHistoryWhileItReloads();
    void chipLayout_data();
    void chipLayout();
    void theSearchBarGoesWithItsScreen();

private:
    // Signs out before the screen is set up, so a sign-in left over from an earlier test cannot
    // change the first requests. The helpers below use m_screen unchecked and need this call
    // before them.
    SearchViewController *open() {
        m_screen = new SearchViewController;
        HomeScreenFixture::signOut();
        m_fixture->reset(m_screen);
        return m_screen;
    }
    // Sets the whole text at once instead of sending keys, so one call stands for one change and
    // the tests can count searches.
    void type(const QString &text) { m_screen->searchBar()->setText(text); }
    TableView *historyTable() const { return m_screen->historyPanel()->searchHistoryView(); }
    // Returns as soon as funds or programmes are there; hits among users alone do not end the
    // wait. If it times out, only this helper returns and the test runs on.
    void waitForHits() { WAIT_VERIFY(!m_screen->fundInfoArray().isEmpty() || !m_screen->combInfoArray().isEmpty()); }

    std::unique_ptr<HomeScreenFixture> m_fixture;
    SearchViewController *m_screen = nullptr;
};

void TestSearch::historyUnderHotTags() {
    {
        // The clock is moved on after each save, so each entry has its own time and the order of
        // the history does not depend on how fast the loop runs. The block ends its life before
        // the screen opens.
        ManualClock clock;
        // Six texts are saved and five are shown: the last, 定投, is in row 1, 960004 in row 5, and
        // the oldest, 医疗, drops out. With the tag row at the top this makes six rows.
        for (const char *text : {"医疗", "960004", "澄岚", "黄金", "QDII", "定投"}) {
            SearchHistoryStore::save(text);
            clock.advance(1000);
        }
    }
    open();
    QVERIFY(m_screen->historyPanel()->isShown());
    QCOMPARE(m_screen->searchBar()->placeholderText(), QString("搜索基金名称/代码/达人"));
    QCOMPARE(m_screen->rightBtn()->text(), QString("取消"));
    // Five newest entries below the first row.
    QCOMPARE(historyTable()->numberOfRowsInSection(0), 6);
    QCOMPARE(cellAt<SearchHistoryTableViewCell>(historyTable(), 0, 1)->leftTitleLB->text(), QString("定投"));
    QCOMPARE(cellAt<SearchHistoryTableViewCell>(historyTable(), 0, 5)->leftTitleLB->text(), QString("960004"));
    // Each entry's × says which entry it takes away.
    QCOMPARE(QAccessible::queryAccessibleInterface(cellAt<SearchHistoryTableViewCell>(historyTable(), 0, 1)->deleteBtn)
                 ->text(QAccessible::Name),
             QString("删除定投"));
    // Nine hot tags: eight buttons, four to a line.
    WAIT_COMPARE(m_screen->tagArray().size(), 9);
    auto *first = cellAt<SearchHistoryTableViewCell0>(historyTable(), 0, 0);
    QList<Button *> tags;
    // The clear button is a Button in the same cell, so it is left out before counting and
    // indexing the tags.
    for (Button *button : first->findChildren<Button *>()) {
        if (button != first->clearBtn)
            tags << button;
    }
    QCOMPARE(tags.size(), 8);
    // The 90 points are two margins of 15 and three gaps of 20, which leaves 285 / 4 = 71.25 for
    // each button. The second then starts at 15 + 71.25 + 20 = 106.25, rounded to 106.
    const qreal w = (375 - 90) / 4.0;
    QCOMPARE(tags.at(0)->geometry(), QRectF(15, 47, w, 30).toRect());
    QCOMPARE(tags.at(1)->geometry().x(), QRectF(15 + w + 20, 47, w, 30).toRect().x());
    // The fifth button opens the second line: back at the left margin, 57.5 points below the first
    // line at 47.
    QCOMPARE(tags.at(4)->geometry(), QRectF(15, 104.5, w, 30).toRect());
    QCOMPARE(tags.at(7)->text(), QString("QDII"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "search-history");
}

void TestSearch::typingSearchesAndFoldsSections() {
    open();
    // The account that watches 960001 to 960004.
    signInSeeded(*m_fixture->server, "13800138000");
    const DevWorld &world = m_fixture->server->world();
    // The expected number is asked from the world's own data, so it does not have to be kept in
    // step here. text() returns a string, hence the conversion of the size below.
    const QString funds = world.text("SELECT count(*) FROM funds WHERE instr(name, '澄岚')");
    type("澄岚");
    WAIT_COMPARE(QString::number(m_screen->fundInfoArray().size()), funds);
    QVERIFY(!m_screen->historyPanel()->isShown());
    QCOMPARE(m_fixture->requests("search/index").first().params,
             (QMap<QString, QString>{{"text", "澄岚"},
                                     {"pageSize", "10"},
                                     {"userId", User::shareInstance()->userId},
                                     {"userAuthStr", User::shareInstance()->userAuthStr}}));
    TableView *table = m_screen->tableView();
    // The world's order: 960001 to 960008 first; each fund with the tags its page shows.
    QCOMPARE(m_screen->fundInfoArray().at(3).label, (QStringList{"股票型", "高风险", "新兴产业", "可定投"}));
    // One user named so besides the searcher, whom a search of people to follow leaves out, then five of the many
    // funds and programmes with a more row each.
    QCOMPARE(m_screen->userInfoInfoArray().size(), 1);
    // Each section begins with a heading row. One user makes 1 + 1 = 2 rows; a folded section
    // makes heading, five hits and the more row, 7 in all.
    QCOMPARE(table->numberOfRowsInSection(0), 2);
    QCOMPARE(table->numberOfRowsInSection(1), 7);
    QCOMPARE(table->numberOfRowsInSection(2), 7);
    // Heading and more row have heights of their own: row 0 is the heading, row 6 the last row of
    // the folded section.
    QCOMPARE(m_screen->heightForRow(table, {1, 0}), 25.0);
    QCOMPARE(m_screen->heightForRow(table, {1, 6}), 35.0);
    // Because of the heading, row n shows hit n - 1: row 4 is the entry at index 3, whose four
    // labels were compared above.
    auto *fund = cellAt<SearchTableViewCell0_x>(table, 1, 4);
    QCOMPARE(fund->fundNameLB->text(), QString("澄岚新兴动力股票"));
    QCOMPARE(fund->fundCodeLB->text(), QString("960004"));
    QCOMPARE(fund->chips().size(), 4);
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to reach the
    // edge and then 10 for the gap.
    QCOMPARE(fund->chips().first()->geometry().topLeft(), QPoint(15, fund->fundNameLB->geometry().bottom() + 1 + 10));
    // Row 2 is 960002, one of the funds this account watches, so its button starts out selected.
    QVERIFY(cellAt<SearchTableViewCell0_x>(table, 1, 2)->addBtn->isSelected());
    // A screen reader hears how many it found from the box it types in, and each hit's tick by what it does.
    QCOMPARE(m_screen->searchBar()->accessibleDescription(),
             QString("找到1位用户、%1只基金、%2个组合").arg(funds).arg(m_screen->combInfoArray().size()));
    QAccessibleInterface *tick =
        QAccessible::queryAccessibleInterface(cellAt<SearchTableViewCell0_x>(table, 1, 2)->addBtn);
    QCOMPARE(tick->role(), QAccessible::CheckBox);
    QCOMPARE(tick->text(QAccessible::Name), QString("加自选"));
    QVERIFY(tick->state().checked);
    // The box holds no control a reader could not press, as its glass would be: the clear button alone.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_screen->searchBar());
    QStringList inBox;
    for (int i = 0; i < box->childCount(); ++i)
        inBox << box->child(i)->text(QAccessible::Name);
    QCOMPARE(inBox, QStringList{"清除"});
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "search-results");

    // The fund section unfolds; the programme section keeps its own state.
    auto *more = cellAt<SearchTableViewFooterCell>(table, 1, 6);
    QCOMPARE(more->moreBtn->tag(), 100);
    QTest::mouseClick(more->moreBtn, Qt::LeftButton);
    QVERIFY(m_screen->isLoadeMoreFundBtnSelected());
    QVERIFY(!m_screen->isLoadeMoreCombBtnSelected());
    // Unfolded, the section has the heading and each hit but no more row, so the count is the size
    // plus one.
    QCOMPARE(table->numberOfRowsInSection(1), m_screen->fundInfoArray().size() + 1);
    // Initials find the three programmes whose pinyin begins so.
    type("CL");
    // Waits for the second request before looking at the lists, which may still hold the hits for
    // the earlier text.
    WAIT_COMPARE(m_fixture->requests("search/index").size(), 2);
    WAIT_COMPARE(m_screen->combInfoArray().size(), 3);
    // The section was unfolded during the earlier search and stays so for the new text.
    QCOMPARE(table->numberOfRowsInSection(1), m_screen->fundInfoArray().size() + 1);
    QCOMPARE(cellAt<SearchTableViewCell1_x>(table, 2, 1)->descriptionLB->text(),
             QString("股债平衡，年化波动控制在 8% 以内"));

    // Users: the follow state decides the button's picture.
    type("岚");
    WAIT_COMPARE(m_screen->userInfoInfoArray().size(), 3);
    // The titles are tied to the numbers 1 to 3; 4 stands for a value outside them and gives an
    // empty title.
    QCOMPARE(SearchTableViewCell3_x::matchRightTitleInt(1), QString("+关注"));
    QCOMPARE(SearchTableViewCell3_x::matchRightTitleInt(2), QString("已关注"));
    QCOMPARE(SearchTableViewCell3_x::matchRightTitleInt(3), QString("相互关注"));
    QCOMPARE(SearchTableViewCell3_x::matchRightTitleInt(4), QString());
    auto *user = cellAt<SearchTableViewCell3_x>(table, 0, 1);
    QCOMPARE(user->userNameLB->text(), QString("岚山观澜"));
    // The button's state is told by a picture, so the images are compared pixel by pixel. Its
    // accessible name leaves out the plus sign of the picture's name.
    QCOMPARE(user->addBtn->backgroundImage(Button::Normal).toImage(), Image::named("+关注", QSize(64, 27)).toImage());
    QCOMPARE(user->addBtn->accessibleName(), QString("关注"));
}

void TestSearch::onlyTheAnswerToTheCurrentTextShows() {
    open();
    // A hit with a code and name made up for this test, so that it can be told at once from the
    // hits for the second text.
    QJsonObject stale{{"data_user", QJsonArray{}},
                      {"data_programme", QJsonArray{}},
                      {"data_fund", QJsonArray{QJsonObject{{"code", "999999"}, {"fund_name", "过时的回复"}}}}};
    DevServer::Reply late = DevServer::Reply::success(stale);
    late.delayMs = 500;
    m_fixture->server->script("search/index", late);
    type("澄");
    // The first request must have reached the server before the scripts are cleared. Cleared too
    // early, it would get an ordinary answer and nothing would arrive late.
    WAIT_COMPARE(m_fixture->requests("search/index").size(), 1);
    m_fixture->server->clearScripts();
    type("澄岚医疗");
    WAIT_COMPARE(m_screen->fundInfoArray().size(), 5);
    QCOMPARE(m_screen->fundInfoArray().first().code, QString("960005"));
    // Looked at a second time after settling: had the delayed reply replaced the hits, the first
    // code would now be 999999 instead of 960005.
    QVERIFY(settle());
    QCOMPARE(m_screen->fundInfoArray().first().code, QString("960005"));
}

void TestSearch::emptyTextBringsTheHistoryBackAndNoHitsShowTheNoDataView() {
    open();
    type("没有这种基金");
    WAIT_VERIFY(m_screen->searchNoDataView()->isVisibleTo(m_screen));
    // The words it draws are heard, at once from the search box too.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_screen->searchNoDataView())->text(QAccessible::Name),
             SearchNoDataView::Message);
    QCOMPARE(m_screen->searchBar()->accessibleDescription(), SearchNoDataView::Message);
    // Without hits the table's background is black at an alpha of 178 out of 255, about 70
    // percent; with hits it goes back to opaque light grey.
    QCOMPARE(m_screen->tableView()->palette().color(QPalette::Window), QColor(0, 0, 0, 178));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "search-nothing");
    type("澄岚");
    waitForHits();
    QVERIFY(!m_screen->searchNoDataView()->isVisibleTo(m_screen));
    QCOMPARE(m_screen->tableView()->palette().color(QPalette::Window), QColor(0xf5f5f5));
    type("");
    // Nothing is awaited after the empty text: the panel returns, the description is cleared and
    // the hits are dropped within the same call.
    QVERIFY(m_screen->historyPanel()->isShown());
    QCOMPARE(m_screen->searchBar()->accessibleDescription(), QString());
    QVERIFY(m_screen->fundInfoArray().isEmpty());
    QVERIFY(m_screen->combInfoArray().isEmpty());
}

void TestSearch::hitRowsOpenScreensAndStoreTheText() {
    open();
    type("澄岚新兴");
    WAIT_COMPARE(m_screen->fundInfoArray().size(), 5);
    QCOMPARE(m_screen->fundInfoArray().first().code, QString("960004"));
    // Section 1 holds the funds and row 1 is the first hit below the heading.
    m_screen->tableView()->selectRow({1, 1});
    auto *fund = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(fund), QString("StockAndFundsDetail2ViewController"));
    // The fund travels as a typed object inside the passed map. Had the variant another type,
    // value<T>() would give a default object and the code below would be empty.
    const auto info = fund->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
    QCOMPARE(info.fundCode, QString("960004"));
    QCOMPARE(info.fund_money_type, QString("0"));
    QCOMPARE(storedTexts(), QStringList{"澄岚新兴"});
    // The search screen was installed as the root, so this returns to it with its bar ready for
    // the next text.
    m_fixture->nav->popToRootViewController(false);

    type("溪边");
    WAIT_COMPARE(m_screen->userInfoInfoArray().size(), 1);
    m_screen->tableView()->selectRow({0, 1});
    auto *user = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(user), QString("AttentionUserViewController"));
    // A user is handed over through passValue() and read by field name, where funds and programmes
    // use the map of passDic().
    QCOMPARE(HandOverModel::field(user->passValue(), "user_id"), QString("2004"));
    QCOMPARE(HandOverModel::field(user->passValue(), "is_follow"), QString("0"));
    m_fixture->nav->popToRootViewController(false);

    type("增强");
    WAIT_COMPARE(m_screen->combInfoArray().size(), 1);
    m_screen->tableView()->selectRow({2, 1});
    auto *programme = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(programme), QString("DepositionPlanViewController"));
    QCOMPARE(programme->passDic(), (QVariantMap{{"programmeId", "3109"}, {"programmeName", "澄岚现金增强组合"}}));
    // The heading row stands for no hit.
    m_fixture->nav->popToRootViewController(false);
    m_screen->tableView()->selectRow({2, 0});
    QCOMPARE(m_fixture->top(), m_screen);
}

void TestSearch::actionButtonsSignedOut() {
    open();
    // Eleven characters, three more than an action button stores, so the cut is visible in the
    // history afterwards. The words come from the programme's description, not its name.
    type("股债平衡，年化波动控制");
    WAIT_COMPARE(m_screen->combInfoArray().size(), 1);
    QTest::mouseClick(cellAt<SearchTableViewCell1_x>(m_screen->tableView(), 2, 1)->addBtn, Qt::LeftButton);
    // Signed out, the tap brings up the join panel, and the next line makes sure that no request
    // went out with it.
    QVERIFY(m_fixture->joinPanelShown());
    QVERIFY(m_fixture->requests("optional/addoptional").isEmpty());
    // An action stores the text's first eight characters; a row tap stores it whole.
    QCOMPARE(storedTexts(), QStringList{"股债平衡，年化波"});
}

void TestSearch::actionButtonsSignedIn() {
    open();
    // The account that watches nothing and follows no one.
    signInSeeded(*m_fixture->server, "13800138001");
    // Kept for both comparisons below: the fields of the request and the attributes of the event
    // must name the same user.
    const QString userId = User::shareInstance()->userId;
    type("960004");
    WAIT_COMPARE(m_screen->fundInfoArray().size(), 1);
    QTest::mouseClick(cellAt<SearchTableViewCell0_x>(m_screen->tableView(), 1, 1)->addBtn, Qt::LeftButton);
    WAIT_VERIFY(Toast::history().contains("添加自选成功"));
    const DevServer::Request add = m_fixture->requests("optional/addoptional").first();
    QCOMPARE(add.method, QString("POST"));
    QCOMPARE(ownFields(add), (QMap<QString, QString>{{"code", "960004"},
                                                     {"type", "2"},
                                                     {"userId", userId},
                                                     {"userAuthStr", User::shareInstance()->userAuthStr}}));
    // The search runs again after the change, and the fund now shows as watched.
    WAIT_COMPARE(m_fixture->requests("search/index").size(), 2);
    QCOMPARE(HomeScreenFixture::events().last().value("id").toString(), QString("focusedOnFund"));
    QCOMPARE(HomeScreenFixture::events().last().value("attributes").toMap(),
             (QVariantMap{{"from", "searchView"}, {"userID", userId}}));
    // The cell is fetched anew for each step, because the search that runs after a change reloads
    // the rows and an older pointer may no longer be the one on screen.
    WAIT_VERIFY(cellAt<SearchTableViewCell0_x>(m_screen->tableView(), 1, 1)->addBtn->isSelected());
    QTest::mouseClick(cellAt<SearchTableViewCell0_x>(m_screen->tableView(), 1, 1)->addBtn, Qt::LeftButton);
    WAIT_VERIFY(Toast::history().contains("删除自选成功"));
    QCOMPARE(m_fixture->requests("optional/delOptional").first().params.value("code"), QString("960004"));

    type("进取成长");
    WAIT_COMPARE(m_screen->combInfoArray().size(), 1);
    QTest::mouseClick(cellAt<SearchTableViewCell1_x>(m_screen->tableView(), 2, 1)->addBtn, Qt::LeftButton);
    // The success toast of the first addition is still in the history, so waiting for its text
    // would end at once. The number of answered requests tells the second addition apart.
    WAIT_VERIFY(answered(*m_fixture->server, "optional/addoptional", 2));
    // The same path serves both kinds of hit: type "1" goes with a programme, "2" with the fund
    // added above.
    QCOMPARE(m_fixture->requests("optional/addoptional").last().params.value("type"), QString("1"));
    QCOMPARE(m_fixture->requests("optional/addoptional").last().params.value("code"), QString("3108"));

    // A follow waits for its reply: a second tap meanwhile sends nothing.
    DevServer::Reply late = DevServer::Reply::success(QJsonObject{});
    // The delay keeps the first follow unanswered while the second tap is made; with an immediate
    // reply the test would prove nothing.
    late.delayMs = 300;
    m_fixture->server->script("relate/follow", late);
    type("岚山");
    WAIT_COMPARE(m_screen->userInfoInfoArray().size(), 1);
    // The pointer is kept for both clicks so that they land on the same button, with no table call
    // between them.
    Button *follow = cellAt<SearchTableViewCell3_x>(m_screen->tableView(), 0, 1)->addBtn;
    QTest::mouseClick(follow, Qt::LeftButton);
    QTest::mouseClick(follow, Qt::LeftButton);
    WAIT_VERIFY(Toast::history().contains("关注成功"));
    QCOMPARE(m_fixture->requests("relate/follow").size(), 1);
    QCOMPARE(m_fixture->requests("relate/follow").first().params.value("fuserId"), QString("2001"));
    // The ids are gathered and searched because other events may be recorded too; this check does
    // not depend on their order.
    QStringList ids;
    for (const QVariantMap &event : HomeScreenFixture::events())
        ids << event.value("id").toString();
    QVERIFY(ids.contains("focusedOnIntelegent"));
    QCOMPARE(storedTexts().first(), QString("岚山"));
}

// A fund of the world is found by its code and by part of its name, its closest hits first.
void TestSearch::findsTheWorldsFundsByCodeAndName() {
    open();
    type("000001");
    // A full code leads to a single fund, so the count is as telling as the name checked next.
    WAIT_COMPARE(m_screen->fundInfoArray().size(), 1);
    QCOMPARE(m_screen->fundInfoArray().first().fund_name, QString("澄岚成长&价值混合"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "search-000001");
    type("成长");
    // instr() finds the text anywhere in the name, so the screen has to list each fund whose name
    // contains it, not just those that begin with it.
    WAIT_COMPARE(QString::number(m_screen->fundInfoArray().size()),
                 m_fixture->server->world().text("SELECT count(*) FROM funds WHERE instr(name, '成长')"));
    QCOMPARE(m_screen->fundInfoArray().first().code, QString("000001"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "search-chengzhang");
}

void TestSearch::historyRowsTagsAndClearing() {
    {
        ManualClock clock;
        // "it's" is saved last and therefore sits in row 1, with 医疗 in row 2. Its apostrophe is
        // the character that ends a string literal in SQL, which makes it worth a test of its own.
        for (const char *text : {"医疗", "it's"}) {
            SearchHistoryStore::save(text);
            clock.advance(1000);
        }
    }
    open();
    WAIT_COMPARE(m_screen->tagArray().size(), 9);
    // An entry runs again.
    historyTable()->selectRow({0, 2});
    QCOMPARE(m_screen->searchBar()->text(), QString("医疗"));
    // value(0) gives a default entry while the list is still empty, so the wait can poll it;
    // first() needs an entry to be there.
    WAIT_COMPARE(m_screen->fundInfoArray().value(0).code, QString("960005"));
    QVERIFY(!m_screen->historyPanel()->isShown());
    type("");
    // A tag searches.
    auto *first = cellAt<SearchHistoryTableViewCell0>(historyTable(), 0, 0);
    // The tag is looked up by its text and not its position. The pointer stays null when no button
    // matches, which the check after the loop reports before the click.
    Button *tag = nullptr;
    for (Button *button : first->findChildren<Button *>()) {
        if (button->text() == "QDII")
            tag = button;
    }
    QVERIFY(tag);
    QTest::mouseClick(tag, Qt::LeftButton);
    QCOMPARE(m_screen->gloabSearchText(), QString("QDII"));
    WAIT_COMPARE(m_screen->fundInfoArray().value(0).code, QString("960007"));
    type("");
    // Deleting the entry with a quote deletes exactly that one.
    QCOMPARE(cellAt<SearchHistoryTableViewCell>(historyTable(), 0, 1)->leftTitleLB->text(), QString("it's"));
    QTest::mouseClick(cellAt<SearchHistoryTableViewCell>(historyTable(), 0, 1)->deleteBtn, Qt::LeftButton);
    // The entry that ran again has not moved and the tag QDII was not saved, so removing "it's"
    // leaves 医疗 alone.
    QCOMPARE(storedTexts(), QStringList{"医疗"});
    QCOMPARE(m_screen->historyPanel()->searchHistInfoArray().size(), 1);
    // One row for the remaining entry and one for the tags.
    QCOMPARE(historyTable()->numberOfRowsInSection(0), 2);
    // Clearing asks first.
    QTest::mouseClick(cellAt<SearchHistoryTableViewCell0>(historyTable(), 0, 0)->clearBtn, Qt::LeftButton);
    QCOMPARE(AlertView::visibleAlerts().size(), 1);
    // Button 0 leaves the history as it was. The alert is then opened a second time, and button 1
    // does the clearing.
    AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
    QCOMPARE(storedTexts(), QStringList{"医疗"});
    QTest::mouseClick(cellAt<SearchHistoryTableViewCell0>(historyTable(), 0, 0)->clearBtn, Qt::LeftButton);
    AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
    QVERIFY(storedTexts().isEmpty());
    // The row with the tags stays even when there are no entries.
    QCOMPARE(historyTable()->numberOfRowsInSection(0), 1);
}

// Dragging the history answers with the empty text, which reloads the history under the finger.
void TestSearch::draggingTheHistoryWhileItReloads() {
    SearchHistoryStore::save("医疗");
    open();
    // A letter is typed and taken away again so that the history is shown by the empty text and
    // not by the first opening. A saved entry gives the panel something to list.
    type("医");
    type(QString());
    QVERIFY(m_screen->historyPanel()->isShown());
    // The finger moves up by 240 points in a straight line. Afterwards the panel must still be
    // there and the bar still empty.
    Finger::drag(historyTable(), QPoint(180, 300), QPoint(180, 60), 12);
    QVERIFY(m_screen->historyPanel()->isShown());
    QCOMPARE(m_screen->searchBar()->text(), QString());
}

void TestSearch::chipLayout_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<qreal>("top");
    QTest::addColumn<QList<QRectF>>("frames");
    // Every text measures 100 points, so a chip is 110 wide.
    QTest::newRow("none") << QStringList{} << 42.0 << QList<QRectF>{};
    QTest::newRow("one line") << QStringList{"a", "b"} << 42.0
                              << QList<QRectF>{QRectF(15, 42, 110, 15), QRectF(140, 42, 110, 15)};
    // The second chip starts at 15 + 110 + 15 = 140. A third would run from 265 to 375, past the
    // right margin at 360, so it wraps to the left edge, 25 points lower at 42 + 25 = 67.
    QTest::newRow("wraps at the margin") << QStringList{"a", "b", "c"} << 42.0
                                         << QList<QRectF>{QRectF(15, 42, 110, 15), QRectF(140, 42, 110, 15),
                                                          QRectF(15, 67, 110, 15)};
    // The third chip may still wrap from 150 to 175. The fourth would begin with the line already
    // below 173 and is left out, although there is room beside the third.
    QTest::newRow("stops below 173") << QStringList{"a", "b", "c", "d"} << 150.0
                                     << QList<QRectF>{QRectF(15, 150, 110, 15), QRectF(140, 150, 110, 15),
                                                      QRectF(15, 175, 110, 15)};
    // 174 is past the limit before the first chip, so the result is empty.
    QTest::newRow("starts too low") << QStringList{"a"} << 174.0 << QList<QRectF>{};
}

void TestSearch::chipLayout() {
    QFETCH(QStringList, labels);
    QFETCH(qreal, top);
    QFETCH(QList<QRectF>, frames);
    // The function that measures a text is passed in, so the frames come out the same whatever
    // fonts the machine has. 375 is the width to lay out in.
    QCOMPARE(SearchLabelChips::layout(labels, top, 375, [](const QString &) { return 100.0; }), frames);
}

// The bar lies on the navigation bar, which outlives the screens it serves.
void TestSearch::theSearchBarGoesWithItsScreen() {
    open();
    // Two search screens share one navigation bar here, so the test can see that only the bar of
    // the popped one goes.
    auto *second = new SearchViewController;
    m_fixture->nav->pushViewController(second, false);
    // A QPointer turns null when its object is destroyed, so it can be asked about after the
    // screen is gone; a plain pointer could not.
    const QPointer<SearchBar> bar = second->searchBar();
    QCOMPARE(bar->parentWidget(), m_fixture->nav->navigationBar());
    m_fixture->nav->popViewController(false);
    // Waits instead of checking at once, since the bar may be destroyed only after control returns
    // to the event loop.
    WAIT_VERIFY(!bar);
    QVERIFY(m_screen->searchBar());
}

ORBELUNE_TEST_MAIN(TestSearch)
#include "tst_search.moc"
