/*
 * Builds menus over one shared window and compares them with frames worked out from the font, with
 * pixel counts and with the values handed to a callback. Tests that skip the menu's own show()
 * keep it on the stack. The others create it with new, then select a row, press a key or click the
 * catcher, and mostly wait until a QPointer to the catcher turns null. Animations are made instant
 * first, because focus and positions are read straight after show().
 */
#include "core/widgets/Drapemenu.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/TableViewCell.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>

// The pop-over menu: its frame, what its block receives, closing, and how it looks.
class tst_Drapemenu : public QObject {
    Q_OBJECT

    static qreal measured(const QString &title) {
        // The box caps the width: a title longer than 300 points wraps, and the result is then its
        // widest line.
        return QFontMetricsF(Fonts::system(16))
            .boundingRect(QRectF(0, 0, 300, 100), Qt::TextWrapAnywhere, title)
            .width();
    }

    static int redPixels(QWidget *widget) {
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits leave room for antialiasing: a blended edge such as (220, 90, 90)
                // counts, while black, grey and white cannot, since their three channels are
                // equal.
                count += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        return count;
    }

private Q_SLOTS:
    void initTestCase() {
        Animation::setInstant(true);
        m_window.makeKeyAndVisible();
    }

    void frameHugsTheRightEdge() {
        Drapemenu menu(QPointF(300, 84), {"item1", "选项2", "选项3"}, {});
        const qreal widest = qMax(measured("item1"), measured("选项2"));
        // The x of the given point plays no part in the expected frame, only its y does: the right
        // edge sits 2 points inside the window, and three rows of 44 plus 12 give a height of 144.
        QCOMPARE(menu.getViewFrame(), QRectF(Window::Width - (widest + 50) - 2, 84, widest + 50, 3 * 44 + 12));
        QCOMPARE(menu.tableView()->geometry(), QRectF(2, 12, menu.width() - 4, menu.height() + 8).toRect());
        QCOMPARE(menu.borderColor(), QColor(200, 199, 204));
    }

    void longTitleIsMeasuredAtMost300Points() {
        // Wrapped at any character within 300 points: the widest full line counts.
        Drapemenu menu(QPointF(300, 84), {QString(60, QChar(0x6d4b))}, {});
        // Taking off the 50 points around the text leaves the measured line. With glyphs 16 points
        // wide, 18 fit into 300 and make 288, which lies in the accepted range above 284.
        const qreal textWidth = menu.getViewFrame().width() - 50;
        QVERIFY2(textWidth <= 300 && textWidth > 300 - 16, qPrintable(QString::number(textWidth)));
    }

    void iconsOnlyWithOnePerTitle() {
        Drapemenu mismatched(QPointF(300, 84), {"删除", "举报"}, {"举报按钮"});
        QVERIFY(!mismatched.hasIcons());
        QCOMPARE(mismatched.getViewFrame().width(), measured("删除") + 50);
        Drapemenu matched(QPointF(300, 84), {"删除", "举报"}, {"举报按钮", "举报按钮"});
        QVERIFY(matched.hasIcons());
        QCOMPARE(matched.getViewFrame().width(), measured("删除") + 85);
    }

    void blockValueComesFromTheBuilder_data() {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        // The columns are the builder, the row tapped and the value expected. With "delete",
        // tapping row 0 must yield 1, so the value is not simply the row index.
        QTest::newRow("report") << "report" << 0 << 0;
        QTest::newRow("delete") << "delete" << 0 << 1;
        QTest::newRow("none, second row") << "" << 1 << 1;
    }
    void blockValueComesFromTheBuilder() {
        QFETCH(QString, builder);
        QFETCH(int, row);
        QFETCH(int, value);
        auto *menu = new Drapemenu(QPointF(350, 84), {"举报", "删除"}, {});
        menu->setBuilder(builder);
        QList<int> values;
        menu->setSelectRowAtIndex([&](int v) { values << v; });
        menu->show();
        // Taken before the selection, since the menu closes itself and the catcher goes with it;
        // the pointer then reads null instead of dangling.
        QPointer<Button> catcher = menu->handerView();
        QVERIFY(catcher && catcher->isVisible());
        QVERIFY(m_window.overlays().contains(catcher));
        menu->tableView()->selectRow({0, row});
        QCOMPARE(values, QList<int>{value});
        WAIT_VERIFY(!catcher);
    }

    // By keyboard: the focus goes to the first item, each item is a stop named by its title that Return chooses as a
    // tap does, and Esc closes the menu as a tap outside does.
    void keysChooseAnItemOrClose() {
        // Widgets get keyboard focus only in an active window, so without this focusWidget() could
        // be null below.
        m_window.activateWindow();
        QVERIFY(windowActive(&m_window));
        auto *menu = new Drapemenu(QPointF(350, 84), {"举报", "删除"}, {});
        QList<int> values;
        menu->setSelectRowAtIndex([&](int v) { values << v; });
        menu->show();
        QPointer<Button> catcher = menu->handerView();
        QCOMPARE(QApplication::focusWidget(), menu->tableView()->cellForRow({0, 0}));
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
                 QString("举报"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(values, QList<int>{1});
        WAIT_VERIFY(!catcher);

        menu = new Drapemenu(QPointF(350, 84), {"举报"}, {});
        menu->setSelectRowAtIndex([&](int v) { values << v; });
        menu->show();
        catcher = menu->handerView();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        WAIT_VERIFY(!catcher);
        QCOMPARE(values, QList<int>{1});
    }

    void tapOutsideClosesWithoutCallingTheBlock() {
        auto *menu = new Drapemenu(QPointF(350, 84), {"举报"}, {});
        bool called = false;
        menu->setSelectRowAtIndex([&](int) { called = true; });
        menu->show();
        QPointer<Button> catcher = menu->handerView();
        // The one-row menu spans y 84 to 140 at the right edge, so (40, 500) hits the bare
        // catcher.
        QTest::mouseClick(catcher, Qt::LeftButton, {}, QPoint(40, 500));
        WAIT_VERIFY(!catcher);
        QVERIFY(!called);
    }

    void secondRowIsRed() {
        // Equal titles leave the row index as the sole difference. The size is set by hand and
        // QWidget::show() is named explicitly, to draw the menu without its own show().
        Drapemenu menu(QPointF(350, 84), {"举报", "举报"}, {});
        menu.resize(menu.getViewFrame().size().toSize());
        menu.QWidget::show();
        QVERIFY(redPixels(menu.tableView()->cellForRow({0, 0})) == 0);
        QVERIFY(redPixels(menu.tableView()->cellForRow({0, 1})) > 20);
    }

    void rendersBelowANavigationButton() {
        auto *menu = new Drapemenu(QPointF(355, 64), {"举报", "删除", "分享给好友"}, {});
        menu->show();
        // Just below the button and against the window's right edge, over a catcher that covers the window.
        const QRect frame(menu->mapTo(&m_window, QPoint(0, 0)), menu->size());
        QCOMPARE(frame, menu->getViewFrame().toRect());
        QCOMPARE(frame.top(), 64);
        // x plus width, because QRect::right() is one less than the real edge.
        QCOMPARE(frame.x() + frame.width(), Window::Width - 2);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->handerView()->geometry(), m_window.rect());
        renderToPng(&m_window, QStringLiteral("drapemenu"));
        menu->dismiss(false);
    }

private:
    Window m_window;
};

ORBELUNE_TEST_MAIN(tst_Drapemenu)
#include "tst_drapemenu.moc"
