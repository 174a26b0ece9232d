/*
 * Runs the recommendation, subject, money fund and news lists against a scripted development
 * server. A screen test pushes its screen on the shared fixture, waits until dataArray has the
 * expected size, and then reads table rows, recorded requests, toasts and the screen on top. The
 * fixture is reset before a test and closed after it, because the checks compare whole request
 * lists and the whole toast history. Row heights, tag frames and tag widths are checked through
 * static functions, with no list loaded.
 */
#include "HomeTesting.h"

#include "core/api/FundApi.h"
#include "core/api/HomeApi.h"
#include "core/net/NetTask.h"
#include "core/screens/PlaceholderViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/RedLabel.h"
#include "funds/charts/PercentLB.h"
#include "funds/detail/MaxWithdrawView.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundViewController.h"
#include "home/funds/IndexFundTableViewCell0_x.h"
#include "home/funds/IndexFundTableViewCell2_x.h"
#include "home/funds/IndexHeaderTableViewCell.h"
#include "home/funds/IndexViewController.h"
#include "home/funds/MoreArticlViewController.h"
#include "home/funds/MoreFundViewController.h"
#include "home/models/IndexArticleInfo.h"
#include "home/models/IndexFundsInfo.h"
#include "home/models/MoreFundInfo.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/NotificationCenter.h"
#include "platform/Toast.h"

#include <QLabel>

namespace {

// Three kinds of empty subject can be built. An undefined value leaves fundList out, an empty
// array is sent as it is, and a default QJsonValue() is null rather than undefined, so it is
// inserted as null.
QJsonObject subject(const QString &name, const QJsonValue &funds) {
    QJsonObject object{{"subject_name", name}};
    if (!funds.isUndefined())
        object.insert("fundList", funds);
    return object;
}

// The numbers are sent as strings. Several tags go into the one tags string, parted by commas.
QJsonObject recommendedFund(const QString &code, const QString &tags = QString()) {
    return {{"fund_code", code},
            {"fund_name", QString("澄岚推荐基金" + code)},
            {"year_income", "12.5"},
            {"maxinum", "18.2"},
            {"describe", "长期业绩稳健"},
            {"tags", tags},
            {"discount", "4"},
            {"fund_money_type", "0"}};
}

// Keeps the order of the requests, so a comparison catches a page asked twice as well as one left
// out. A request without a readable page number counts as 0 and fails the comparison too.
QList<int> pages(const QList<DevServer::Request> &requests) {
    QList<int> list;
    for (const DevServer::Request &request : requests)
        list.append(request.params.value("page").toInt());
    return list;
}

} // namespace

// The fixture is built once for the class, while init and cleanup run around every test function
// and every data row.
class tst_FundLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    // What to buy.

    void reasonFoldRule_data() {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("button");
        QTest::addColumn<qreal>("folded");
        QTest::addColumn<qreal>("unfolded");
        // Without the button the row is the text height plus 43, folded or not: 40 + 43 = 83 and
        // 70 + 43 = 113.
        QTest::newRow("short") << 40.0 << false << 83.0 << 83.0;
        QTest::newRow("at 70, no button") << 70.0 << false << 113.0 << 113.0;
        // The button alone does not make a row taller or foldable: 75 shows it, yet both heights
        // are 75 + 43 = 118. The long text opens to 200 + 58 = 258.
        QTest::newRow("button, short row") << 75.0 << true << 118.0 << 118.0;
        // The folded height of a long text depends on the font, so -1 tells the test to work it
        // out instead of reading it here.
        QTest::newRow("long") << 200.0 << true << -1.0 << 258.0;
    }

    void reasonFoldRule() {
        QFETCH(qreal, height);
        QFETCH(bool, button);
        QFETCH(qreal, folded);
        QFETCH(qreal, unfolded);
        QCOMPARE(IndexHeaderTableViewCell::showsButton(height), button);
        // The second argument says whether the row is unfolded.
        QCOMPARE(IndexHeaderTableViewCell::rowHeight(height, true), unfolded);
        if (folded > 0) {
            QCOMPARE(IndexHeaderTableViewCell::rowHeight(height, false), folded);
        } else {
            // One character cannot wrap at a width of 60, so this measures a single line. The
            // folded row then holds four such lines plus the same 43 as a short row.
            const qreal line = IndexHeaderTableViewCell::textHeight("字", 60);
            QCOMPARE(IndexHeaderTableViewCell::rowHeight(height, false), 4 * line + 43);
        }
    }

    void recommendationsFoldAndOpenFunds() {
        auto *screen = new IndexViewController;
        m_fixture->push(screen);
        // Six is the page size asked for, so the wait ends when the first page has been taken in.
        // The table may be read from here on.
        WAIT_COMPARE(screen->dataArray().size(), 6);
        QCOMPARE(m_fixture->requests("home/index").first().params,
                 (QMap<QString, QString>{{"page", "1"}, {"pageSize", "6"}}));
        const auto first = screen->dataArray().at(0).value<IndexFundsInfo>();
        QCOMPARE(first.classDes, QString("fund"));
        TableView *table = screen->myTableView();
        // Rows 0 to 3 come before the funds, which is why row 4 below is compared with
        // fundList.at(0).
        QCOMPARE(table->numberOfRowsInSection(0), 4 + int(first.fundList.size()));
        // The fifth recommendation carries no funds: its reason alone.
        QCOMPARE(table->numberOfRowsInSection(4), 1);
        auto *header = qobject_cast<MoreFundHeadView *>(screen->viewForHeader(table, 0));
        QCOMPARE(header->titleLB()->text(), QString("25-12-12, 周五 推荐"));
        renderToPng(m_fixture->window.get(), "whattobuy");

        // The second recommendation has a long reason: folded to four lines until unfolded.
        table->scrollToRow({1, 0}, false);
        // The cast gives null for a row of another class, so the check after it has to come before
        // the button is used.
        auto *reason = qobject_cast<IndexHeaderTableViewCell *>(table->cellForRow({1, 1}));
        QVERIFY(reason && reason->originAricleBtn()->isVisible());
        QCOMPARE(reason->originAricleBtn()->text(), QString("查看原文"));
        // Measured before the click, since the click changes this row's height.
        const qreal foldedHeight = table->rectForRow({1, 1}).height();
        reason->originAricleBtn()->click();
        // The expected height comes from the cell's own measuring functions at the screen's width
        // of 375, so the table and the cell must agree on the unfolded row.
        QCOMPARE(
            table->rectForRow({1, 1}).height(),
            IndexHeaderTableViewCell::rowHeight(
                IndexHeaderTableViewCell::textHeight(screen->dataArray().at(1).value<IndexFundsInfo>().describe, 375),
                true));
        QVERIFY(table->rectForRow({1, 1}).height() > foldedHeight);
        // The cell is asked for again instead of using the earlier pointer, so the check holds
        // even if the table put another cell in its place while unfolding.
        QCOMPARE(qobject_cast<IndexHeaderTableViewCell *>(table->cellForRow({1, 1}))->originAricleBtn()->text(),
                 QString("收起原文"));
        renderToPng(m_fixture->window.get(), "whattobuy_unfolded");

        table->scrollToRow({0, 4}, false);
        auto *row = qobject_cast<IndexFundTableViewCell0_x *>(table->cellForRow({0, 4}));
        const auto fund = first.fundList.at(0).value<IndexFundInfo>();
        // This list adds the percent sign to the value, while the subjects list shows the same
        // field as it came.
        QCOMPARE(row->maxWithDrawLB()->text(), fund.maxinum + "%");
        QCOMPARE(row->discountLabel()->text(), QString("买入费率%1折").arg(fund.discount));
        // Row 3 still belongs to the part above the funds, so selecting it leaves the screen on
        // top. Row 4 is the first that opens a fund.
        table->selectRow({0, 3});
        QCOMPARE(m_fixture->top(), screen);
        table->selectRow({0, 4});
        auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fundCode, fund.fund_code);
        // Popped without animation, so the list is on top again before rightAction pushes the next
        // screen.
        m_fixture->nav->popViewController(false);

        screen->rightAction();
        QVERIFY(qobject_cast<AllFundPagedViewController *>(m_fixture->top()));
    }

    void recommendationsPageAndEndOfList() {
        auto *screen = new IndexViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 6);
        // The pages bring 6, 6 and 3 recommendations, which makes the totals 12 and 15.
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 12);
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 15);
        // An empty page stands ready for a fourth request. The page list at the end shows that it
        // is not fetched: three items instead of six already told the screen that the list is
        // over, and the toast comes from that.
        m_fixture->server->script(HomeApi::HomeIndexPath,
                                  DevServer::Reply::success(QJsonObject{{"fund", QJsonArray{}}}));
        screen->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        QCOMPARE(screen->dataArray().size(), 15);
        // Reaching the end must not be taken for an empty list while 15 items are shown.
        QVERIFY(!screen->showNoData());
        // Past the short third page nothing is asked.
        QCOMPARE(pages(m_fixture->requests("home/index")), (QList<int>{1, 2, 3}));
    }

    // Funds by subject.

    void tagsStopAtTheFirstThatOverflows() {
        QVERIFY(IndexFundTableViewCell0_x::tagFrames({}, 375).isEmpty());
        // The fourth tag is too wide for what is left of the line. The short fifth might still
        // fit, but placing stops at the fourth, so three frames come back and the tags shown are
        // the first ones in their order.
        const QList<QRectF> frames =
            IndexFundTableViewCell0_x::tagFrames({"五星评级", "长期稳健", "低回撤", "明星经理长期重仓基金", "短"}, 375);
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames.first().topLeft(), QPointF(15, 11));
        // Tags stand 22 apart, and the last must end by 360, which leaves the same 15 at the right
        // of 375 as at the left.
        QCOMPARE(frames.at(1).left(), frames.at(0).right() + 22);
        QVERIFY(frames.last().right() <= 360);
    }

    void subjectsGroupFundsAndExplainTheDrawdown() {
        auto *screen = new MoreFundViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 3);
        QCOMPARE(m_fixture->requests("fundInfo/fundList").first().params,
                 (QMap<QString, QString>{{"pageSize", "3"}, {"page", "1"}}));
        TableView *table = screen->myTableView();
        QCOMPARE(table->numberOfSections(), 3);
        auto *header = qobject_cast<MoreFundHeadView *>(screen->viewForHeader(table, 0));
        QCOMPARE(header->titleLB()->text(), QString("新能源"));
        auto *row = qobject_cast<IndexFundTableViewCell0_x *>(table->cellForRow({0, 0}));
        const IndexFundInfo fund = screen->dataArray().at(0).value<MoreFundInfo>().fundInfoArray.at(0);
        // Shown without an added percent sign, unlike in the recommendations.
        QCOMPARE(row->maxWithDrawLB()->text(), fund.maxinum);
        QCOMPARE(row->descritionLB()->text(), fund.describe);
        renderToPng(m_fixture->window.get(), "subjects");

        // The explanation belongs to the screen and not to the row: the row's button opens it, and
        // the action of the view inside it closes it again.
        QVERIFY(!screen->maxWithDrawContainer()->isVisible());
        row->maxWithDrawButton()->click();
        QVERIFY(screen->maxWithDrawContainer()->isVisible());
        renderToPng(m_fixture->window.get(), "subjects_drawdown");
        screen->maxWithdrawView()->btnAction();
        QVERIFY(!screen->maxWithDrawContainer()->isVisible());

        table->selectRow({0, 0});
        auto *fundPage = qobject_cast<FullScreenViewController *>(m_fixture->top());
        // The fund page receives its fund through passDic under FundInfo, as it does from the
        // recommendations.
        QCOMPARE(fundPage->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fundCode, fund.fund_code);
        m_fixture->nav->popViewController(false);
        screen->rightAction();
        QVERIFY(qobject_cast<AllFundPagedViewController *>(m_fixture->top()));
    }

    void subjectsRefreshReplacesCachedAndFreshPages() {
        auto *screen = new MoreFundViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 3);
        // A second page is loaded first, so the refresh has to drop later pages as well as replace
        // page 1.
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 6);
        // Page 1 again: its cached copy first, then the fresh one; neither is added twice.
        QList<bool> fromCache;
        QObject watcher;
        // Finished loads are announced under the screen's class name with the task as the object.
        // Noting the flag of each task keeps the order in which the two copies arrived.
        NotificationCenter::defaultCenter()->addObserver(
            &watcher, "MoreFundViewController", [&](const Notification &notification) {
                if (auto *task = qobject_cast<NetTask *>(notification.object))
                    fromCache.append(task->isDataFromCache);
            });
        screen->refresh();
        // Waiting for both entries matters: after the cached copy alone the list could already
        // have its three subjects.
        WAIT_COMPARE(fromCache, (QList<bool>{true, false}));
        QVERIFY(screen->pageSizeCacheArray().isEmpty());
        // Adding the fresh copy to the cached one would give 6 here, and keeping the old pages
        // would give more.
        QCOMPARE(screen->dataArray().size(), 3);
        QCOMPARE(screen->myTableView()->numberOfSections(), 3);
    }

    void subjectsNeverAskAShortPageAgain() {
        auto *screen = new MoreFundViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 3);
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 6);
        // Eight subjects: the third page is short, and the next load-more goes on to the fourth.
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 8);
        screen->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        // Page 4 is asked here, unlike in the recommendations, where a short page ends the list. A
        // counter that stayed on the short page would ask for page 3 again and could add its two
        // subjects twice.
        QCOMPARE(pages(m_fixture->requests(FundApi::FundListPath)), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(screen->myTableView()->numberOfSections(), 8);
    }

    void subjectWithoutFundsAndEmptyPages() {
        // Three subjects fill a page of three. They cover a filled list, a null list and an empty
        // one.
        m_fixture->server->script(
            FundApi::FundListPath,
            HomeScreenFixture::list({subject("新能源", QJsonArray{recommendedFund("970001", "五星评级,低回撤")}),
                                     subject("黄金避险", QJsonValue()), subject("大消费", QJsonArray{})}));
        auto *screen = new MoreFundViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 3);
        // A subject whose list is null keeps its section and header place but has no rows.
        QCOMPARE(screen->myTableView()->numberOfRowsInSection(1), 0);
        auto *row = qobject_cast<IndexFundTableViewCell0_x *>(screen->myTableView()->cellForRow({0, 0}));
        // The one string with a comma in it becomes two tag labels.
        QCOMPARE(row->tagLabels().size(), 2);

        // An empty later page ends the list; the subjects shown stay.
        m_fixture->server->script(FundApi::FundListPath, HomeScreenFixture::list({}));
        screen->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        QVERIFY(!screen->showNoData());
        QCOMPARE(screen->myTableView()->numberOfSections(), 3);

        // Only an empty first page shows no data.
        screen->refresh();
        // The empty reply is still scripted for page 1. The cached first page may be shown before
        // it, so the state is waited for and not read at once.
        WAIT_VERIFY(screen->showNoData());
        QCOMPARE(screen->myTableView()->numberOfRowsInSection(0), 0);
    }

    // Fund news.

    void categoryTagIsTenPointsWiderThanItsText() {
        Fonts::install();
        // One character and eight: the margin of 10 stays the same, with no least width for the
        // short name.
        for (const QString &name : {QStringLiteral("债"), QStringLiteral("海外资产配置研究")}) {
            QCOMPARE(IndexFundTableViewCell2_x::tagWidth(name), Utils::widthForText(name, 13, Fonts::system(12)) + 10);
        }
    }

    void newsPagesAndOpensTheArticle() {
        auto *screen = new MoreArticlViewController;
        m_fixture->push(screen);
        // Articles come in pages of 20, so the 57 arrive as 20, 20 and 17.
        WAIT_COMPARE(screen->dataArray().size(), 20);
        QCOMPARE(m_fixture->requests("article/index").first().params,
                 (QMap<QString, QString>{{"pageSize", "20"}, {"page", "1"}}));
        auto *row = qobject_cast<IndexFundTableViewCell2_x *>(screen->myTableView()->cellForRow({0, 0}));
        const auto article = screen->dataArray().at(0).value<IndexArticleInfo>();
        QCOMPARE(row->titleLB()->text(), article.title);
        // Widget widths are whole numbers, so the measured width is rounded up; rounding down
        // could cut off the end of the text.
        QCOMPARE(row->subTitleLB()->width(),
                 int(std::ceil(IndexFundTableViewCell2_x::tagWidth(article.category_name))));
        renderToPng(m_fixture->window.get(), "news");

        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 40);
        // The world's 57 articles.
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 57);
        screen->loadMore();
        WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
        // The third page of 17 is short, so the fourth load shows the toast without sending a
        // request.
        QCOMPARE(pages(m_fixture->requests("article/index")), (QList<int>{1, 2, 3}));

        // The web container stands in as a placeholder: only its hand-over matters here.
        ScreenRegistry::shared()->registerScreen("WebViewController",
                                                 [] { return new PlaceholderViewController("WebViewController"); });
        screen->myTableView()->selectRow({0, 0});
        auto *web = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(HomeScreenFixture::screenName(web), QString("WebViewController"));
        QCOMPARE(web->builder(), QString("shouldLogin"));
        // The whole map is compared, so an extra key handed to the web screen fails as well as a
        // wrong article.
        QCOMPARE(web->passDic(), (QVariantMap{{"article_id", article.article_id}}));
    }

    void newsWithoutResultOnTheFirstPageShowsNoData() {
        // The reply carries a success code but an empty object in place of a list. On the first
        // page that counts as no data, and no toast goes with it.
        m_fixture->server->script(HomeApi::ArticlesPath,
                                  DevServer::Reply::json(R"({"code":"100","message":"","data":{}})"));
        auto *screen = new MoreArticlViewController;
        m_fixture->push(screen);
        WAIT_VERIFY(screen->showNoData());
        QVERIFY(Toast::history().isEmpty());
    }

    void laterPageWithoutResultChangesNothing_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("path");
        // The first column picks the screen class and the second the address whose reply is
        // replaced.
        QTest::newRow("money funds") << "money" << FundApi::ListPagePath;
        QTest::newRow("news") << "news" << HomeApi::ArticlesPath;
    }

    void laterPageWithoutResultChangesNothing() {
        QFETCH(QString, list);
        QFETCH(QString, path);
        // Both branches of the conditional need one common type, so the first is cast to the
        // shared base and the second converts to it.
        PagedTableViewController *screen = list == "money"
                                               ? static_cast<PagedTableViewController *>(new AllMoneyFundViewController)
                                               : new MoreArticlViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 20);
        // Scripted after the first page has arrived, so the reply without a result meets page 2.
        m_fixture->server->script(path, DevServer::Reply::json(R"({"code":"100","message":"","data":{}})"));
        screen->myTableView()->footerBeginRefreshing();
        // Nothing else on the screen changes with this reply, so the end of the footer's refresh
        // is the sign that it was handled.
        WAIT_VERIFY(!screen->myTableView()->isFooterRefreshing());
        // Proves that page 2 was really asked for; without this the checks below would also pass
        // if the pull had done nothing.
        QCOMPARE(pages(m_fixture->requests(path)), (QList<int>{1, 2}));
        QVERIFY(Toast::history().isEmpty());
        QVERIFY(!screen->showNoData());
        QCOMPARE(screen->myTableView()->numberOfRowsInSection(0), 20);
    }

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_FundLists)
#include "tst_fundlists.moc"
