#include "GroupTesting.h"

#include "core/widgets/CostomSlider.h"
#include "groups/detail/ResizeHoldSpaceView.h"
#include "groups/detail/ResizeHoldSpaceViewController.h"
#include "platform/Button.h"

#include <QLineEdit>

// The rebalance screen and its sheet.
class TestGroupDetail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<GroupScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void rowTapBringsUpTheSheetOnce();
    void sliderFollowsTheTextAfterEachKeystroke_data();
    void sliderFollowsTheTextAfterEachKeystroke();
    void fieldFollowsTheSlider();

private:
    ResizeHoldSpaceView *openSheet() {
        auto *screen = m_fixture->open<ResizeHoldSpaceViewController>("ResizeHoldSpaceViewController");
        screen->tableView()->selectRow({0, 0});
        return screen->holdSpaceView();
    }

    std::unique_ptr<GroupScreenFixture> m_fixture;
};

void TestGroupDetail::rowTapBringsUpTheSheetOnce() {
    auto *screen = m_fixture->open<ResizeHoldSpaceViewController>("ResizeHoldSpaceViewController");
    QCOMPARE(screen->title(), QString("调仓"));
    QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 1);
    ResizeHoldSpaceView *sheet = screen->holdSpaceView();
    QVERIFY(!sheet->isVisible());

    screen->tableView()->selectRow({0, 0});
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->geometry(), screen->rect());
    QCOMPARE(sheet->resizeSpaceView->geometry(), QRect(0, screen->height() - ResizeHoldSpaceView::PanelHeight,
                                                       screen->width(), ResizeHoldSpaceView::PanelHeight));
    // The backdrop is darkened by half.
    QCOMPARE(sheet->grab().toImage().pixelColor(5, 5), QColor(0xf5 / 2, 0xf5 / 2, 0xf5 / 2));
    renderToPng(m_fixture->window.get(), "groups-rebalance-sheet");

    // Neither a second tap, the backdrop nor the confirm button changes anything.
    const QRect panel = sheet->resizeSpaceView->geometry();
    screen->tableView()->selectRow({0, 0});
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(sheet->confirmButton, Qt::LeftButton);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->resizeSpaceView->geometry(), panel);
    QCOMPARE(m_fixture->top(), screen);
}

void TestGroupDetail::sliderFollowsTheTextAfterEachKeystroke_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("sliderAfterEach");
    QTest::newRow("30") << "30" << QList<int>{3, 30};
    QTest::newRow("7.6") << "7.6" << QList<int>{7, 7, 8};
    QTest::newRow("above the range") << "150" << QList<int>{1, 15, 100};
}

void TestGroupDetail::sliderFollowsTheTextAfterEachKeystroke() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, sliderAfterEach);
    ResizeHoldSpaceView *sheet = openSheet();
    sheet->resizeSlider->setValue(50);
    sheet->resizeRatioTF->clear();
    sheet->resizeRatioTF->setFocus();
    QList<int> values;
    for (const QChar key : typed) {
        QTest::keyClick(sheet->resizeRatioTF, key.toLatin1());
        values << sheet->resizeSlider->value();
    }
    QCOMPARE(values, sliderAfterEach);
    QCOMPARE(sheet->resizeRatioTF->text(), typed);
    // Emptying the field puts the slider at its start.
    QTest::keyClick(sheet->resizeRatioTF, 'a', Qt::ControlModifier);
    QTest::keyClick(sheet->resizeRatioTF, Qt::Key_Backspace);
    QCOMPARE(sheet->resizeSlider->value(), sheet->resizeSlider->minimum());
}

void TestGroupDetail::fieldFollowsTheSlider() {
    ResizeHoldSpaceView *sheet = openSheet();
    sheet->resizeSlider->setFocus();
    sheet->resizeSlider->setValue(29);
    QTest::keyClick(sheet->resizeSlider, Qt::Key_Right);
    QCOMPARE(sheet->resizeRatioTF->text(), QString("30"));
}

ORBELUNE_TEST_MAIN(TestGroupDetail)
#include "tst_groupdetail.moc"
