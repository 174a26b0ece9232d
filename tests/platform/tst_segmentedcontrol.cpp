#include "platform/Accessibility.h"
#include "platform/SegmentedControl.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// The phone's segmented control as a tap, the keyboard and a screen reader meet it.
class tst_SegmentedControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window installs what a screen reader reads; there is none here.
    void initTestCase() { Accessibility::install(); }

    // A tap, Left and Right and a screen reader's press select a segment and report it once; the ends stop the keys.
    void tapsKeysAndPressesSelectAlike() {
        SegmentedControl control({"近一月", "近三月", "近一年"});
        control.resize(300, 30);
        control.show();
        QSignalSpy changed(&control, &SegmentedControl::valueChanged);
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(150, 15));
        QCOMPARE(control.selectedSegmentIndex(), 1);
        QTest::keyClick(&control, Qt::Key_Right);
        QTest::keyClick(&control, Qt::Key_Right);
        QCOMPARE(control.selectedSegmentIndex(), 2);
        QTest::keyClick(&control, Qt::Key_Left);
        QCOMPARE(control.selectedSegmentIndex(), 1);
        QCOMPARE(changed.size(), 3);
        QVERIFY(control.focusPolicy() & Qt::TabFocus);

        QAccessibleInterface *segments = QAccessible::queryAccessibleInterface(&control);
        QCOMPARE(segments->role(), QAccessible::PageTabList);
        QCOMPARE(segments->text(QAccessible::Name), QString("近一月 近三月 近一年"));
        QAccessibleInterface *first = segments->child(0);
        QCOMPARE(first->role(), QAccessible::PageTab);
        QCOMPARE(first->text(QAccessible::Name), QString("近一月"));
        QCOMPARE(first->rect(), QRect(control.mapToGlobal(QPoint(0, 0)), QSize(100, 30)));
        QVERIFY(segments->child(1)->state().selected);
        first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(control.selectedSegmentIndex(), 0);
        QVERIFY(first->state().selected);
        QCOMPARE(changed.size(), 4);
    }
};

ORBELUNE_TEST_MAIN(tst_SegmentedControl)
#include "tst_segmentedcontrol.moc"
