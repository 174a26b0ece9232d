/*
 * Checks when a callback given to FirstFrame::after runs: once, after the window's first paint, or
 * at once when the window is already on screen. It is dropped if its context is deleted or the
 * application quits before then. The tests count the runs in a local variable and turn the event
 * loop between checks, since a new window's frame comes from there.
 */
#include "platform/FirstFrame.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QWidget>
#include <QWindow>

// Work held back until a window's first frame is out.
class tst_FirstFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsForTheFirstPaintOfTheWindow() {
        QWidget window;
        auto *child = new QWidget(&window);
        window.resize(100, 100);
        bool painted = false;
        bool ranAfterPaint = false;
        class PaintMark : public QObject {
        public:
            explicit PaintMark(bool *painted)
                : m_painted(painted) {}
            bool eventFilter(QObject *, QEvent *event) override {
                if (event->type() == QEvent::Paint)
                    *m_painted = true;
                return false;
            }
            bool *m_painted;
        } mark(&painted);
        window.installEventFilter(&mark);
        window.show();
        int runs = 0;
        FirstFrame::after(child, &window, [&] {
            ++runs;
            ranAfterPaint = painted;
        });
        QCOMPARE(runs, 0);
        WAIT_COMPARE(runs, 1);
        QVERIFY(ranAfterPaint);
        // Later frames run nothing again.
        window.repaint();
        // The repaint is done at once; this turn lets anything it may have posted run before the
        // count is read.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void runsAtOnceForAWindowOnScreen() {
        QWidget shown;
        shown.show();
        QVERIFY(windowExposed(&shown));
        int runs = 0;
        FirstFrame::after(&shown, &shown, [&] { ++runs; });
        // There is no turn of the event loop in between: the callback has run before after()
        // returns.
        QCOMPARE(runs, 1);
    }

    // A screen may load inside a window that is shown only afterwards.
    void waitsForAWindowNotShownYet() {
        QWidget window;
        auto *child = new QWidget(&window);
        int runs = 0;
        FirstFrame::after(child, &window, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QCOMPARE(runs, 0);
        WAIT_COMPARE(runs, 1);
    }

    void droppedWhenItsContextGoesFirst() {
        QWidget window;
        window.show();
        int runs = 0;
        auto *context = new QObject;
        FirstFrame::after(&window, context, [&] { ++runs; });
        // The window lives on and gets its frame; the end of the context alone cancels the work.
        delete context;
        QVERIFY(windowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    // A program that quits right after its first frame, as the start-up measurement does, ends without the work.
    // Last: an event loop started after the quit returns at once, so no later wait could wait.
    void droppedWhenTheApplicationQuitsBeforeItRuns() {
        QWidget window;
        window.resize(100, 100);
        int runs = 0;
        FirstFrame::after(&window, &window, [&] { ++runs; });
        class QuitOnExpose : public QObject {
        public:
            bool eventFilter(QObject *watched, QEvent *event) override {
                // An expose event can also tell that a window is no longer exposed, hence
                // isExposed(); the flag keeps it to one Quit.
                if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && !posted) {
                    // The high priority puts the Quit ahead of events of normal priority already
                    // posted. The event queue takes ownership of the event.
                    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit),
                                                Qt::HighEventPriority);
                    posted = true;
                }
                return false;
            }
            bool posted = false;
        } quitter;
        window.show();
        // The widget has no QWindow to filter until it is shown, so this follows show().
        window.windowHandle()->installEventFilter(&quitter);
        WAIT_VERIFY(quitter.posted);
        // Two turns give work still held the chance to run, so a count of 0 means it was dropped.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }
};

ORBELUNE_TEST_MAIN(tst_FirstFrame)
#include "tst_firstframe.moc"
