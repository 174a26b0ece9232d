/*
 * Changes something once, by an editor, by a page's comment link or by a posted notice, and counts
 * the requests the screens then send to the development server. A change can reach a screen by two
 * routes, the editor's completion and ChangeNotice, and the counts hold the two together to one
 * load. The tests share a pattern whose order matters: push the screen, let it settle, take a
 * baseline by clearing or remembering the recorded requests, make the change, settle again,
 * compare. A baseline taken before the screen is quiet would charge its first load to the change.
 */
#include "CommunityTesting.h"

#include "account/centre/PersonalInfoCenterViewController.h"
#include "assets/cash/AmountChangeRecordViewController.h"
#include "assets/funds/MyFundsViewController.h"
#include "assets/programmes/TotalProfitDetailViewController.h"
#include "assets/records/DealDetailViewController.h"
#include "assets/records/FundDealDetailViewController.h"
#include "assets/simulated/SimulateDealRecordViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "community/details/CriticleInfo.h"
#include "community/details/FundCriticleDetailViewController.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/AttQuestionModel.h"
#include "community/models/FundIntelegent.h"
#include "community/relations/FancersViewController.h"
#include "community/relations/FundIntelegentViewController.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "community/userpage/AttentionUserViewController.h"
#include "community/userpage/QuestionsTableViewCell.h"
#include "core/net/ChangeNotice.h"
#include "core/web/PageBridge.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "devserver/world/DevWorld.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/Index3ViewController.h"
#include "home/search/SearchViewController.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/WebView.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/PageTap.h"
#include "tests/support/Settle.h"
#include "tests/support/WorldSession.h"

namespace {

// The page-to-app schemes must be known to the engine before the application object exists.
const bool schemesRegistered = (PageBridge::registerSchemes(), true);

} // namespace

// A list that reloads itself when its editor reports back is not reloaded a second time by the notice of the same
// change: one post or comment, one reload of what the list shows.
class tst_OneReload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The initialiser ran at namespace scope, before the main that QTEST_MAIN defines built
        // the application, so reading the constant confirms the registration came first.
        QVERIFY(schemesRegistered);
        // One fixture serves the whole run; init() brings it back to a signed-in start before each
        // data row, so a test may change the world freely.
        m_fixture = std::make_unique<CommunityScreenFixture>();
    }
    // Runs before each data row. Scripts left by an earlier row would answer in place of the
    // world. The saved title and content are kept through Utils and not by the fixture, so they
    // are emptied by hand.
    void init() {
        m_fixture->reset();
        m_fixture->server->clearScripts();
        m_fixture->signIn();
        Utils::saveTitle(QString());
        Utils::saveContent(QString());
    }
    // Runs after a failed check too, so a screen left open by one row does not reach the next.
    void cleanup() { m_fixture->close(); }

    // Two lists by two kinds of change. The path is the request that fills the list, and the one
    // whose number is compared.
    void aPostOrACommentReloadsTheListOnce_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QString>("listPath");
        QTest::newRow("the stream, a post") << "stream" << true << "feed/selfFeed";
        QTest::newRow("the stream, a comment") << "stream" << false << "feed/selfFeed";
        QTest::newRow("a fund's feeds, a post") << "fund" << true << "comment/getFeedByFundCode";
        QTest::newRow("a fund's feeds, a comment") << "fund" << false << "comment/getFeedByFundCode";
    }

    void aPostOrACommentReloadsTheListOnce() {
        QFETCH(QString, list);
        QFETCH(bool, post);
        QFETCH(QString, listPath);
        FeedListViewController *screen = nullptr;
        if (list == "stream") {
            screen = new HotPointViewController;
        } else {
            screen = new FundCriticleTableViewCellViewController;
            // The fund is handed over before the push, so the screen has it when it makes its
            // first request.
            screen->setPassDic({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
        }
        m_fixture->push(screen);
        // Sections show that the first answer has arrived, and settling shows that nothing else is
        // under way. The single request checked next is the baseline for the count at the end.
        WAIT_VERIFY(screen->numberOfSections(screen->myTableView()) > 0 && settle());
        QCOMPARE(m_fixture->requests(listPath).size(), 1);

        // The two lists name their publishing button differently, so the cast picks the button;
        // both buttons present the same editor.
        if (post) {
            if (auto *stream = qobject_cast<HotPointViewController *>(screen))
                stream->rightBtn()->click();
            else
                qobject_cast<FundCriticleTableViewCellViewController *>(screen)->publishButton()->click();
            auto *editor = qobject_cast<PublishHotPointViewController *>(m_fixture->presented());
            // The cast gives null when nothing, or something other than this editor, was
            // presented. The check stops the test before the pointer is used.
            QVERIFY(editor);
            typeKeys(editor->contentTV(), "逢低加一点");
            editor->rightBtn()->click();
        } else {
            // A comment starts from a row of the list, here the first, and has an editor class of
            // its own.
            auto *row = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({0, 0}));
            QVERIFY(row);
            row->bbsButton()->click();
            auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
            QVERIFY(editor);
            typeKeys(editor->textView(), "说得好");
            editor->rightBtn()->click();
        }
        // The editor's going is not enough: a second reload may start a little later. Settling
        // gives it time to be recorded, so that a duplicate fails the count below and does not
        // slip past it.
        WAIT_VERIFY(!m_fixture->presented() && settle());
        // One request from the first load and one from the change make two. Three would mean that
        // the completion and the notice had both loaded the list, one that neither had.
        QCOMPARE(m_fixture->requests(listPath).size(), 2);
    }

    // A comment from a page of the site reloads the page when its editor reports back. A post's page shows
    // nothing else, so the notice of the comment loads nothing more; the fund page's header is not on its page, and
    // the notice loads it once.
    void aCommentFromAPageLoadsEachPartOnce_data() {
        // The paths are the parts a screen loads separately. A post's page has one, while the fund
        // page has its web page and the fund's data for the header, each expected to grow by one.
        QTest::addColumn<bool>("fundPage");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("a post's page") << false << QStringList{"dynamic/index"};
        QTest::newRow("a guaranteed fund's page")
            << true << QStringList{"guarantee/GuaraFundDetail.html", "fund/getFundInfo"};
    }

    void aCommentFromAPageLoadsEachPartOnce() {
        QFETCH(bool, fundPage);
        QFETCH(QStringList, paths);
        // The editor slides away as in the app: a load on the notice starts as it begins to go, the one on its
        // report as it has gone. At once, the engine would drop the first of the two.
        Animation::setInstant(false);
        // The guard puts the setting back on each way out, also on the early return of a failed
        // check. Otherwise the tests that follow would run with real animations and their timing.
        const auto instantAgain = qScopeGuard([] { Animation::setInstant(true); });
        WebView *page = openPage(fundPage);
        QVERIFY(page);
        QVERIFY(settle());
        // Counts are remembered and not assumed to be 1, because openPage() may have reloaded a
        // slow page. A page loaded twice starts at 2 here and must end at 3.
        QHash<QString, int> loads;
        for (const QString &path : paths)
            loads.insert(path, int(m_fixture->requests(path).size()));

        // The tap goes through the web page, so the editor is waited for. In the list tests a
        // button's click has presented it by the next line.
        QVERIFY(PageTap::tap(page, "comment"));
        WAIT_VERIFY(qobject_cast<FundCriticleEditViewController *>(m_fixture->presented()));
        auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
        typeKeys(editor->textView(), "说得好");
        editor->rightBtn()->click();
        // The page's load starts a moment after the editor has gone; by then any other load had started.
        WAIT_VERIFY(!m_fixture->presented() && std::all_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
            return m_fixture->requests(path).size() > loads.value(path);
        }));
        // By now each path has grown by at least one. Settling leaves room for a surplus load to
        // be recorded before the exact comparison.
        QVERIFY(settle());
        for (const QString &path : paths)
            QCOMPARE(m_fixture->requests(path).size(), loads.value(path) + 1);
    }

    // The answer's completion asks for the page the questions are at; the notice of the answer does not take the
    // whole page back to page 1.
    void anAnswerKeepsTheQuestionsAtTheirPage() {
        // Somebody else has to ask, so a second session is signed in beside the one the fixture
        // holds. Nine new questions push the list past its first page of ten: it ends at 12, three
        // of which the world held already.
        const WorldSession asker = WorldSession::signIn(*m_fixture->server, QStringLiteral("13800138001"));
        for (int i = 0; i < 9; ++i) {
            // The first three characters of the answer are its code. A refused question is caught
            // here, and not later as a wait for items that never come.
            QCOMPARE(
                asker.post("userqa/question", {{"auserId", "20001"}, {"content", QString("第%1问").arg(i)}}).left(3),
                QString("100"));
        }
        // The page is opened for the signed-in user, so the questions on it are the ones this user
        // can answer.
        FundIntelegent own;
        own.user_id = User::shareInstance()->userId;
        auto *page = new AttentionUserViewController;
        page->setPassValue(QVariant::fromValue(own));
        m_fixture->push(page);
        WAIT_VERIFY(page->segment(UserPageSegment::Questions).items.size() == 10 && settle());
        // Loading more takes no segment as an argument and works on the selected one, so the
        // questions are selected first. Ten items and the two of the second page make 12.
        page->selectSegment(UserPageSegment::Questions);
        page->loadMoreAction();
        WAIT_VERIFY(page->segment(UserPageSegment::Questions).items.size() == 12 && settle());
        QCOMPARE(page->segment(UserPageSegment::Questions).page, 2);

        // Drops the requests for pages 1 and 2, so the counts below hold nothing but what the
        // answer caused.
        m_fixture->server->clearRequests();
        // Section 0 is the profile row and the items start in section 1, so this is the first
        // question.
        auto *row = qobject_cast<QuestionsTableViewCell *>(page->myTableView()->cellForRow({1, 0}));
        QVERIFY(row);
        row->commentButton()->click();
        auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
        QVERIFY(editor);
        typeKeys(editor->textView(), "分批买入");
        editor->rightBtn()->click();
        WAIT_VERIFY(!m_fixture->presented() && settle());
        // One request, for page 2, is the completion's. The notice would show as a second list
        // request, or as one for the user's information, which belongs to loading the whole page.
        QCOMPARE(m_fixture->requests("userqa/getlist").size(), 1);
        QCOMPARE(m_fixture->requests("userqa/getlist").first().params.value("page"), QString("2"));
        QCOMPARE(m_fixture->requests("account/OtherUserInfo").size(), 0);
        QCOMPARE(page->segment(UserPageSegment::Questions).page, 2);
        // Still 12 items: the second page's answer replaced its own two questions. Appending them
        // again would give 14, and starting over from page 1 would leave 10.
        QCOMPARE(page->segment(UserPageSegment::Questions).items.size(), 12);
    }

    // Every screen that listens to a change notice loads what it shows once for one change: on show at once, covered
    // as it shows again. No path is asked twice. A post's page is counted by the comment written on it, above.
    void aChangeLoadsEachScreenOnce_data() {
        // The last column says whether something must be loaded. Where it is false the test still
        // fails on a path asked twice, but accepts that nothing is asked.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("loads");
        // The kind is the one the screen listens for; posting another would load nothing and prove
        // nothing. The search and the personal page need not ask anything while on show.
        const QList<std::tuple<const char *, ChangeNotice::Kinds, bool>> screens{
            {"HotPointViewController", ChangeNotice::Feeds, true},
            {"FundCriticleTableViewCellViewController", ChangeNotice::Feeds, true},
            {"FundCriticleDetailViewController", ChangeNotice::Feeds, true},
            {"AttentionUserViewController", ChangeNotice::Follows, true},
            {"FundIntelegentViewController", ChangeNotice::Follows, true},
            {"FancersViewController", ChangeNotice::Follows, true},
            {"StockAndFundsDetail2ViewController", ChangeNotice::WatchList, true},
            {"Index3ViewController", ChangeNotice::Feeds, true},
            {"SearchViewController", ChangeNotice::Follows, false},
            {"PersonalInfoCenterViewController", ChangeNotice::Profile, false},
            {"MyFundsViewController", ChangeNotice::Money, true},
            {"AmountChangeRecordViewController", ChangeNotice::Money, true},
            {"SimulateDealRecordViewController", ChangeNotice::Simulated, true},
            {"SimulateViewController", ChangeNotice::Simulated, true},
            {"DealDetailViewController", ChangeNotice::Money, true},
            {"FundDealDetailViewController", ChangeNotice::Money, true},
            {"TotalProfitDetailViewController", ChangeNotice::Money, true}};
        for (const auto &[screen, kinds, loads] : screens) {
            // The endings of the row names carry meaning: the test reads "covered" back from the
            // tag. Seventeen screens, in two states except for the search, make 33 rows.
            QTest::addRow("%s, on show", screen) << QString(screen) << int(kinds) << loads;
            // Covered, it loads as it shows again; the search shows what it found before and asks nothing then.
            if (QLatin1String(screen) != "SearchViewController")
                QTest::addRow("%s, covered", screen) << QString(screen) << int(kinds) << true;
        }
    }

    void aChangeLoadsEachScreenOnce() {
        QFETCH(QString, screen);
        QFETCH(int, kinds);
        QFETCH(bool, loads);
        // The state is taken from the row's name and not from a column, so renaming the rows
        // changes what is tested.
        const bool covered = QString(QTest::currentDataTag()).endsWith("covered");
        FullScreenViewController *shown = make(screen);
        m_fixture->push(shown);
        QVERIFY(settle());
        if (covered) {
            // A bare screen on top takes the tested one out of view without adding a listener from
            // the table above.
            m_fixture->push(new FullScreenViewController);
            QVERIFY(settle());
        }
        // Forgets the first load. What is recorded from here on follows from the notice, or from
        // the screen showing again.
        m_fixture->server->clearRequests();
        // A covered screen is expected to remember the notice until the pop below shows it again;
        // the pop is not animated, so that happens at once.
        ChangeNotice::shared()->post(ChangeNotice::Kinds(kinds));
        if (covered)
            m_fixture->nav->popViewController(false);
        QVERIFY(settle());
        QHash<QString, int> asked;
        // The server records other requests as well. Counted are the paths of its interface and
        // the post's page, which is a web page and so has to be named apart.
        const QStringList api = m_fixture->server->apiPaths();
        for (const DevServer::Request &request : m_fixture->server->requests()) {
            if (api.contains(request.path) || request.path == "dynamic/index")
                ++asked[request.path];
        }
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QString("%1 asked %2 times").arg(it.key()).arg(it.value())));
        if (loads)
            QVERIFY2(!asked.isEmpty(), "nothing was loaded again");
    }

    // The first question to a user whose 问答 list is empty loads that list once.
    void aFirstQuestionLoadsTheQuestionsOnce() {
        // Picks a user, other than the viewer, of whom nothing was asked yet. The ordering makes
        // it the same one in each run, and an empty result is caught below before a page is opened
        // on nobody.
        const QString asked = m_fixture->server->world().text(
            "SELECT id FROM users WHERE id <> ? AND id NOT IN (SELECT asked FROM questions) ORDER BY id LIMIT 1",
            {User::shareInstance()->userId});
        QVERIFY(!asked.isEmpty());
        FundIntelegent them;
        them.user_id = asked;
        auto *page = new AttentionUserViewController;
        page->setPassValue(QVariant::fromValue(them));
        m_fixture->push(page);
        // An empty list looks the same before and after its answer, so the request is waited for
        // and not the items.
        WAIT_VERIFY(!m_fixture->requests("userqa/getlist").isEmpty() && settle());
        QVERIFY(page->segment(UserPageSegment::Questions).items.isEmpty());
        auto *header = qobject_cast<AttentionUserTableViewCell *>(page->myTableView()->cellForRow({0, 0}));
        QVERIFY(header);
        m_fixture->server->clearRequests();
        header->questBtn()->click();
        auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
        QVERIFY(editor);
        typeKeys(editor->textView(), "什么时候加仓？");
        editor->rightBtn()->click();
        // The count goes from none to one, which shows that the question arrived; settling then
        // lets a second load appear before the requests are counted.
        WAIT_VERIFY(!m_fixture->presented() && page->segment(UserPageSegment::Questions).items.size() == 1 && settle());
        QCOMPARE(m_fixture->requests("userqa/getlist").size(), 1);
    }

private:
    // A screen that listens to change notices, handed what it needs to show.
    static FullScreenViewController *make(const QString &name) {
        // The names are those in the first column of aChangeLoadsEachScreenOnce_data(). A new row
        // there needs a branch here, since a name that matches none ends at the simulated deal
        // record.
        if (name == "HotPointViewController")
            return new HotPointViewController;
        if (name == "FundCriticleTableViewCellViewController") {
            auto *screen = new FundCriticleTableViewCellViewController;
            screen->setPassDic({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
            return screen;
        }
        if (name == "FundCriticleDetailViewController") {
            auto *screen = new FundCriticleDetailViewController;
            CriticleInfo info;
            info.comment_id = "90001";
            info.code = "000001";
            screen->setPassValue(QVariant::fromValue(info));
            return screen;
        }
        if (name == "AttentionUserViewController") {
            FundIntelegent them;
            them.user_id = "30001";
            auto *screen = new AttentionUserViewController;
            screen->setPassValue(QVariant::fromValue(them));
            return screen;
        }
        if (name == "FundIntelegentViewController")
            return new FundIntelegentViewController;
        if (name == "FancersViewController") {
            auto *screen = new FancersViewController;
            screen->setPassDic({{"action", "hisFancers"}, {"destId", "30001"}});
            return screen;
        }
        if (name == "StockAndFundsDetail2ViewController") {
            // This screen takes the fund as a typed value under one key, where the feed list above
            // takes its fields as separate entries.
            DepositionPlan_FundInfo fund;
            fund.fundCode = "000001";
            fund.fundName = "澄岚成长&价值混合";
            fund.fund_money_type = "0";
            auto *screen = new StockAndFundsDetail2ViewController;
            screen->setPassDic({{"FundInfo", QVariant::fromValue(fund)}});
            return screen;
        }
        if (name == "Index3ViewController")
            return new Index3ViewController;
        if (name == "SearchViewController")
            return new SearchViewController;
        if (name == "PersonalInfoCenterViewController")
            return new PersonalInfoCenterViewController;
        if (name == "MyFundsViewController")
            return new MyFundsViewController;
        if (name == "AmountChangeRecordViewController")
            return new AmountChangeRecordViewController;
        if (name == "DealDetailViewController") {
            auto *screen = new DealDetailViewController;
            screen->setBuilder(QStringLiteral("all"));
            return screen;
        }
        if (name == "FundDealDetailViewController")
            return new FundDealDetailViewController;
        if (name == "TotalProfitDetailViewController")
            return new TotalProfitDetailViewController;
        // The two classes are unrelated pointer types to the conditional operator, so one side is
        // cast to their common base. Both screens need the user whose simulated account they show.
        auto *screen = name == "SimulateViewController"
                           ? static_cast<FullScreenViewController *>(new SimulateViewController)
                           : new SimulateDealRecordViewController;
        screen->setPassDic({{"userId", User::shareInstance()->userId}});
        return screen;
    }

    // A post's page in the web container, or a guaranteed fund's page, pushed and shown with its comment link; null
    // when it never showed. On a loaded machine the engine's first load can outlast the page's time-out, which stops
    // it: such a load is made again.
    WebView *openPage(bool fundPage) {
        // Stays null unless the screen hands out a web view. The page belongs to its screen, so
        // the caller must not delete it.
        WebView *page = nullptr;
        if (fundPage) {
            DepositionPlan_FundInfo fund;
            fund.fundCode = "960002";
            fund.fundName = "澄岚安盈保本混合";
            fund.fund_money_type = "2";
            auto *screen = new StockAndFundsDetail2ViewController;
            screen->setPassDic({{"FundInfo", QVariant::fromValue(fund)}});
            m_fixture->push(screen);
            page = screen->webView();
        } else {
            auto *screen = new WebViewController;
            // The post's id is given twice, in the dictionary and in the address; the two have to
            // name the same post.
            screen->setPassDic({{"WEB_USEAGE", "hotPoint"}, {"dynameicModel", QVariantMap{{"fid", "50000"}}}});
            screen->setReqUrlStr(WebAddress::feedPage("50000"));
            m_fixture->push(screen);
            page = screen->webView();
        }
        if (!page)
            return nullptr;
        // Not loading is true of a page that failed or was stopped as well, so the document itself
        // is asked for the comment link that the test is going to tap.
        const auto shown = [page] {
            return !page->isLoading() &&
                   PageTap::evaluated(page, QStringLiteral("document.getElementById('comment') !== null")).toBool();
        };
        // A page that shows within the first wait is never reloaded. Each reload adds to the
        // recorded requests, which is why the caller takes its baseline after this method.
        for (int attempt = 0; attempt < 3 && !waitUntil(shown); ++attempt)
            page->reload();
        return shown() ? page : nullptr;
    }

    // Empty until initTestCase(), so the fixture's widgets are made after the application object
    // and not along with the test object.
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_OneReload)
#include "tst_onereload.moc"
