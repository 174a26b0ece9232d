/*
 * Checks the watch list screen against a dev server, from the format of a single cell to paging
 * between funds and programmes, late, failed and empty replies, navigation, sign-in and another
 * user's list. Each test starts signed in on a reset fixture and changes that state itself where
 * it needs another. The usual path is to script or hold a reply, push the screen, wait for its
 * list and then compare cells, buttons and the requests the server saw. A script has to be in
 * place before the action that sends the request it answers.
 */
#include "HomeTesting.h"

#include "core/api/OptionalApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/NetTask.h"
#include "funds/charts/PercentLB.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/EditOptionsViewController.h"
#include "home/OptionTableCell.h"
#include "home/OptionsViewController.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/SegmentedControl.h"
#include "platform/Toast.h"
#include "tests/support/SentRequests.h"

#include <QLabel>

namespace {

// insert() replaces a key that is already there, so the code and name given here win over the same
// keys in the figures.
QJsonObject item(const QString &code, const QString &name, const QJsonObject &figures = {}) {
    QJsonObject object = figures;
    object.insert("code", code);
    object.insert("name", name);
    return object;
}

// Null when the cell is not an OptionTableCell. The scroll is not animated, so the cell can be
// fetched straight after it.
OptionTableCell *cellAt(OptionsViewController *screen, int row) {
    screen->tableView()->scrollToRow({0, row}, false);
    return qobject_cast<OptionTableCell *>(screen->tableView()->cellForRow({0, row}));
}

QStringList names(const QList<OptionFundModel> &items) {
    QStringList list;
    for (const OptionFundModel &model : items)
        list.append(model.name);
    return list;
}

} // namespace

class tst_OptionsView : public QObject {
    Q_OBJECT

    OptionsViewController *openOwn() {
        // Pushing the screen leads to its first request, so a test that scripts or holds that
        // reply does so before calling this.
        auto *screen = new OptionsViewController;
        m_fixture->push(screen);
        return screen;
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<HomeScreenFixture>();
        // Routing through the proxy is set up once for the whole class, because one test later
        // holds a reply back there.
        m_fixture->passThroughProxy();
    }
    void init() {
        m_fixture->signIn();
        m_fixture->reset();
    }
    void cleanup() { m_fixture->close(); }

    // A row names just the figures it is about. Those left out read as zero, which is why the rows
    // without fund_net expect 0.0000 as their value.
    void rowFormatsFiguresAndChanges_data() {
        QTest::addColumn<QJsonObject>("figures");
        QTest::addColumn<bool>("programme");
        QTest::addColumn<bool>("monthly");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("color");
        // The value keeps four decimals and the change two: 1.23456 becomes 1.2346, and 1.5
        // becomes +1.50% with the sign written out.
        QTest::newRow("rise") << QJsonObject{{"fund_net", "1.23456"}, {"last_rise", "1.5"}} << false << false
                              << "1.2346"
                              << "+1.50%"
                              << "ef443b";
        QTest::newRow("fall") << QJsonObject{{"fund_net", "2"}, {"last_rise", "-1.5"}} << false << false << "2.0000"
                              << "-1.50%"
                              << "3fae30";
        QTest::newRow("rounds to zero") << QJsonObject{{"last_rise", "0.004"}} << false << false << "0.0000"
                                        << "0.00%"
                                        << "333333";
        // Colour and sign follow the rounded figure, not the raw one: -0.004 rounds to zero at two
        // decimals, so it must show neither a minus nor the colour of a fall.
        QTest::newRow("rounds to minus zero, no sign")
            << QJsonObject{{"last_rise", "-0.004"}} << false << false << "0.0000"
            << "0.00%"
            << "333333";
        QTest::newRow("missing figures read as zero")
            << QJsonObject{{"fund_net", QJsonValue()}} << false << false << "0.0000"
            << "0.00%"
            << "333333";
        // The two changes have opposite signs, so reading last_rise instead of month_rise would
        // fail on both the text and the colour.
        QTest::newRow("monthly change") << QJsonObject{{"last_rise", "2"}, {"month_rise", "-3.2"}} << false << true
                                        << "0.0000"
                                        << "-3.20%"
                                        << "3fae30";
        // A programme shows year_rate as its value, as a percentage with two decimals: 12.3456
        // gives 12.35%. The month's figure is positive here so that using it by mistake would
        // show.
        QTest::newRow("programme, daily change whatever the month")
            << QJsonObject{{"year_rate", "12.3456"}, {"last_rise", "-0.7"}, {"month_rise", "4"}} << true << false
            << "12.35%"
            << "-0.70%"
            << "3fae30";
    }

    void rowFormatsFiguresAndChanges() {
        QFETCH(QJsonObject, figures);
        QFETCH(bool, programme);
        QFETCH(bool, monthly);
        QFETCH(QString, value);
        QFETCH(QString, change);
        QFETCH(QString, color);
        OptionTableCell cell;
        cell.resize(375, 60);
        cell.setItem(
            Utils::objectWithDictionary<OptionFundModel>(QVariant(item("960004", "澄岚新兴动力股票", figures))),
            programme, monthly);
        QCOMPARE(cell.value1Label()->text(), value);
        QCOMPARE(cell.value2Label()->text(), change);
        QCOMPARE(cell.value2Label()->textColor(), Utils::getHexColor(color));
        // The cell is never shown, so isVisible() would be false in every row. isVisibleTo() asks
        // whether the label would appear if the cell did.
        QCOMPARE(cell.numberLabel()->isVisibleTo(&cell), !programme);
    }

    void isTheSecondTabRoot() {
        QCOMPARE(ZOVTabBarViewController::RootScreens.value(1), QString("OptionsViewController"));
        // The screen is made by name and never pushed, so the unique_ptr has to delete it.
        std::unique_ptr<ViewController> root(ScreenRegistry::shared()->create("OptionsViewController"));
        QVERIFY(qobject_cast<OptionsViewController *>(root.get()));
    }

    void showsTheFundsThenTheProgrammes() {
        OptionsViewController *screen = openOwn();
        WAIT_COMPARE(screen->datalist().size(), 4);
        const DevServer::Request sent = m_fixture->requests(OptionalApi::FundsPath).first();
        QCOMPARE(sent.method, QString("GET"));
        // The whole map is compared, so an additional parameter fails the test just as a missing
        // one does.
        QCOMPARE(sent.params, (QMap<QString, QString>{{"userId", User::shareInstance()->userId},
                                                      {"userAuthStr", User::shareInstance()->userAuthStr}}));
        QCOMPARE(cellAt(screen, 0)->nameLabel()->text(), QString("澄岚稳泰纯债债券A"));
        QCOMPARE(cellAt(screen, 0)->numberLabel()->text(), QString("960003"));
        QVERIFY(!screen->emptyView()->isVisible());
        QVERIFY(screen->editButton()->isVisible());
        renderToPng(m_fixture->window.get(), "watchlist_funds");

        // The first call switches to the monthly change and the second back to the daily one.
        // Nothing is awaited in between, so the cells must change from the rows already held.
        screen->testAction();
        QCOMPARE(screen->profitButton()->text(), QString("月涨幅"));
        QCOMPARE(cellAt(screen, 1)->value2Label()->text(), QString("+3.12%"));
        screen->testAction();
        QCOMPARE(screen->profitButton()->text(), QString("日涨幅"));

        screen->segmentDidChange();
        QVERIFY(screen->option());
        QCOMPARE(screen->riseLabel()->text(), QString("年化收益"));
        // Names are compared rather than just a count, so the funds still in the list cannot be
        // taken for the programmes.
        WAIT_COMPARE(names(screen->datalist()), (QStringList{"稳健理财组合", "新兴成长进取组合"}));
        QCOMPARE(cellAt(screen, 0)->value1Label()->text(), QString("5.86%"));
        QVERIFY(!cellAt(screen, 0)->numberLabel()->isVisible());
        renderToPng(m_fixture->window.get(), "watchlist_programmes");
    }

    void replyOfTheSegmentLeftNeverFillsTheShownOne() {
        // The funds' reply waits in the proxy until the programmes are shown, however slowly either is answered.
        m_fixture->proxy->hold(OptionalApi::FundsPath);
        // Collects the ident of each task announced under this notification name. That tells the
        // test when the held reply has been handed on, which the unchanged list could not show by
        // itself.
        QStringList delivered;
        QObject watcher;
        NotificationCenter::defaultCenter()->addObserver(
            &watcher, "OptionsViewController", [&](const Notification &notification) {
                if (auto *task = qobject_cast<NetTask *>(notification.object))
                    delivered.append(task->ident);
            });
        OptionsViewController *screen = openOwn();
        // The funds' request has to reach the server before the segment changes, otherwise there
        // would be no earlier reply to arrive late.
        WAIT_COMPARE(m_fixture->requests(OptionalApi::FundsPath).size(), 1);
        screen->segmentDidChange();
        WAIT_COMPARE(names(screen->datalist()), (QStringList{"稳健理财组合", "新兴成长进取组合"}));
        // Shows that the hold worked: the programmes are on screen and the funds' reply has not
        // been delivered yet.
        QVERIFY(!delivered.contains(OptionalApi::FundsPath));
        m_fixture->proxy->release();
        // Without this wait the last comparison could run before the late reply arrives and pass
        // for nothing.
        WAIT_VERIFY(delivered.contains(OptionalApi::FundsPath));
        QCOMPARE(names(screen->datalist()), (QStringList{"稳健理财组合", "新兴成长进取组合"}));
    }

    void failedReplyEndsPullToRefreshAndKeepsTheList() {
        OptionsViewController *screen = openOwn();
        WAIT_COMPARE(screen->datalist().size(), 4);
        // Scripted only once the list is full, so that there are four rows for the failure to
        // leave alone.
        m_fixture->server->script(OptionalApi::FundsPath, DevServer::Reply::failure("500", QStringLiteral("服务繁忙")));
        screen->tableView()->headerBeginRefreshing();
        // The refresh's own reply is the failure; a reply of the opening that arrives first ends the spinner too.
        WAIT_COMPARE(Toast::history(), QStringList{"服务繁忙"});
        QVERIFY(!screen->tableView()->isHeaderRefreshing());
        QCOMPARE(screen->datalist().size(), 4);
    }

    void emptyListShowsTheAddViewAndHidesEdit() {
        // A successful reply with no entries, unlike a failure, is taken as the state of the list:
        // the add view replaces it and there is nothing to edit.
        m_fixture->server->script(OptionalApi::FundsPath, HomeScreenFixture::list({}));
        OptionsViewController *screen = openOwn();
        WAIT_VERIFY(screen->emptyView()->isVisible());
        QVERIFY(!screen->editButton()->isVisible());
        renderToPng(m_fixture->window.get(), "watchlist_empty");

        screen->addButton()->click();
        QCOMPARE(HomeScreenFixture::screenName(m_fixture->top()), QString("SearchViewController"));
        // Back from the search screen, the list is fetched again.
        m_fixture->server->clearScripts();
        // The scripts are cleared before this pop because coming back sends the request; with the
        // empty reply still scripted the add view would stay.
        m_fixture->nav->popViewController(false);
        WAIT_VERIFY(!screen->emptyView()->isVisible());
        QCOMPARE(screen->datalist().size(), 4);
        QVERIFY(screen->editButton()->isVisible());
    }

    void replyWithoutResultLeavesTheList() {
        OptionsViewController *screen = openOwn();
        WAIT_COMPARE(screen->datalist().size(), 4);
        // The reply is well formed but its data is an empty object. The screen then shows the add
        // view while datalist() keeps its four entries, so the two do not have to agree.
        m_fixture->server->script(OptionalApi::FundsPath,
                                  DevServer::Reply::json(R"({"code":"100","message":"","data":{}})"));
        // Counted after the opening has loaded, so that exactly one more request can be put down
        // to the refresh.
        const int before = m_fixture->requests(OptionalApi::FundsPath).size();
        screen->tableView()->headerBeginRefreshing();
        WAIT_VERIFY(screen->emptyView()->isVisible());
        QCOMPARE(m_fixture->requests(OptionalApi::FundsPath).size(), before + 1);
        QCOMPARE(screen->datalist().size(), 4);
    }

    void rowsOpenTheFundOrTheProgramme() {
        OptionsViewController *screen = openOwn();
        WAIT_COMPARE(screen->datalist().size(), 4);
        // Rows count from zero, so this is the third fund.
        screen->tableView()->selectRow({0, 2});
        auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(HomeScreenFixture::screenName(fundPage), QString("StockAndFundsDetail2ViewController"));
        // value<T>() gives a default object when the variant holds another type, so a wrong
        // hand-over shows as an empty fund code in the next comparisons.
        const auto info = fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
        QCOMPARE(info.fundCode, QString("960001"));
        QCOMPARE(info.fundName, QString("澄岚添益货币A"));
        QCOMPARE(info.fund_money_type, QString("1"));
        m_fixture->nav->popViewController(false);

        screen->segmentDidChange();
        // Four funds against two programmes: the count alone tells that the segment's own list has
        // arrived.
        WAIT_COMPARE(screen->datalist().size(), 2);
        screen->tableView()->selectRow({0, 1});
        auto *programme = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(HomeScreenFixture::screenName(programme), QString("DepositionPlanViewController"));
        QCOMPARE(programme->passDic(), (QVariantMap{{"programmeId", "1315"}, {"programmeName", "新兴成长进取组合"}}));
    }

    void editOpensWithTheSegmentAndACopyOfTheList() {
        OptionsViewController *screen = openOwn();
        screen->segmentDidChange();
        WAIT_COMPARE(screen->datalist().size(), 2);
        screen->editButton()->click();
        // The editor is presented over the screen and not pushed, so it is looked up with
        // presented() instead of top().
        auto *editor = qobject_cast<EditOptionsViewController *>(m_fixture->presented());
        QVERIFY(editor);
        // The editor learns which segment it edits from this string; "comb" goes with the
        // programmes.
        QCOMPARE(editor->builder(), QString("comb"));
        QCOMPARE(editor->datalist(), screen->datalist());
        // Taken just before leaving, so earlier requests for the programmes do not count towards
        // the one expected on return.
        const int before = m_fixture->requests(OptionalApi::ProgrammesPath).size();
        editor->leftAction();
        // Back in view, the tab asks for its list again.
        WAIT_COMPARE(m_fixture->requests(OptionalApi::ProgrammesPath).size(), before + 1);
    }

    void signedOutAsksForSignInOnce() {
        // init() has signed in already, so this has to come before the screen is opened.
        HomeScreenFixture::signOut();
        OptionsViewController *screen = openOwn();
        QCOMPARE(HomeScreenFixture::screenName(m_fixture->presented()), QString("LoginViewController"));
        QVERIFY(screen->showLogin());
        QVERIFY(m_fixture->requests(OptionalApi::FundsPath).isEmpty());

        // The segment changes while the sign-in screen is still up, so the request made after
        // signing in must be for the programmes and not for the funds the screen opened with.
        screen->segmentDidChange();
        auto *login = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        // The order matters: the user must be signed in before the dismiss callback runs, because
        // the request that follows has to carry the new userId. The callback is called by hand
        // here after the screen is dismissed.
        m_fixture->signIn();
        login->dismissViewController(false);
        login->dismissProcess()(0);
        QVERIFY(!screen->showLogin());
        // The segment selected meanwhile is asked for as the signed-in user; the request sent
        // while signed out may reach the server after it.
        WAIT_VERIFY(
            wasSent(m_fixture->requests(OptionalApi::ProgrammesPath), {{"userId", User::shareInstance()->userId}}));
        WAIT_COMPARE(screen->datalist().size(), 2);
    }

    void anotherUsersListIsReadOnly() {
        auto *screen = new OptionsViewController;
        // Builder and passed values are set before the push, since the first request already goes
        // out for the user named there.
        screen->setBuilder("other");
        // The development account of the world that watches four funds.
        screen->setPassDic({{"userid", "20001"}});
        m_fixture->push(screen);
        WAIT_COMPARE(screen->datalist().size(), 4);
        QCOMPARE(m_fixture->requests(OptionalApi::FundsPath).first().params.value("userId"), QString("20001"));
        // For another user both accessors return null, not a hidden widget, so code that uses them
        // must check first.
        QVERIFY(!screen->editButton());
        QVERIFY(!screen->emptyView());
        // The spaces around the titles are part of the text and are compared too.
        QCOMPARE(screen->segmentedControl()->items(), (QStringList{" TA的基金 ", "TA的组合  "}));

        m_fixture->server->script(OptionalApi::FundsPath, HomeScreenFixture::list({}));
        screen->tableView()->headerBeginRefreshing();
        // There is no add view to wait for here, so an empty list is told by showNoData() and by a
        // table without rows.
        WAIT_VERIFY(screen->showNoData());
        QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 0);
    }

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_OptionsView)
#include "tst_optionsview.moc"
