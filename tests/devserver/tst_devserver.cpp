#include "devserver/app/DevServer.h"
#include "tests/support/RawConnection.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <atomic>
#include <thread>

class tst_DevServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A stop that follows the start at once used to miss the listening loop and wait for it for ever.
    void stopRightAfterStartReturns() {
        for (int i = 0; i < 100; ++i) {
            DevServer server;
            QVERIFY(server.start());
            QVERIFY(server.apiPort() > 0);
            server.stop();
        }
    }

    // A client keeps its connection open after a reply; the server's worker for it used to hold the stop for the
    // whole keep-alive time of five seconds.
    void stopEndsIdleConnections() {
        DevServer server;
        QVERIFY(server.start());
        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), server.apiPort());
        QVERIFY(client.waitForConnected());
        client.write("GET /anything HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(client.waitForReadyRead());
        QVERIFY(client.readAll().startsWith("HTTP/1.1 "));

        QElapsedTimer stopping;
        stopping.start();
        server.stop();
        QCOMPARE_LT(stopping.elapsed(), 4000);
        QVERIFY(client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected());
    }

    // Requests sent together, without waiting for replies, are each answered in turn on their connection: what the
    // server read ahead of one request's end is the next one's start, not part of the first.
    void requestsSentTogetherAreAnsweredInTurn() {
        DevServer server;
        QVERIFY(server.start());
        RawConnection client(server.apiPort());
        QVERIFY(client.send("POST /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello"
                            "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        const QByteArray replies = QByteArray::fromStdString(client.untilClosed());
        QCOMPARE(replies.count("HTTP/1.1 "), 2);
        QCOMPARE(replies.count("HTTP/1.1 404 "), 2);
    }

    // A page made while a test starts the world over, one that asks the routes among them, is made from one world
    // or the next and never from the world that went; each is answered.
    void pagesOutlastNoWorld() {
        DevServer server;
        QVERIFY(server.start());
        std::atomic<bool> done{false};
        std::atomic<int> answered{0};
        std::atomic<int> empty{0};
        std::thread reader([&] {
            while (!done) {
                for (const char *path : {"/dynamic/index?feedId=50000", "/Recommend/index"})
                    ++(WebPort::file(server, QString::fromLatin1(path)).isEmpty() ? empty : answered);
            }
        });
        for (int i = 0; i < 20; ++i)
            server.startOver();
        done = true;
        reader.join();
        QVERIFY(answered > 0);
        QCOMPARE(empty.load(), 0);
    }
};

ORBELUNE_TEST_MAIN(tst_DevServer)
#include "tst_devserver.moc"
