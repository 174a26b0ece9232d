/*
 * Tests the group detail page and the rebalance screen it leads to. The page tests open it through
 * the shared fixture and check its folding description, its chart without points, which row leads
 * on, and a failed version check. The rebalance tests tap the single row to bring up the sheet,
 * then drive its text field and slider. Those two controls follow each other with a deliberate
 * half-step offset, so the expected numbers in the data rows belong together and have to be
 * changed together.
 */
#include "GroupTesting.h"

#include "community/userpage/AttentionUserTableViewCell1_1.h"
#include "community/userpage/AttentionUserTableViewCell1_2.h"
#include "core/api/VersionApi.h"
#include "core/screens/UpdateCheck.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/CostomSlider.h"
#include "funds/charts/ChartScene.h"
#include "groups/detail/GroupDeatailHeadCell.h"
#include "groups/detail/GroupDetailViewController.h"
#include "groups/detail/ResizeHoldSpaceView.h"
#include "groups/detail/ResizeHoldSpaceViewController.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"

#include <QLineEdit>

// The group detail page, the rebalance screen and its sheet.
class TestGroupDetail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window, server and screen stack are built once; init resets them before a test and
    // cleanup closes what the test opened.
    void initTestCase() { m_fixture = std::make_unique<GroupScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void headRowFoldsAndUnfolds();
    void chartShowsTheLegendWithoutCurves();
    void onlyTheHoldingsRowOpensTheRebalanceScreen();
    void failedVersionCheckLeavesThePageAsItIs();
    void rowTapBringsUpTheSheetOnce();
    void sliderFollowsTheTextAfterEachKeystroke_data();
    void sliderFollowsTheTextAfterEachKeystroke();
    void fieldFollowsTheSlider_data();
    void fieldFollowsTheSlider();

private:
    // Reaches the sheet by the same path as a tap on the row, because the sheet stays hidden until
    // then.
    ResizeHoldSpaceView *openSheet() {
        auto *screen = m_fixture->open<ResizeHoldSpaceViewController>("ResizeHoldSpaceViewController");
        screen->tableView()->selectRow({0, 0});
        return screen->holdSpaceView();
    }

    // Shared by the tests one after another, so a test must not count on a screen that an earlier
    // one opened.
    std::unique_ptr<GroupScreenFixture> m_fixture;
};

void TestGroupDetail::headRowFoldsAndUnfolds() {
    auto *detail = m_fixture->open<GroupDetailViewController>("GroupDetailViewController");
    QCOMPARE(detail->title(), QString("组合详情"));
    TableView *table = detail->tableView();
    QCOMPARE(table->numberOfSections(), 3);
    QCOMPARE(table->numberOfRowsInSection(0), 1);
    QCOMPARE(table->numberOfRowsInSection(1), 2);
    QCOMPARE(table->numberOfRowsInSection(2), 1);
    // Sections 1 and 2 stand 10 points below the one before.
    QCOMPARE(table->rectForRow({1, 0}).top() - table->rectForRow({0, 0}).bottom(), 10.0);
    QCOMPARE(table->rectForRow({2, 0}).top() - table->rectForRow({1, 1}).bottom(), 10.0);
    QVERIFY(qobject_cast<AttentionUserTableViewCell1_2 *>(table->cellForRow({2, 0})));

    auto *head = qobject_cast<GroupDeatailHeadCell *>(table->cellForRow({0, 0}));
    QVERIFY(head);
    // The text has to be longer than the folded lines can hold, or unfolding would change nothing
    // and the height checks below would fail.
    QCOMPARE(GroupDetailViewController::Description.size(), 248);
    // Folding limits the height of the label, not its text: the full description is set from the
    // start.
    QCOMPARE(head->contentLabel->text(), GroupDetailViewController::Description);
    QCOMPARE(head->extendButton->text(), QString("展开更多"));
    const int folded = head->contentLabel->height();
    QCOMPARE(folded, head->contentLabel->fontMetrics().lineSpacing() * GroupDeatailHeadCell::FoldedLines);
    renderToPng(m_fixture->window.get(), "groups-detail");

    QTest::mouseClick(head->extendButton, Qt::LeftButton);
    QVERIFY(detail->isExtendContent());
    // The cell is asked for again after each click, so the checks look at the one the table now
    // shows and not at a pointer from before the change.
    head = qobject_cast<GroupDeatailHeadCell *>(table->cellForRow({0, 0}));
    QCOMPARE(head->extendButton->text(), QString("收起更多"));
    // Asks for more than one additional line, so that a rounding difference cannot pass for
    // unfolding.
    QVERIFY(head->contentLabel->height() > folded + head->contentLabel->fontMetrics().lineSpacing());
    // The row grows with the text, pushing the rows below it down; the fade has run to its end.
    QCOMPARE(table->rectForRow({0, 0}).height(), qreal(head->height()));
    QVERIFY(head->extendButton->geometry().bottom() < head->height());
    QCOMPARE(head->graphicsEffect(), nullptr);
    renderToPng(m_fixture->window.get(), "groups-detail-unfolded");

    QTest::mouseClick(head->extendButton, Qt::LeftButton);
    head = qobject_cast<GroupDeatailHeadCell *>(table->cellForRow({0, 0}));
    QCOMPARE(head->extendButton->text(), QString("展开更多"));
    // Folding again must give back exactly the first height, not merely a smaller one.
    QCOMPARE(head->contentLabel->height(), folded);
}

void TestGroupDetail::chartShowsTheLegendWithoutCurves() {
    auto *detail = m_fixture->open<GroupDetailViewController>("GroupDetailViewController");
    TableView *table = detail->tableView();
    auto *chartRow = qobject_cast<AttentionUserTableViewCell1_1 *>(table->cellForRow({1, 1}));
    QVERIFY(chartRow);
    TrendChartViews *chart = chartRow->trendChartView();
    // Builds the chart's drawing list for the current width without painting it, so texts and
    // colours can be compared directly instead of being read from pixels.
    const ChartScene scene = TrendChartViews::scene(chart->read(), 0, chart->width());
    const QStringList texts = scene.texts();
    QVERIFY2(texts.contains("总收益") && texts.contains("沪深300"), qPrintable(texts.join('|')));
    // The chart formats and colours the fixed legend values by their sign.
    const QList<ChartText> written = scene.all<ChartText>();
    // Finds the colour of the first item with exactly this text. An absent text gives an invalid
    // colour, which equals none of the expected ones, so a wrongly formatted number fails as well.
    const auto colourOf = [&written](const QString &text) {
        for (const ChartText &item : written) {
            if (item.text == text)
                return item.color;
        }
        return QColor();
    };
    // The sign decides: a gain is written with a plus in red, a loss with a minus in green.
    QCOMPARE(colourOf("+88.46%"), QColor("#ef1818"));
    QCOMPARE(colourOf("-14.00%"), QColor("#19ac2a"));
    // No points: no curve.
    for (const ChartLine &line : scene.all<ChartLine>())
        QVERIFY(line.color != QColor("#ef443d") && line.color != QColor("#53a3ed"));
    // The legend's swatches are drawn inside the row, not cut off above it.
    const QImage drawn = chart->grab().toImage();
    // The legend uses the same two colours that the loop above rules out for lines, so here they
    // can only come from the swatches. The search looks for an exact match, and both loops end at
    // the first one.
    for (const QColor swatch : {QColor("#ef443d"), QColor("#53a3ed")}) {
        bool found = false;
        for (int y = 0; y < drawn.height() && !found; ++y) {
            for (int x = 0; x < drawn.width() && !found; ++x)
                found = drawn.pixelColor(x, y) == swatch;
        }
        QVERIFY2(found, qPrintable(swatch.name()));
    }
    // A subscript past the (empty) list is no subscript, not a read past its end.
    QCOMPARE(detail->subScriptForTrendChartViewAtIndex(chart, 0), QString());
    // Tries the first index and a much later one; both lie outside a list that has no entries.
    QCOMPARE(detail->subScriptForTrendChartViewAtIndex(chart, 29), QString());

    // The row comes back as the same cell after a reload and after scrolling away and back.
    table->reloadData();
    QCOMPARE(table->cellForRow({1, 1}), chartRow);
    table->scrollToRow({2, 0}, false);
    table->scrollToRow({0, 0}, false);
    QCOMPARE(table->cellForRow({1, 1}), chartRow);
    // The page hands out the same cell that the table shows, so a change made through one is seen
    // in the other.
    QCOMPARE(detail->cell1_1(), chartRow);
}

void TestGroupDetail::onlyTheHoldingsRowOpensTheRebalanceScreen() {
    auto *detail = m_fixture->open<GroupDetailViewController>("GroupDetailViewController");
    // Tries the remaining rows first, while the detail page is still on top; after the holdings
    // row has been tapped, another screen covers it.
    for (const IndexPath &row : {IndexPath{0, 0}, IndexPath{1, 0}, IndexPath{1, 1}})
        detail->tableView()->selectRow(row);
    QCOMPARE(m_fixture->top(), detail);
    // Tapping the head row is not the same as pressing its button: the description stays folded.
    QVERIFY(!detail->isExtendContent());

    detail->tableView()->selectRow({2, 0});
    WAIT_VERIFY(qobject_cast<ResizeHoldSpaceViewController *>(m_fixture->top()));
    QCOMPARE(m_fixture->top()->title(), QString("调仓"));
}

void TestGroupDetail::failedVersionCheckLeavesThePageAsItIs() {
    // The check keeps its state outside the page, so it is reset here for the page to run it
    // again, and marked done at the end so that later tests are not disturbed by it. The failure
    // is scripted before the page opens, because opening is what sends the request.
    UpdateCheck::reset();
    m_fixture->server->script(VersionApi::VersionPath, DevServer::Reply::failure("101", "服务升级中"));
    QObject watcher;
    bool replied = false;
    // The notification is the sign that the reply has come in. Without waiting for it, the empty
    // toast history would say nothing about how the failure was handled.
    NotificationCenter::defaultCenter()->addObserver(&watcher, QStringLiteral("GroupDetailViewController"),
                                                     [&](const Notification &) { replied = true; });
    auto *detail = m_fixture->open<GroupDetailViewController>("GroupDetailViewController");
    WAIT_VERIFY(replied);
    // The page sends nothing of its own; the check it sent by itself fails without a word.
    QVERIFY(Toast::history().isEmpty());
    QCOMPARE(detail->tableView()->numberOfSections(), 3);
    UpdateCheck::setDone();
}

void TestGroupDetail::rowTapBringsUpTheSheetOnce() {
    auto *screen = m_fixture->open<ResizeHoldSpaceViewController>("ResizeHoldSpaceViewController");
    QCOMPARE(screen->title(), QString("调仓"));
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 1);
    ResizeHoldSpaceView *sheet = screen->holdSpaceView();
    // The sheet exists before the tap and is merely hidden, so its pointer can be taken early and
    // compared later.
    QVERIFY(!sheet->isVisible());

    screen->tableView()->selectRow({0, 0});
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->geometry(), screen->rect());
    // The sheet covers the whole screen, while its panel fills the full width at the bottom edge:
    // its top lies PanelHeight above the end of the screen.
    QCOMPARE(sheet->resizeSpaceView->geometry(), QRect(0, screen->height() - ResizeHoldSpaceView::PanelHeight,
                                                       screen->width(), ResizeHoldSpaceView::PanelHeight));
    // The backdrop is darkened by half.
    QCOMPARE(sheet->grab().toImage().pixelColor(5, 5), QColor(0xf5 / 2, 0xf5 / 2, 0xf5 / 2));
    renderToPng(m_fixture->window.get(), "groups-rebalance-sheet");

    // Neither a second tap, the backdrop nor the confirm button changes anything.
    const QRect panel = sheet->resizeSpaceView->geometry();
    screen->tableView()->selectRow({0, 0});
    // The point (20, 20) lies near the top left corner, far from the panel, so the click lands on
    // the backdrop.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(sheet->confirmButton, Qt::LeftButton);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->resizeSpaceView->geometry(), panel);
    // The confirm button leads nowhere either: the rebalance screen is still the top one.
    QCOMPARE(m_fixture->top(), screen);
}

void TestGroupDetail::sliderFollowsTheTextAfterEachKeystroke_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("sliderAfterEach");
    QTest::addColumn<double>("afterBackspace");
    // The slider stands half a point below the typed number: "3" gives 2.5 and "30" gives 29.5.
    // Deleting the 0 brings back 2.5.
    QTest::newRow("30") << "30" << QList<double>{2.5, 29.5} << 2.5;
    // A trailing point adds nothing yet, so "7." still counts as 7 and gives 6.5; "7.6" gives 7.1.
    QTest::newRow("7.6") << "7.6" << QList<double>{6.5, 6.5, 7.1} << 6.5;
    // "150" would come to 149.5 and is held at 100, the end of the slider. Deleting the last digit
    // leaves "15", so the slider returns to 14.5.
    QTest::newRow("above the range") << "150" << QList<double>{0.5, 14.5, 100} << 14.5;
}

void TestGroupDetail::sliderFollowsTheTextAfterEachKeystroke() {
    QFETCH(QString, typed);
    QFETCH(QList<double>, sliderAfterEach);
    ResizeHoldSpaceView *sheet = openSheet();
    // Starts from the middle, a place none of the rows expects, so a slider that ignores the
    // typing is noticed at the first key.
    sheet->resizeSlider->setValue(50 * ResizeHoldSpaceView::SliderScale);
    sheet->resizeRatioTF->clear();
    sheet->resizeRatioTF->setFocus();
    QList<double> values;
    for (const QChar key : typed) {
        QTest::keyClick(sheet->resizeRatioTF, key.toLatin1());
        // The position is noted after every key, because a slider that caught up at the end would
        // pass a check of the final value.
        values << sheet->sliderRatio();
    }
    QCOMPARE(values, sliderAfterEach);
    // The slider must not write back while the user types. Otherwise 7.1 would round to "7" and
    // wipe out the "7.6" being entered, and "150" would turn into "100".
    QCOMPARE(sheet->resizeRatioTF->text(), typed);
    QTest::keyClick(sheet->resizeRatioTF, Qt::Key_Backspace);
    QTEST(sheet->sliderRatio(), "afterBackspace");
    // Emptying the field puts the slider at its start.
    QTest::keyClick(sheet->resizeRatioTF, 'a', Qt::ControlModifier);
    QTest::keyClick(sheet->resizeRatioTF, Qt::Key_Backspace);
    QCOMPARE(sheet->resizeSlider->value(), sheet->resizeSlider->minimum());
}

void TestGroupDetail::fieldFollowsTheSlider_data() {
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("shown");
    QTest::newRow("29.4") << 294 << "29";
    QTest::newRow("29.6") << 296 << "30";
    // The field rounds to the nearest whole number, with a half going up. That undoes the
    // half-point offset: typing 30 puts the slider at 29.5, which reads as 30 again.
    QTest::newRow("29.5, as typing 30 leaves it") << 295 << "30";
}

void TestGroupDetail::fieldFollowsTheSlider() {
    QFETCH(int, tenths);
    ResizeHoldSpaceView *sheet = openSheet();
    sheet->resizeSlider->setFocus();
    // Starts one SliderScale short of the target, so that the right arrow key makes the final move
    // to it: for 294 the slider is taken there by a key press, as a user would do it, and not by
    // setValue.
    sheet->resizeSlider->setValue(tenths - ResizeHoldSpaceView::SliderScale);
    QTest::keyClick(sheet->resizeSlider, Qt::Key_Right);
    QTEST(sheet->resizeRatioTF->text(), "shown");
}

ORBELUNE_TEST_MAIN(TestGroupDetail)
#include "tst_groupdetail.moc"
