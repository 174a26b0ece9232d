/*
 * Tests the detail page of a programme: its folding introduction, the profit charts by period, the
 * fund pie, the watch button and the checks on the way to buying. The page loads the programme
 * when it appears, and that reply brings the first period's profits along; the other periods are
 * fetched when their tab is first chosen. Tests open the page, wait for the programme, act through
 * its buttons and tabs, and then compare both what is shown and how many requests the server
 * received.
 */
#include "ProgrammeTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/TrendChartView.h"
#include "funds/detail/DepositionPlanTableViewCell0.h"
#include "platform/NavigationItem.h"
#include "platform/PagingScrollView.h"
#include "platform/Toast.h"
#include "programmes/DepositionPlanCells.h"
#include "programmes/DepositionPlanViewController.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextDocument>

class TestProgrammeDetail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<ProgrammeFixture>(); }
    // Tests start signed out. Those that need a user sign in themselves, before they open the
    // page.
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void introductionFolds_data();
    void introductionFolds();
    void showsTheProgramme();
    void introductionExpandsAndFolds();
    void eachPeriodFetchedOnce();
    void halfwayScrollLoadsNothing();
    void unknownPeriodIgnored();
    void reappearingKeepsOneCopy();
    void elevenFundsReuseTheFirstColour();
    void watchNeedsSignIn();
    void watchToggles();
    void buyWalksTheGate();
    void buyOpensAmountEntry();

private:
    // Returns as soon as the page is pushed, before the server has answered. Tests that read the
    // programme use openLoaded().
    DepositionPlanViewController *open(const QString &id = QStringLiteral("1001"),
                                       const QString &name = QStringLiteral("澄岚稳健增利组合")) {
        auto *page = new DepositionPlanViewController;
        page->setPassDic({{QStringLiteral("programmeId"), id}, {QStringLiteral("programmeName"), name}});
        m_fixture->nav->pushViewController(page, false);
        return page;
    }

    DepositionPlanViewController *openLoaded(const QString &id = QStringLiteral("1001")) {
        DepositionPlanViewController *page = open(id);
        // The programme's id is empty until the reply has been read. If it does not come in time
        // the test is marked as failed, but the page is still returned and the caller goes on with
        // it.
        if (!waitUntil([page] { return !page->depostionPlanInfo1().programmeId.isEmpty(); }))
            QTest::qFail("no programme reply", __FILE__, __LINE__);
        return page;
    }

    // Tabs count from 0 and periods from 1, so tab 1, the quarter, fills profitList(2) and is
    // requested with a `dateParam` of 2.
    static void chooseTab(DepositionPlanViewController *page, int index) {
        page->trendCell()->tabContainer->setSelectedSegmentIndex(index, false, true);
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

// The limit for folding is a text height of 78. Up to there the row is the text plus 20: 40 gives
// 60.
void TestProgrammeDetail::introductionFolds_data() {
    QTest::addColumn<qreal>("textHeight");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<qreal>("rowHeight");
    QTest::newRow("no text") << 0.0 << false << 20.0;
    QTest::newRow("short") << 40.0 << false << 60.0;
    // At exactly 78 the text still fits, so the row is 78 + 20 = 98 and nothing is folded.
    QTest::newRow("exactly folded height") << 78.0 << false << 98.0;
    // Above 78 the folded row has a fixed height of 115, however long the text is. Expanded, the
    // same 120 of text takes 158.
    QTest::newRow("long folded") << 120.0 << false << 115.0;
    QTest::newRow("long expanded") << 120.0 << true << 158.0;
}

void TestProgrammeDetail::introductionFolds() {
    QFETCH(qreal, textHeight);
    QFETCH(bool, expanded);
    QFETCH(qreal, rowHeight);
    QCOMPARE(DepositionPlanViewController::introductionRowHeight(textHeight, expanded), rowHeight);
}

void TestProgrammeDetail::showsTheProgramme() {
    DepositionPlanViewController *page = openLoaded();
    QCOMPARE(page->navigationItem()->title(), QString("澄岚稳健增利组合"));
    QCOMPARE(page->fundInfoList().size(), 4);
    QCOMPARE(page->numOfPeople()->text(), QString("1286人已购买"));
    // The first period came with the programme itself, which is why no separate profit request may
    // have been sent, as checked two lines on.
    QCOMPARE(page->profitList(1).size(), 22);
    QCOMPARE(page->trendChartView(1)->content().array2.size(), 22);
    QVERIFY(m_fixture->requests(QStringLiteral("programme/programmeProfit")).isEmpty());
    const DevServer::Request request = m_fixture->requests(QStringLiteral("programme/getProgramme")).last();
    QCOMPARE(request.params.value("programmeId"), QString("1001"));
    // One row for the pie and one for each of the four funds.
    QCOMPARE(page->myTableView()->numberOfRowsInSection(2), 5);
    renderToPng(m_fixture->window.get(), "programme-detail-top");
    // The pie lies further down the page, so its row is brought into view before its cell is asked
    // for.
    page->myTableView()->scrollToRow({2, 0}, false);
    QVERIFY(page->pieCell());
    QCOMPARE(page->pieCell()->pieChartView->slices().size(), 4);
    QCOMPARE(page->pieCell()->minPriceLB->text(), QString("1000.00"));
    renderToPng(m_fixture->window.get(), "programme-detail-scrolled");
    page->myTableView()->scrollToRow({2, 4}, false);
    renderToPng(m_fixture->window.get(), "programme-detail-bottom");
}

void TestProgrammeDetail::introductionExpandsAndFolds() {
    DepositionPlanViewController *page = openLoaded();
    TableView *table = page->myTableView();
    const qreal folded = table->rectForRow({0, 0}).height();
    // The height that introductionFolds() expects of a long text, so the development server's
    // description is long enough to fold.
    QCOMPARE(folded, 115.0);
    auto *introduction = qobject_cast<DepositionPlanTableViewCell0 *>(table->cellForRow({0, 0}));
    // Folded, it shows whole lines within its 78 points: no line is cut through, so the label's last row of pixels
    // is blank.
    QLabel *label = introduction->introductionLB;
    QVERIFY(label->height() > 0 && label->height() <= 78);
    const QImage drawn = label->grab().toImage();
    const int bottom = drawn.height() - 1;
    // Compares the bottom row of pixels with its own first pixel. A line of text cut in half would
    // leave ink somewhere along it and so a second colour.
    for (int x = 0; x < drawn.width(); ++x)
        QVERIFY2(drawn.pixel(x, bottom) == drawn.pixel(0, bottom), qPrintable(QStringLiteral("ink at x=%1").arg(x)));
    // The description shows formatted, as its text and not its markup.
    QTextDocument shown;
    // Reading the label's text as HTML and taking the plain text shows what a user sees. Markup
    // that had been escaped would turn up here as visible tags, and the start would not match.
    shown.setHtml(label->text());
    QCOMPARE(label->textFormat(), Qt::RichText);
    QVERIFY(shown.toPlainText().startsWith(QStringLiteral("以债券基金为底仓")));
    // Stands for a tap on the introduction's button. The same call expands a folded row and, made
    // a second time below, folds it again.
    page->didClickInView(nullptr, nullptr, IndexPath{0, 0});
    QVERIFY(page->isLoadeMoreBtnSelected());
    QVERIFY(table->rectForRow({0, 0}).height() > folded);
    renderToPng(m_fixture->window.get(), "programme-detail-expanded");
    page->didClickInView(nullptr, nullptr, IndexPath{0, 0});
    QCOMPARE(table->rectForRow({0, 0}).height(), folded);
}

void TestProgrammeDetail::eachPeriodFetchedOnce() {
    DepositionPlanViewController *page = openLoaded();
    const QString path = QStringLiteral("programme/programmeProfit");
    // Quarter, month, quarter again before the first answer: one request.
    chooseTab(page, 1);
    // The quarter's first request is still under way when the tab is left and chosen again, so the
    // page has to remember that it has asked, not just what it has received.
    chooseTab(page, 0);
    chooseTab(page, 1);
    WAIT_COMPARE(page->profitList(2).size(), 60);
    QCOMPARE(m_fixture->requests(path).size(), 1);
    QCOMPARE(m_fixture->requests(path).first().params.value("dateParam"), QString("2"));
    QCOMPARE(page->trendChartView(2)->content().array1.size(), 60);
    // The charts lie side by side, 375 wide, so the second one starts at 375. The picture waits
    // until the scroll has arrived there.
    WAIT_COMPARE(page->trendCell()->trendScrollContainer->contentOffsetX(), 375.0);
    renderToPng(m_fixture->window.get(), "programme-detail-quarter");
    // By now the quarter's answer is in. Going back to it shows the series already held, and the
    // count stays at one.
    chooseTab(page, 0);
    chooseTab(page, 1);
    QCOMPARE(m_fixture->requests(path).size(), 1);
    // Tab 3 is period 4, the second of the periods to be fetched here, so the count rises to two.
    chooseTab(page, 3);
    WAIT_COMPARE(page->profitList(4).size(), 240);
    QCOMPARE(m_fixture->requests(path).last().params.value("dateParam"), QString("4"));
    QCOMPARE(m_fixture->requests(path).size(), 2);
}

void TestProgrammeDetail::halfwayScrollLoadsNothing() {
    DepositionPlanViewController *page = openLoaded();
    PagingScrollView *charts = page->trendCell()->trendScrollContainer;
    // 562.5 lies between the second chart, at 375, and the third, at 750. A stop there belongs to
    // neither page, so the chosen tab stays as it was.
    charts->setContentOffsetX(375 * 1.5);
    // Setting the offset in code is not a drag, so the signal that ends one is sent by hand.
    Q_EMIT charts->didEndDecelerating();
    QCOMPARE(page->trendCell()->tabContainer->selectedSegmentIndex(), 0);
    charts->setContentOffsetX(375 * 2);
    Q_EMIT charts->didEndDecelerating();
    QCOMPARE(page->trendCell()->tabContainer->selectedSegmentIndex(), 2);
    WAIT_COMPARE(page->profitList(3).size(), 120);
    // Just the third chart was asked for; the stop halfway sent nothing.
    QCOMPARE(m_fixture->requests(QStringLiteral("programme/programmeProfit")).size(), 1);
}

void TestProgrammeDetail::unknownPeriodIgnored() {
    DepositionPlanViewController *page = openLoaded();
    // The page asks for the quarter, but this reply names period 7. Profits are filed by the
    // period the reply names, and one that the page does not have must be dropped, not put under
    // the tab that is open.
    m_fixture->server->script(QStringLiteral("programme/programmeProfit"),
                              DevServer::Reply::success(QJsonObject{
                                  {"dateParam", "7"}, {"dataList", QJsonArray{QJsonObject{{"pgProfit", "1"}}}}}));
    chooseTab(page, 1);
    WAIT_VERIFY(answered(*m_fixture->server, "programme/programmeProfit"));
    // That the server has answered does not mean the page has read the reply. The progress display
    // going away shows that it has.
    WAIT_VERIFY(!page->HUD()->isVisible());
    // Starts at 2 because period 1 was filled by the programme's own reply.
    for (int period = 2; period <= 4; ++period)
        QVERIFY(page->profitList(period).isEmpty());
    // Nothing arrived for the quarter, so choosing it again asks again.
    m_fixture->server->clearScripts();
    // Tab 1 is still the chosen one, so the test leaves it first in order to choose it anew.
    chooseTab(page, 0);
    chooseTab(page, 1);
    WAIT_COMPARE(page->profitList(2).size(), 60);
}

// The page loads the programme again when it comes back into view. The new profits must replace
// the old ones: if they were added, the 22 values would become 44.
void TestProgrammeDetail::reappearingKeepsOneCopy() {
    DepositionPlanViewController *page = openLoaded();
    auto *cover = new FullScreenViewController;
    m_fixture->nav->pushViewController(cover, false);
    m_fixture->nav->popViewController(false);
    // Two answers, counting the one from the first opening.
    WAIT_VERIFY(answered(*m_fixture->server, "programme/getProgramme", 2));
    WAIT_VERIFY(!page->HUD()->isVisible());
    QCOMPARE(page->profitList(1).size(), 22);
    QCOMPARE(page->trendChartView(1)->content().array2.size(), 22);
}

// Uses more funds than there are colours, to see that the pie, its spoken description and the rows
// below it keep in step.
void TestProgrammeDetail::elevenFundsReuseTheFirstColour() {
    QJsonArray funds;
    for (int i = 0; i < 11; ++i)
        funds.append(QJsonObject{{"fundCode", QString::number(600000 + i)},
                                 {"fundName", QStringLiteral("云栖测试%1号").arg(i + 1)},
                                 {"proportion", "9.09"}});
    m_fixture->server->script(QStringLiteral("programme/getProgramme"),
                              DevServer::Reply::success(QJsonObject{
                                  {"programmeId", "1009"},
                                  {"programmeName", "云栖十一"},
                                  {"fundList", funds},
                                  {"profit", QJsonObject{{"dataList", QJsonArray{}}, {"HS300Profit", "0"}}}}));
    DepositionPlanViewController *page = openLoaded(QStringLiteral("1009"));
    // Index 10 is the eleventh fund, for which the colours start again from the first.
    QCOMPARE(page->colorForSliceAtIndex(nullptr, 10), QColor("#53a3ed"));
    page->myTableView()->scrollToRow({2, 0}, false);
    QCOMPARE(page->pieCell()->pieChartView->slices().size(), 11);
    // A screen reader hears each fund of the pie with its weight, as the rows under it show them.
    const QString heard =
        QAccessible::queryAccessibleInterface(page->pieCell()->pieChartView)->text(QAccessible::Description);
    QVERIFY2(heard.startsWith("云栖测试1号 9.09%，云栖测试2号 9.09%，") && heard.endsWith("云栖测试11号 9.09%"),
             qPrintable(heard));
    // The pie takes row 0 and the eleven funds rows 1 to 11, so the last row belongs to index 10
    // and has to carry the same colour as its slice.
    QCOMPARE(page->myTableView()->numberOfRowsInSection(2), 12);
    page->myTableView()->scrollToRow({2, 11}, false);
    auto *row = qobject_cast<DepositionPlanTableViewCell5 *>(page->myTableView()->cellForRow({2, 11}));
    QVERIFY(row);
    QVERIFY(row->hintRectView->styleSheet().contains("53a3ed"));
    QCOMPARE(row->proportionLB->text(), QString("9.09%"));
}

void TestProgrammeDetail::watchNeedsSignIn() {
    DepositionPlanViewController *page = openLoaded();
    page->btnAction(page->morePlanBtn());
    QVERIFY(m_fixture->panel());
    // The tap stops at the sign-in panel, before a request is made.
    QVERIFY(m_fixture->requests(QStringLiteral("optional/addoptional")).isEmpty());
}

// Watches the programme, leaves and returns to see that the server kept it, then stops watching.
void TestProgrammeDetail::watchToggles() {
    m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("3"));
    DepositionPlanViewController *page = openLoaded();
    QVERIFY(!page->morePlanBtn()->isSelected());
    // A second tap before the reply sends nothing more.
    page->btnAction(page->morePlanBtn());
    page->btnAction(page->morePlanBtn());
    WAIT_VERIFY(page->morePlanBtn()->isSelected());
    // The request sent by the first tap is the only one: the button takes no second tap while it
    // waits for the reply.
    QCOMPARE(m_fixture->requests(QStringLiteral("optional/addoptional")).size(), 1);
    const DevServer::Request add = m_fixture->requests(QStringLiteral("optional/addoptional")).first();
    QCOMPARE(add.params.value("type"), QString("1"));
    QCOMPARE(add.params.value("code"), QString("1001"));
    QVERIFY(Toast::history().contains("已添加关注"));
    QCOMPARE(page->morePlanBtn()->text(), QString("已关注"));

    // The server remembers it: the next appearance shows it watched.
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_VERIFY(answered(*m_fixture->server, "programme/getProgramme", 2));
    WAIT_VERIFY(page->morePlanBtn()->isSelected());

    // The reload has to be over before the next tap, and the button must still show the programme
    // as watched. Otherwise a late reply could change its state under the steps that follow.
    WAIT_VERIFY(!page->HUD()->isVisible() && page->morePlanBtn()->isSelected());

    page->btnAction(page->morePlanBtn());
    // Stopping goes to a path of its own, so this count is not mixed with the request made when
    // watching began.
    WAIT_COMPARE(m_fixture->requests(QStringLiteral("optional/delOptional")).size(), 1);
    WAIT_VERIFY(!page->morePlanBtn()->isSelected());
    WAIT_VERIFY(Toast::history().contains("已取消关注"));
}

// Buying is let through in a fixed order: sign-in first, then the real name, then the risk level.
// The test meets each of these in turn.
void TestProgrammeDetail::buyWalksTheGate() {
    DepositionPlanViewController *page = openLoaded();
    page->btnAction(page->buyBtn());
    QVERIFY(m_fixture->panel());
    QCOMPARE(m_fixture->top(), page);

    // Starts over for a user who is signed in but has neither a real name nor a risk level.
    // reset() signs out, so signIn() comes after it, and the page is opened again on the new
    // stack.
    m_fixture->close();
    m_fixture->reset();
    m_fixture->signIn(QString(), QString());
    page = openLoaded();
    page->btnAction(page->buyBtn());
    AlertView *alert = ProgrammeFixture::lastAlert();
    QVERIFY(alert);
    QCOMPARE(alert->message(), QString("您还未实名认证,请先实名认证再购买"));
    // Button 1 is the one that goes on to the screen the alert asks for.
    alert->clickButtonAtIndex(1);
    QCOMPARE(ProgrammeFixture::screenName(m_fixture->top()), QString("AuthMeViewController"));
    QCOMPARE(m_fixture->top()->property("authorStyle").toString(), QString("step1"));

    // Real-name done, but no risk level: the questionnaire comes next, and cancelling it buys nothing.
    User::shareInstance()->id_card = QStringLiteral("110101199001011234");
    // The screen is taken hold of before it is popped, because its closing callback is then called
    // by hand. A result of 0 reports success and leads on to the next check, which reads the id
    // card number just set.
    auto *auth = qobject_cast<FullScreenViewController *>(m_fixture->top());
    m_fixture->nav->popViewController(false);
    auth->dismissProcess()(0);
    alert = ProgrammeFixture::lastAlert();
    QVERIFY(alert);
    QCOMPARE(alert->message(), QString("您还未进行风险评测,请先进行风险评测再购买"));
    alert->clickButtonAtIndex(1);
    auto *risk = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(ProgrammeFixture::screenName(risk), QString("VentureTestViewController"));
    m_fixture->nav->popViewController(false);
    // A result of 2 stands for cancelling: the purchase ends and the programme page stays on top,
    // with no amount page opened.
    risk->dismissProcess()(2);
    QCOMPARE(m_fixture->top(), page);
}

// With both the id card and the risk level in place no check holds the user up, and a single tap
// opens the amount page.
void TestProgrammeDetail::buyOpensAmountEntry() {
    m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
    DepositionPlanViewController *page = openLoaded();
    page->btnAction(page->buyBtn());
    auto *entry = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(ProgrammeFixture::screenName(entry), QString("PlanMoneyInputViewController"));
    // The whole map is compared, so a value that is missing or one too many fails as well.
    QCOMPARE(entry->passDic(), (QVariantMap{{"step", "1"}, {"programmeId", "1001"}}));
}

QTEST_MAIN(TestProgrammeDetail)
#include "tst_programmedetail.moc"
