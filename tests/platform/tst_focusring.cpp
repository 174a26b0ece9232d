#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/FocusRing.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"

#include <QApplication>
#include <QTest>

// The ring round the control the keyboard is on: it shows once a key is pressed, whole inside the window even round
// a control at its edge, follows the focus, and goes at the next tap.
class tst_FocusRing : public QObject {
    Q_OBJECT

    static bool ringColourAt(const QImage &image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.blue() > 150 && c.red() < 120;
    }

private Q_SLOTS:
    void ringFollowsTheKeyboardWithinTheWindow() {
        Window window;
        auto *screen = new ViewController;
        window.setRootViewController(screen);
        auto *corner = new Button(QStringLiteral("返回"), screen);
        corner->setGeometry(0, 0, 60, 44);
        auto *row = new Button(QStringLiteral("全宽的一行"), screen);
        row->setGeometry(0, 300, Window::Width, 50);
        window.makeKeyAndVisible();
        window.activateWindow();
        QVERIFY(windowActive(&window));
        auto *ring = window.findChild<FocusRing *>();
        QVERIFY(ring && !ring->isVisible());

        // The screen's first control has the focus as it shows; the ring waits for a key.
        QCOMPARE(QApplication::focusWidget(), corner);
        QTest::keyClick(corner, Qt::Key_Shift);
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->geometry(), QRect(0, 0, 63, 47));

        QTest::keyClick(corner, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), row);
        QCOMPARE(ring->geometry(), QRect(0, 297, Window::Width, 56));
        const QImage shown = QImage(renderToPng(&window, "focus-ring-full-width-row"));
        // Its four sides show, the two at the window's edges too.
        QVERIFY(ringColourAt(shown, 1, 325));
        QVERIFY(ringColourAt(shown, Window::Width - 2, 325));
        QVERIFY(ringColourAt(shown, 187, 298));
        QVERIFY(ringColourAt(shown, 187, 351));

        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(!ring->isVisible());
        // Any key brings it back, as Return that opens a panel and leaves the focus in it.
        QTest::keyClick(row, Qt::Key_Shift);
        QVERIFY(ring->isVisible());
    }

    void ringOnAPromptAsItOpens_data() {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("alert") << false << QStringLiteral("确认");
        QTest::newRow("sheet") << true << QStringLiteral("实盘购买");
    }

    // Return opens a prompt and leaves the focus on the button it proposes: the ring is round that button at once,
    // above the dimmed layer, before any other key.
    void ringOnAPromptAsItOpens() {
        QFETCH(bool, sheet);
        QFETCH(QString, proposed);
        Window window;
        auto *screen = new ViewController;
        window.setRootViewController(screen);
        auto *opener = new Button(QStringLiteral("购买"), screen);
        opener->setGeometry(20, 300, 120, 44);
        window.makeKeyAndVisible();
        QVERIFY(windowActive(&window));
        opener->setFocus();
        Prompt *prompt = nullptr;
        connect(opener, &Button::clicked, this, [&] {
            prompt =
                sheet ? static_cast<Prompt *>(new ActionSheet(QString(), nullptr, QStringLiteral("取消"),
                                                              {QStringLiteral("实盘购买"), QStringLiteral("模拟购买")}))
                      : new AlertView(QString(), QStringLiteral("请先实名认证"), nullptr, QStringLiteral("取消"),
                                      {QStringLiteral("确认")});
            prompt->show();
        });
        QTest::keyClick(opener, Qt::Key_Return);
        QVERIFY(prompt && prompt->isVisible());
        auto *focus = qobject_cast<Button *>(QApplication::focusWidget());
        QVERIFY(focus && focus->text() == proposed);

        const QImage shown =
            QImage(renderToPng(&window, QStringLiteral("focus-ring-opened-") + QTest::currentDataTag()));
        const QRect button(focus->mapTo(&window, QPoint(0, 0)), focus->size());
        const int middleX = qBound(1, button.center().x(), Window::Width - 2);
        const int middleY = button.center().y();
        // Just outside the button on its four sides, clipped to the window.
        QVERIFY(ringColourAt(shown, qMax(1, button.left() - 2), middleY));
        QVERIFY(ringColourAt(shown, qMin(Window::Width - 2, button.right() + 2), middleY));
        QVERIFY(ringColourAt(shown, middleX, button.top() - 2));
        QVERIFY(ringColourAt(shown, middleX, button.bottom() + 2));
        prompt->clickButtonAtIndex(prompt->cancelButtonIndex());
    }
};

ORBELUNE_TEST_MAIN(tst_FocusRing)
#include "tst_focusring.moc"
