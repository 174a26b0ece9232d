#include "devserver/DevServer.h"
#include "tests/support/TestSetup.h"

class tst_DevServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A stop that follows the start at once used to miss the listening loop and wait for it for ever.
    void stopRightAfterStartReturns()
    {
        for (int i = 0; i < 100; ++i) {
            DevServer server;
            QVERIFY(server.start());
            QVERIFY(server.apiPort() > 0);
            server.stop();
        }
    }
};

ORBELUNE_TEST_MAIN(tst_DevServer)
#include "tst_devserver.moc"
