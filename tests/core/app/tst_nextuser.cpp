/*
 * Plays two users one after the other in a single run of the app and compares what the screens
 * hold before and after the change. The first user leaves traces on the home, watch list, stream
 * and personal tabs, and each trace is verified as it is made, so that its absence later means
 * something. After the sign-out and the second sign-in, the root screens kept by pointer are
 * examined first, then newly created ones. The steps depend on each other through the fixture's
 * shell, the session and the search history, so their order matters.
 */
#include "AppShellFixture.h"

#include "account/centre/UserCenterViewController.h"
#include "assets/records/DealDetailViewController.h"
#include "assets/records/DealListViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/userpage/AttentionUserViewController.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "home/Index3TableViewCellL0_x.h"
#include "home/Index3ViewController.h"
#include "home/OptionsViewController.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchViewController.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/ScreenRegistry.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Someone signs in after another user has used every tab: no screen alive, nor one opened next, shows anything of
// the first user.
class tst_NextUser : public QObject {
    Q_OBJECT

    template <class Screen> Screen *open(int tab, const QString &name) {
        // The screen stays on the tab's stack until the test pops it, so a later open on the same
        // tab would lie above it.
        auto *screen = qobject_cast<Screen *>(ScreenRegistry::shared()->create(name));
        m_app->push(tab, screen);
        return screen;
    }

    // Every text the window shows now.
    QStringList textsShown() const {
        // Only labels, buttons and line edits that are visible count. Widgets of a tab that is not
        // selected are skipped, so a test must select the tab before it asks.
        QStringList texts;
        const QWidget *window = m_app->window();
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible())
                texts.append(label->text());
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                texts.append(button->text());
        }
        for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
            if (field->isVisible())
                texts.append(field->text());
        }
        return texts;
    }

    // Looks for the first user's phone number as well as the nickname. A failing check returns
    // from this helper only, with the offending text as its message.
    void showsNothingOf(const QString &nick) const {
        for (const QString &text : textsShown())
            QVERIFY2(!text.contains(nick) && !text.contains("13800138000"), qPrintable(text));
    }

    // Search is presented over the home screen inside a navigation controller of its own, whose
    // top screen is returned. The test closes it with rightBtn before it goes on with the home
    // tab.
    SearchViewController *openSearch(Index3ViewController *home) const {
        QTest::mouseClick(home->searchBar(), Qt::LeftButton);
        m_app->settle();
        return qobject_cast<SearchViewController *>(
            qobject_cast<NavigationController *>(home->presentedViewController())->topViewController());
    }

    // A row of the home tab's feeds, scrolled into view.
    static Index3TableViewCellL0_x *homeFeedRow(Index3ViewController *home, int row) {
        const IndexPath path{Index3ViewController::FeedSection, row};
        home->tableView()->scrollToRow(path, false);
        return qobject_cast<Index3TableViewCellL0_x *>(home->tableView()->cellForRow(path));
    }

    // Feeds come either as maps or as DynameicModel values, so both are brought to the same two
    // fields first. A feed with fid "50000" and is_praise "1" adds "50000" to the result; any
    // other is_praise adds nothing.
    static QStringList praisedFeeds(const QVariantList &feeds) {
        QStringList praised;
        for (const QVariant &feed : feeds) {
            const QVariantMap fields = feed.canConvert<QVariantMap>() && feed.toMap().contains("fid")
                                           ? feed.toMap()
                                           : QVariantMap{{"fid", feed.value<DynameicModel>().fid},
                                                         {"is_praise", feed.value<DynameicModel>().is_praise}};
            if (fields.value("is_praise").toString() == QLatin1String("1"))
                praised.append(fields.value("fid").toString());
        }
        return praised;
    }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<AppShellFixture>(); }
    void cleanup() { m_app->close(); }

    void theNextUserFindsNothingOfTheFirstOnAnyScreen() {
        m_app->launch();
        const QString firstNick = QStringLiteral("澄岚投资者");

        // Home: praise, a search, and an investor followed from a post, whose page stays open.
        auto *home = m_app->root<Index3ViewController>(0);
        // Comparing with exactly one feed below also shows that no other feed was praised before
        // the click.
        homeFeedRow(home, 0)->praiseBtn->click();
        m_app->settle();
        QCOMPARE(praisedFeeds(home->dataArray()), QStringList{"50000"});
        SearchViewController *search = openSearch(home);
        search->searchBar()->setText("960004");
        m_app->settle();
        // "1" marks the fund as already on this user's watch list; the same search by the next
        // user must give "0".
        QCOMPARE(search->fundInfoArray().value(0).isAdd, QString("1"));
        // Chooses a row of the results, steps back from the page that opens, then closes the
        // search. The history holds one entry afterwards, which the next user must not find.
        search->didSelectRow(search->tableView(), {1, 1});
        m_app->settle();
        search->navigationController()->popViewController(false);
        search->rightBtn()->click();
        m_app->settle();
        QCOMPARE(SearchHistoryStore::list().size(), 1);
        homeFeedRow(home, 0)->authorBtn->click();
        m_app->settle();
        auto *investor = qobject_cast<AttentionUserViewController *>(m_app->top(0));
        QVERIFY(investor);
        // A value of 2 or more counts as followed, and an empty one converts to 0. The action runs
        // only when needed, so the investor ends up followed whatever the starting state.
        if (investor->account().is_follow.toInt() < 2) {
            investor->attentionAction();
            m_app->settle();
        }
        QVERIFY(investor->account().is_follow.toInt() >= 2);

        // Watch list: one of its funds, open.
        m_app->selectTab(1);
        auto *watchList = m_app->root<OptionsViewController>(1);
        QVERIFY(!watchList->datalist().isEmpty());
        // Copied now because the list is expected to be empty once the next user is in; the code
        // is needed then to open the same fund.
        const QString watchedCode = watchList->datalist().first().code;
        watchList->didSelectRow(watchList->tableView(), {0, 0});
        m_app->settle();
        auto *watched = qobject_cast<StockAndFundsDetail2ViewController *>(m_app->top(1));
        QVERIFY(watched);
        QCOMPARE(watched->optionButton()->text(), QString("删除自选"));

        // Stream: praise.
        m_app->selectTab(3);
        auto *stream = m_app->root<HotPointViewController>(3);
        qobject_cast<Index3TableViewCell1_x *>(stream->myTableView()->cellForRow({1, 0}))->zanButton()->click();
        m_app->settle();
        QVERIFY(!praisedFeeds(stream->dataArray()).isEmpty());

        // Mine: the simulated account and the orders, looked at; then the user centre, where the user signs out.
        m_app->selectTab(4);
        // The balance must be filled in here, so the screen really has loaded the first user's
        // account before it is popped.
        QVERIFY(!open<SimulateViewController>(4, "SimulateViewController")->simulateAccount().av_money.isEmpty());
        m_app->pop(4);
        QVERIFY(!open<DealListViewController>(4, "DealListViewController")->allDealVC()->datalist().isEmpty());
        m_app->pop(4);
        // This screen is left open through the sign-out and the next sign-in, which makes it the
        // one pushed screen that has to change users while alive.
        auto *centre = open<UserCenterViewController>(4, "UserCenterViewController");
        QVERIFY(textsShown().contains(firstNick));
        centre->contentTableView()->selectRow({3, 0});
        // Button 1 of the prompt confirms the sign-out, as the session check below shows.
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        m_app->settle();
        QVERIFY(!MobileSession::shareInstance()->isLogin());
        // What the user had opened on the other tabs has gone with them.
        for (int tab : {0, 1, 3})
            QVERIFY(m_app->shell()->isAtRoot(tab));
        QCOMPARE(m_app->top(4), static_cast<ViewController *>(centre));

        // The next user signs in where the stream asks for it.
        m_app->selectTab(3);
        m_app->signInOnTheLoginScreen(QStringLiteral("13800138001"));
        QCOMPARE(User::shareInstance()->nick, QString("新手小岚"));
        // The expected balance and number of orders are taken from this user's own world at the
        // end, rather than written into the test.
        const WorldSession next = m_app->world(QStringLiteral("13800138001"));

        // The screens alive.
        QCOMPARE(praisedFeeds(stream->dataArray()), QStringList());
        m_app->selectTab(4);
        // Checked twice on this tab: first the user centre still lying on top, then the root
        // screen under it once that is popped.
        showsNothingOf(firstNick);
        m_app->pop(4);
        showsNothingOf(firstNick);
        m_app->selectTab(1);
        QVERIFY(watchList->datalist().isEmpty());
        m_app->selectTab(0);
        QCOMPARE(praisedFeeds(home->dataArray()), QStringList());
        showsNothingOf(firstNick);

        // The screens opened now.
        auto *fund = qobject_cast<StockAndFundsDetail2ViewController *>(
            ScreenRegistry::shared()->create("StockAndFundsDetail2ViewController"));
        // Created by hand instead of through open, because the fund has to be passed in before the
        // screen is pushed. The first user saw 删除自选 for this same code, so 加自选 shows that the
        // state follows the user.
        DepositionPlan_FundInfo info;
        info.fundCode = watchedCode;
        fund->setPassDic({{"FundInfo", QVariant::fromValue(info)}});
        m_app->push(0, fund);
        QCOMPARE(fund->optionButton()->text(), QString("加自选"));
        m_app->pop(0);
        // The same row leads to the investor the first user followed. The old page went with the
        // sign-out, so the pointer is taken afresh from the top of the tab.
        homeFeedRow(home, 0)->authorBtn->click();
        m_app->settle();
        investor = qobject_cast<AttentionUserViewController *>(m_app->top(0));
        QVERIFY(investor);
        QVERIFY(investor->account().is_follow.toInt() < 2);
        m_app->pop(0);
        search = openSearch(home);
        // Read before anything is typed, so that this user's own search cannot add to the history.
        QVERIFY(SearchHistoryStore::list().isEmpty());
        search->searchBar()->setText("960004");
        m_app->settle();
        QCOMPARE(search->fundInfoArray().value(0).isAdd, QString("0"));
        search->rightBtn()->click();
        m_app->settle();
        m_app->selectTab(4);
        QCOMPARE(open<SimulateViewController>(4, "SimulateViewController")->simulateAccount().av_money,
                 next.result("simulation/index").toObject().value("av_money").toString());
        m_app->pop(4);
        QCOMPARE(open<DealListViewController>(4, "DealListViewController")->allDealVC()->datalist().size(),
                 next.result("userAssets/getBuyOrderFund", {{"type", "-1"}}).toArray().size());

        // The order list is still open here, so its texts are searched first and those of the
        // tab's root after the pop.
        showsNothingOf(firstNick);
        m_app->pop(4);
        showsNothingOf(firstNick);
        m_app->selectTab(0);
        // The first user's last toast has gone by now too.
        WAIT_VERIFY(m_app->window()->findChildren<Toast *>().isEmpty());
        // Called for its scrolling alone, so that the picture is taken with the first feed row in
        // view.
        homeFeedRow(home, 0);
        renderToPng(m_app->window(), "nextuser-home");
    }

private:
    std::unique_ptr<AppShellFixture> m_app;
};

ORBELUNE_TEST_MAIN(tst_NextUser)
#include "tst_nextuser.moc"
