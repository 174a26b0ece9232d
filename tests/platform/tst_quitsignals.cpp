#include "platform/QuitSignals.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"

#include <QSignalSpy>

#include <csignal>

// The signals that stop a program reach it on its main thread as a request to quit, and the process lives on to do so.
class tst_QuitSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aStopSignalIsReportedOnTheMainThread_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aStopSignalIsReportedOnTheMainThread() {
        QFETCH(int, signal);
        QSignalSpy received(QuitSignals::shared(), &QuitSignals::received);
        QCOMPARE(raise(signal), 0);
        QVERIFY(received.wait(WaitTimeout));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toInt(), signal);
    }
};

ORBELUNE_TEST_MAIN(tst_QuitSignals)
#include "tst_quitsignals.moc"
