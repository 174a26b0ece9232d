#include "devserver/app/DevServer.h"
#include "tests/support/RawConnection.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

#include <atomic>
#include <future>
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

    // A client keeps its connection open after a reply, here for as long as the server lets it, an hour: the stop ends
    // it and returns at once, where a worker for it used to hold the stop for the whole keep-alive time.
    void stopEndsIdleConnections() {
        DevServer server;
        DevHttp::ConnectionLimits limits;
        limits.idle = std::chrono::hours(1);
        server.setConnectionLimits(limits);
        QVERIFY(server.start());
        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), server.apiPort());
        QVERIFY(client.waitForConnected());
        client.write("GET /anything HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(client.waitForReadyRead());
        QVERIFY(client.readAll().startsWith("HTTP/1.1 "));

        std::future<void> stopping = std::async(std::launch::async, [&server] { server.stop(); });
        QVERIFY(stopping.wait_for(std::chrono::milliseconds(WaitTimeout)) == std::future_status::ready);
        QVERIFY(client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected());
    }

    // Requests sent together, without waiting for replies, are each answered in turn on their connection: what the
    // server read ahead of one request's end, by its length or its last chunk, is the next one's start, not part of
    // the first. Chunks that break their framing end the connection with a refusal.
    void requestsSentTogetherAreAnsweredInTurn_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("replies");
        QTest::newRow("a length") << QByteArray("Content-Length: 5\r\n\r\nhello") << QByteArray("404 404 ");
        QTest::newRow("chunks with an extension")
            << QByteArray("Transfer-Encoding: chunked\r\n\r\n2;name=value\r\nhe\r\n3\r\nllo\r\n0\r\n\r\n")
            << QByteArray("404 404 ");
        QTest::newRow("a chunk longer than its size")
            << QByteArray("Transfer-Encoding: chunked\r\n\r\n2\r\nhel\r\n0\r\n\r\n") << QByteArray("400 ");
        QTest::newRow("a size that is no number")
            << QByteArray("Transfer-Encoding: chunked\r\n\r\nzz\r\nhe\r\n0\r\n\r\n") << QByteArray("400 ");
    }
    void requestsSentTogetherAreAnsweredInTurn() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, replies);
        DevServer server;
        QVERIFY(server.start());
        RawConnection client(server.apiPort());
        QVERIFY(client.send("POST /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n" + first.toStdString() +
                            "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        const QByteArray heard = QByteArray::fromStdString(client.untilClosed());
        QByteArray statuses;
        for (qsizetype at = heard.indexOf("HTTP/1.1 "); at >= 0; at = heard.indexOf("HTTP/1.1 ", at + 1))
            statuses += heard.mid(at + 9, 4);
        QCOMPARE(statuses, replies);
    }

    // A head that frames its body two ways, or in a way the server does not read, is refused and its connection
    // closed: what follows the body by one framing and not by the other, which a reader taking the other would serve as
    // the next request, never runs. A length given twice alike frames one body, and what follows it is the next
    // request.
    void aRequestFramedTwoWaysIsRefused_data() {
        QTest::addColumn<QByteArray>("framing");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("a length and chunks")
            << QByteArray("Content-Length: 5\r\nTransfer-Encoding: chunked\r\n") << QByteArray("400");
        QTest::newRow("chunks and a length")
            << QByteArray("Transfer-Encoding: chunked\r\nContent-Length: 5\r\n") << QByteArray("400");
        QTest::newRow("two lengths") << QByteArray("Content-Length: 5\r\nContent-Length: 0\r\n") << QByteArray("400");
        QTest::newRow("two lengths in one field") << QByteArray("Content-Length: 5, 0\r\n") << QByteArray("400");
        QTest::newRow("a length with a sign") << QByteArray("Content-Length: +5\r\n") << QByteArray("400");
        QTest::newRow("chunks, then another coding")
            << QByteArray("Transfer-Encoding: chunked, identity\r\n") << QByteArray("400");
        QTest::newRow("another coding, then chunks")
            << QByteArray("Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n") << QByteArray("501");
        QTest::newRow("one length given twice")
            << QByteArray("Content-Length: 5\r\ncontent-length: 5\r\n") << QByteArray("404");
    }
    void aRequestFramedTwoWaysIsRefused() {
        QFETCH(QByteArray, framing);
        QFETCH(QByteArray, status);
        DevServer server;
        QVERIFY(server.start());
        server.recordRequests();
        RawConnection client(server.apiPort());
        // Five bytes that are also the end of chunks, then a request of their own.
        QVERIFY(client.send("POST /first HTTP/1.1\r\nHost: 127.0.0.1\r\n" + framing.toStdString() +
                            "\r\n0\r\n\r\nGET /second HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        client.finish();
        const QByteArray replies = QByteArray::fromStdString(client.untilClosed());
        QVERIFY(client.closed());
        QVERIFY2(replies.startsWith(QByteArray("HTTP/1.1 " + status + ' ')), replies.constData());
        const bool refused = status != "404";
        QCOMPARE(replies.count("HTTP/1.1 "), refused ? 1 : 2);
        QCOMPARE(server.requestsFor(QStringLiteral("first")).size(), refused ? 0 : 1);
        QCOMPARE(server.requestsFor(QStringLiteral("second")).size(), refused ? 0 : 1);
    }

    // A sign-in's body and target as a client may send them: chunks with an extension and a trailer field, and a target
    // in absolute form, sign in; a body in a content coding the server does not speak is refused as such (415), and a
    // multipart body without a part as malformed (400), never as too large.
    void aBodyIsReadAsTheProtocolWritesIt_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray fields = "user_mobile=13800138000&pwd=abc12345";
        const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
        const QByteArray length = "Content-Length: " + QByteArray::number(fields.size()) + "\r\n\r\n";
        QTest::newRow("chunks with an extension and a trailer")
            << QByteArray("POST /account/login HTTP/1.1\r\n" + form + "Transfer-Encoding: chunked\r\n\r\n" +
                          QByteArray::number(fields.size(), 16) + ";sum=\"a b\"\r\n" + fields +
                          "\r\n0\r\nX-Sum: 1\r\n\r\n")
            << QByteArray("200 100");
        QTest::newRow("an absolute-form target")
            << QByteArray("POST http://127.0.0.1/account/login HTTP/1.1\r\n" + form + length + fields)
            << QByteArray("200 100");
        QTest::newRow("a coding the server does not speak")
            << QByteArray("POST /account/login HTTP/1.1\r\n" + form + "Content-Encoding: compress\r\n" + length +
                          fields)
            << QByteArray("415 ");
        QTest::newRow("a multipart body without parts")
            << QByteArray("POST /account/login HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                          "Content-Length: 7\r\n\r\n--b--\r\n")
            << QByteArray("400 ");
    }
    void aBodyIsReadAsTheProtocolWritesIt() {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        DevServer server;
        QVERIFY(server.start());
        RawConnection client(server.apiPort());
        QVERIFY(client.send(
            request.replace("HTTP/1.1\r\n", "HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n").toStdString()));
        const QByteArray reply = QByteArray::fromStdString(client.untilClosed());
        const QByteArray code = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4))
                                    .object()
                                    .value("code")
                                    .toString()
                                    .toUtf8();
        QCOMPARE(reply.mid(9, 4) + code, answer);
    }

    // A client that waits to be told it may send its body, as curl does with a large one, is told so before any of
    // the body has come, and then answered.
    void aClientAwaitingContinueIsToldToSend() {
        DevServer server;
        QVERIFY(server.start());
        RawConnection client(server.apiPort());
        const std::string fields = "user_mobile=13800138000&pwd=abc12345";
        QVERIFY(client.send("POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nExpect: "
                            "100-continue\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                            std::to_string(fields.size()) + "\r\n\r\n"));
        QVERIFY(client.heard(std::chrono::milliseconds(WaitTimeout)));
        QVERIFY(client.send(fields));
        const std::string replies = client.untilClosed();
        QVERIFY2(replies.starts_with("HTTP/1.1 100 Continue\r\n\r\n"), replies.c_str());
        QVERIFY2(replies.find("HTTP/1.1 200 ") != std::string::npos &&
                     replies.find(R"("code":"100")") != std::string::npos,
                 replies.c_str());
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
