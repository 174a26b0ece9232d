/*
 * Drives the two programme list screens against a development server and checks the requests it
 * received, the models the list holds and the text its cells show. A single fixture serves the
 * whole run: it is reset before each test and closed after it. A test that needs particular data
 * scripts the reply first and then pushes the screen, because the load starts without any further
 * call. Replies arrive through the event loop, so a waiting check comes before the plain
 * comparisons that rely on loaded rows.
 */
#include "ProgrammeTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "platform/Toast.h"
#include "programmes/IndexTableViewCell.h"
#include "programmes/MoreCombinationViewController.h"
#include "programmes/RecommCaseViewController.h"
#include "programmes/models/CaseModel.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Settle.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Keeps the order of the requests, so a comparison with {1, 2} checks sequence as well as numbers.
// A request with a missing or non-numeric page appears as 0 instead of being dropped.
QList<int> pages(const QList<DevServer::Request> &requests) {
    QList<int> list;
    for (const DevServer::Request &request : requests)
        list.append(request.params.value("page").toInt());
    return list;
}

// One rate fills all three period fields, so a test may read whichever profit label it likes: a
// rate of -1.5 shows up for one month, six months and the year alike. Every value travels as a
// JSON string, which lets a test send an empty or non-numeric one.
QJsonObject programme(const QString &id, const QString &deadline, const QString &rate, const QString &minPrice) {
    return {{"programmeId", id},      {"programmeName", QStringLiteral("远帆测试%1").arg(id)},
            {"descriptions", "测试"}, {"one_months", rate},
            {"six_months", rate},     {"year_rate", rate},
            {"minPrice", minPrice},   {"deadline", deadline}};
}

} // namespace

class TestProgrammeLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<ProgrammeFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void levelNames_data();
    void levelNames();
    void recommendedPagesByLevel();
    void recommendedShortPageEndsTheList();
    void recommendedRowsFormatRates();
    void allProgrammesPageAndRefresh();
    void allProgrammesRowsKeepServerText();
    void allProgrammesEmpty();
    void rowOpensTheProgramme();

private:
    // The level is handed over before the push, so it is already in place when the screen comes
    // up.
    RecommCaseViewController *openRecommended(const QString &level) {
        auto *list = new RecommCaseViewController;
        list->setPassValue(QVariantMap{{"riskLevel", level}});
        m_fixture->nav->pushViewController(list, false);
        return list;
    }

    // Each programme has a section of its own, so the section number is also the index into
    // dataArray(). The table scrolls without animation, which puts the row in view before its cell
    // is asked for.
    IndexTableViewCell *row(PagedTableViewController *list, int section) {
        list->myTableView()->scrollToRow({section, 0}, false);
        return qobject_cast<IndexTableViewCell *>(list->myTableView()->cellForRow({section, 0}));
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

void TestProgrammeLists::levelNames_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << "1"
                       << "保守型";
    QTest::newRow("2") << "2"
                       << "稳健型";
    QTest::newRow("3") << "3"
                       << "进取型";
    // Level 0 and an empty level share the name of level 3.
    QTest::newRow("0") << "0"
                       << "进取型";
    QTest::newRow("empty") << ""
                           << "进取型";
}

void TestProgrammeLists::levelNames() {
    QFETCH(QString, level);
    QFETCH(QString, name);
    QCOMPARE(RecommCaseViewController::levelName(level), name);
}

void TestProgrammeLists::recommendedPagesByLevel() {
    RecommCaseViewController *list = openRecommended("2");
    QCOMPARE(list->headView()->nameLabel()->text(), QString("稳健型"));
    WAIT_COMPARE(list->dataArray().size(), 20);
    const DevServer::Request first = m_fixture->requests("programme/getUserProgramme").first();
    QCOMPARE(first.params.value("level"), QString("2"));
    QCOMPARE(first.params.value("pageSize"), QString("20"));
    // The key itself must be absent; an empty userId would fail here too.
    QVERIFY(!first.params.contains("userId"));
    renderToPng(m_fixture->window.get(), "programme-recommended");
    list->loadMore();
    WAIT_COMPARE(list->dataArray().size(), 21);
    // The second page brought one row to the first twenty, hence 21 rows from exactly two
    // requests.
    QCOMPARE(pages(m_fixture->requests("programme/getUserProgramme")), (QList<int>{1, 2}));
    // Past the short last page nothing is asked.
    list->loadMore();
    // Waiting for the message lets the refused loadMore() finish before the requests are counted
    // again. The whole history is compared, so a second message would fail.
    WAIT_COMPARE(Toast::history(), QStringList{"没有更多数据了"});
    QCOMPARE(pages(m_fixture->requests("programme/getUserProgramme")), (QList<int>{1, 2}));
    QCOMPARE(list->myTableView()->numberOfSections(), 21);
}

// Nineteen rows are one short of the page size of 20, so the first reply already tells the list
// that there is no second page.
void TestProgrammeLists::recommendedShortPageEndsTheList() {
    QJsonArray nineteen;
    for (int i = 0; i < 19; ++i)
        nineteen.append(programme(QString::number(2000 + i), "1", "3", "1000"));
    m_fixture->server->script("programme/getUserProgramme",
                              DevServer::Reply::success(QJsonObject{{"dataList", nineteen}}));
    RecommCaseViewController *list = openRecommended("1");
    WAIT_COMPARE(list->dataArray().size(), 19);
    list->loadMore();
    WAIT_VERIFY(!list->myTableView()->isFooterRefreshing());
    // The footer has stopped by now; settling gives a request sent late the chance to show up
    // before the pages are counted.
    QVERIFY(settle());
    QCOMPARE(pages(m_fixture->requests("programme/getUserProgramme")), (QList<int>{1}));
    QCOMPARE(list->dataArray().size(), 19);
}

// Covers how this list treats awkward values: an empty rate reads 0.00%, 12345.6 gains a thousands
// separator and two decimals, and a negative rate turns green. The deadline picks the icon: 4 has
// none, 1 has one.
void TestProgrammeLists::recommendedRowsFormatRates() {
    m_fixture->server->script(
        "programme/getUserProgramme",
        DevServer::Reply::success(QJsonObject{
            {"dataList", QJsonArray{programme("1", "4", "", "12345.6"), programme("2", "1", "-1.5", "1000")}}}));
    RecommCaseViewController *list = openRecommended("3");
    WAIT_COMPARE(list->dataArray().size(), 2);
    IndexTableViewCell *cell = row(list, 0);
    QCOMPARE(cell->oneMothProfitLabel->text(), QString("0.00%"));
    QVERIFY(cell->caseIcon->pixmap().isNull());
    QCOMPARE(cell->minPriceLB->text(), QString("12,345.60"));
    QCOMPARE(cell->oneYearIdentLabel->text(), QString("预期年化收益"));
    cell = row(list, 1);
    QCOMPARE(cell->sixMonthProfitLabel->text(), QString("-1.50%"));
    QCOMPARE(cell->sixMonthProfitLabel->textColor(), QColor("#3fae30"));
    QVERIFY(!cell->caseIcon->pixmap().isNull());
}

// Pages hold 6 rows here, not 20. Two pages give 12 rows, and a refresh must replace them with the
// first 6 instead of adding to them.
void TestProgrammeLists::allProgrammesPageAndRefresh() {
    auto *list = new MoreCombinationViewController;
    m_fixture->nav->pushViewController(list, false);
    WAIT_COMPARE(list->dataArray().size(), 6);
    QCOMPARE(m_fixture->requests("programme/getProgrammeList").first().params.value("pageSize"), QString("6"));
    renderToPng(m_fixture->window.get(), "programme-all");
    list->loadMore();
    WAIT_COMPARE(list->dataArray().size(), 12);
    list->refresh();
    WAIT_COMPARE(pages(m_fixture->requests("programme/getProgrammeList")).size(), 3);
    WAIT_COMPARE(list->dataArray().size(), 6);
    QStringList ids;
    for (const QVariant &item : list->dataArray())
        ids.append(item.value<CaseModel>().programmeId);
    // removeDuplicates() returns how many entries it took out, so 0 means the six ids all differ.
    QCOMPARE(ids.removeDuplicates(), 0);
}

// Unlike the recommended list, this one passes a non-numeric rate through as it came and shows --
// for an empty one. Positive rates get a plus sign and red, and prices end in 元 with no thousands
// separator.
void TestProgrammeLists::allProgrammesRowsKeepServerText() {
    m_fixture->server->script(
        "programme/getProgrammeList",
        DevServer::Reply::success(
            QJsonObject{{"dataList", QJsonArray{programme("1", "3", "停牌", "1000"), programme("2", "2", "", ""),
                                                programme("3", "1", "3", "5")}}}));
    auto *list = new MoreCombinationViewController;
    m_fixture->nav->pushViewController(list, false);
    WAIT_COMPARE(list->dataArray().size(), 3);
    IndexTableViewCell *cell = row(list, 0);
    QCOMPARE(cell->oneMothProfitLabel->text(), QString("停牌"));
    QCOMPARE(cell->minPriceLB->text(), QString("1000.00元"));
    cell = row(list, 1);
    QCOMPARE(cell->oneMothProfitLabel->text(), QString("--"));
    QCOMPARE(cell->minPriceLB->text(), QString("0.00元"));
    cell = row(list, 2);
    QCOMPARE(cell->oneYearProfitLabel->text(), QString("+3.00%"));
    QCOMPARE(cell->oneYearProfitLabel->textColor(), QColor("#ef443b"));
}

void TestProgrammeLists::allProgrammesEmpty() {
    m_fixture->server->script("programme/getProgrammeList",
                              DevServer::Reply::success(QJsonObject{{"dataList", QJsonArray{}}}));
    auto *list = new MoreCombinationViewController;
    m_fixture->nav->pushViewController(list, false);
    // The list holds no rows before the reply either, so a wait for zero rows would pass at once;
    // the no-data flag shows that the reply was handled.
    WAIT_VERIFY(list->showNoData());
    QCOMPARE(list->myTableView()->numberOfRowsInSection(0), 0);
}

void TestProgrammeLists::rowOpensTheProgramme() {
    auto *list = new MoreCombinationViewController;
    m_fixture->nav->pushViewController(list, false);
    WAIT_COMPARE(list->dataArray().size(), 6);
    // Section 1 is the second programme, which is why entry 1 of dataArray() is expected below.
    list->myTableView()->selectRow({1, 0});
    auto *page = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(ProgrammeFixture::screenName(page), QString("DepositionPlanViewController"));
    // The whole map is compared, so an extra key handed to the opened page fails as surely as a
    // wrong value.
    const CaseModel second = list->dataArray().at(1).value<CaseModel>();
    QCOMPARE(page->passDic(),
             (QVariantMap{{"programmeId", second.programmeId}, {"programmeName", second.programmeName}}));
}

QTEST_MAIN(TestProgrammeLists)
#include "tst_programmelists.moc"
