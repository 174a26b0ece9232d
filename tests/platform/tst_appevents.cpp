#include "platform/AppEvents.h"
#include "tests/support/TestSetup.h"

#include <QKeyEvent>
#include <QWidget>

// The application's one filter hands each event only to what asked for its kind, the last registered first.
class tst_AppEvents : public QObject {
    Q_OBJECT

    // Notes what it is handed of widgets; takes the events of `takes`.
    class Recorder : public QObject {
    public:
        explicit Recorder(QEvent::Type takes = QEvent::None)
            : m_takes(takes) {}
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (watched->isWidgetType())
                seen.append(event->type());
            return event->type() == m_takes;
        }
        QList<QEvent::Type> seen;

    private:
        QEvent::Type m_takes;
    };

    // Counts the key presses that reach it.
    class Target : public QWidget {
    public:
        int presses = 0;

    protected:
        void keyPressEvent(QKeyEvent *) override { ++presses; }
    };

    static void press(QWidget *widget) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(widget, &key);
    }

private Q_SLOTS:
    void eachKindGoesOnlyToWhatAskedForIt() {
        Recorder keys;
        Recorder shows;
        AppEvents::watch(&keys, {QEvent::KeyPress});
        AppEvents::watch(&shows, {QEvent::Show, QEvent::Hide});
        Target target;
        target.show();
        press(&target);
        target.hide();
        QCOMPARE(keys.seen, QList<QEvent::Type>{QEvent::KeyPress});
        QCOMPARE(shows.seen, (QList<QEvent::Type>{QEvent::Show, QEvent::Hide}));
        QCOMPARE(target.presses, 1);
    }

    // One that takes an event ends its round: neither the filters registered before it nor the receiver see it.
    void aTakenEventGoesNoFurther() {
        Recorder earlier;
        Recorder taker(QEvent::KeyPress);
        AppEvents::watch(&earlier, {QEvent::KeyPress});
        AppEvents::watch(&taker, {QEvent::KeyPress});
        Target target;
        press(&target);
        QCOMPARE(taker.seen.size(), 1);
        QVERIFY(earlier.seen.isEmpty());
        QCOMPARE(target.presses, 0);
    }

    void aDestroyedFilterIsHandedNothing() {
        Recorder kept;
        AppEvents::watch(&kept, {QEvent::KeyPress});
        {
            Recorder gone(QEvent::KeyPress);
            AppEvents::watch(&gone, {QEvent::KeyPress});
        }
        Target target;
        press(&target);
        QCOMPARE(kept.seen.size(), 1);
        QCOMPARE(target.presses, 1);
    }
};

ORBELUNE_TEST_MAIN(tst_AppEvents)
#include "tst_appevents.moc"
