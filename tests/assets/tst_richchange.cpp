/*
 * Checks the asset-change page against scripted server replies: axis titles, summary figures, the
 * chart header and the redraw on return. One fixture serves the whole run and is reset before and
 * closed after each test. A test that needs its own reply must script it before open() pushes the
 * page. open() returns once the profit request is answered and the HUD is gone, so cells can be
 * read at once.
 */
#include "AssetsTesting.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/rich/RichChangeViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/Plotwane.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

class TestRichChange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void axisTitles_data();
    void axisTitles();
    void chartAndFigures();
    void noPointsLeaveTheHeaderCollapsed();
    void everyVisitRedrawsTheChart();

private:
    // Counts the earlier requests before pushing, so the wait ends on the answer to this page's
    // own request and not on an older one.
    RichChangeViewController *open() {
        const qsizetype asked = m_fixture->requests("userAssets/getUserAssetsProfit").size();
        auto *page = m_fixture->push(new RichChangeViewController);
        waitOrFail([&] {
            return answered(*m_fixture->server, "userAssets/getUserAssetsProfit", asked + 1) &&
                   !page->HUD()->isShowing();
        });
        return page;
    }
    // The cast is unchecked: the row must exist in section 0 and hold this cell class.
    static QString value(RichChangeViewController *page, int row) {
        return static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow({0, row}))->valueLabel()->text();
    }
    static QJsonObject profit(const QJsonArray &points) {
        return {{"countInvestment", "10000"}, {"marketCap", "11250.5"}, {"countProfit", "-1250.5"},
                {"todayProfit", "0"},         {"max", "12000"},         {"min", "9000"},
                {"dataList", points}};
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestRichChange::axisTitles_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("zero minimum") << 1000 << 0 << QStringList{"1000", "500", "0"};
    // The span of 9 halves to 4 in whole numbers and 5 - 4 gives the 1, whereas halving the sum of
    // 5 and -4 would give 0.
    QTest::newRow("negative minimum truncates") << 5 << -4 << QStringList{"5", "1", "-4"};
    QTest::newRow("middle at zero") << 10 << -10 << QStringList{"10", "0", "-10"};
}

void TestRichChange::axisTitles() {
    QFETCH(int, max);
    QFETCH(int, min);
    QTEST(RichChangeHeadView::axisTitles(max, min), "titles");
}

void TestRichChange::chartAndFigures() {
    m_fixture->server->script(
        "userAssets/getUserAssetsProfit",
        AssetsFixture::reply(profit({QJsonObject{{"dateTime", "2016-03-01 10:00:00"}, {"profitPrice", "9500"}},
                                     QJsonObject{{"dateTime", "2016-03-02 10:00:00"}, {"profitPrice", "11250.5"}}})));
    RichChangeViewController *page = open();
    QCOMPARE(page->navigationItem()->title(), QString("资产变动"));
    QCOMPARE(value(page, 0), QString("10,000.00元"));
    QCOMPARE(value(page, 1), QString("11,250.50元"));
    QCOMPARE(value(page, 2), QString("-1,250.50元"));
    QCOMPARE(value(page, 3), QString("0.00元"));
    QCOMPARE(page->headView()->height(), RichChangeHeadView::ChartHeight);
    QVERIFY(page->chart());
    QCOMPARE(page->chart()->content().values.size(), 2);
    // The ends are the reply's max and min, not the highest and lowest point (11250.5 and 9500).
    // The middle is 12000 - 3000 / 2 = 10500.
    QCOMPARE(page->chart()->content().yAxisTitles, QStringList({"12000", "10500", "9000"}));
    // Captions are gathered without regard to order. 今天 must be among them although both points
    // carry dates of their own.
    QStringList captions;
    for (const QLabel *label : page->headView()->findChildren<QLabel *>())
        captions.append(label->text());
    QVERIFY(captions.contains("2016-03-01"));
    QVERIFY(captions.contains("今天"));
    QVERIFY(captions.contains("金额(元)"));
}

void TestRichChange::noPointsLeaveTheHeaderCollapsed() {
    // The figures do not depend on the points: an empty dataList still fills the rows, and only
    // the chart is left out.
    m_fixture->server->script("userAssets/getUserAssetsProfit", AssetsFixture::reply(profit({})));
    RichChangeViewController *page = open();
    QCOMPARE(value(page, 1), QString("11,250.50元"));
    QVERIFY(page->headView()->height() < 1);
    QVERIFY(!page->chart());
}

void TestRichChange::everyVisitRedrawsTheChart() {
    RichChangeViewController *page = open();
    QCOMPARE(page->chartDatas().size(), 30);
    WAIT_VERIFY(!page->chart()->isAnimating());
    renderToPng(m_fixture->window.get(), "asset-change");
    // QPointer turns null when the chart is destroyed, so the wait below can tell that the old
    // chart is gone without touching freed memory.
    QPointer<Plotwane> first = page->chart();
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_VERIFY(!first && page->chart());
    // The request may reach the server after the chart is drawn again from the kept reply; its answer draws it once
    // more.
    WAIT_VERIFY(answered(*m_fixture->server, "userAssets/getUserAssetsProfit", 2));
    // Searching the children also catches an older chart left behind in the header, which chart()
    // alone would not reveal.
    QCOMPARE(page->headView()->findChildren<Plotwane *>().size(), 1);
}

ORBELUNE_TEST_MAIN(TestRichChange)
#include "tst_richchange.moc"
