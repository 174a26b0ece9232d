#include "platform/HttpClient.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QSemaphore>

#include <memory>

// Replies bounded in time and size: a drip cannot hold a caller past the deadline, nor a flood fill its memory or
// the disk cache.
class tst_HttpClient : public QObject {
    Q_OBJECT

    struct Outcome {
        bool done = false;
        bool succeeded = false;
        QString error;
        QByteArray body;
    };

    // A GET whose outcome is recorded; the reader accepts every body.
    static void get(const QUrl &url, QObject *context, Outcome &outcome) {
        HttpClient::shared()->get(
            url, context,
            [](const QByteArray &body, bool) {
                return HttpClient::Read{body, QString()};
            },
            [&outcome](const QVariant &body, bool) {
                outcome = {true, true, QString(), body.toByteArray()};
            },
            [&outcome](const QString &error) {
                outcome = {true, false, error, QByteArray()};
            });
    }

private Q_SLOTS:
    void init() {
        HttpClient::shared()->setDeadline(HttpClient::DefaultDeadline);
        HttpClient::shared()->clearCache();
    }

    void dripFailsAtTheDeadline() {
        // 1,000 bytes at one each 20 ms would take 20 s; every byte restarts the transfer time-out, so only the
        // deadline ends the reply while the server still has bytes to send.
        LoopbackServer server;
        server.drip(QByteArray(1000, 'x'), 20);
        HttpClient::shared()->setDeadline(300);
        QObject context;
        Outcome outcome;
        get(server.url("drip"), &context, outcome);
        WAIT_VERIFY(outcome.done);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.error, QStringLiteral("the reply timed out"));
        QVERIFY2(server.dripped() < 1000, qPrintable(QString::number(server.dripped())));
    }

    void overSizeReplyFailsAndIsNotCached_data() {
        QTest::addColumn<bool>("announceLength");
        QTest::newRow("length announced") << true;
        QTest::newRow("length not announced") << false;
    }

    void overSizeReplyFailsAndIsNotCached() {
        QFETCH(bool, announceLength);
        LoopbackServer server;
        server.serve(QByteArray(HttpClient::MaxReplySize + 1024, 'x'), announceLength);
        QObject context;
        Outcome outcome;
        const QUrl url = server.url("flood");
        get(url, &context, outcome);
        WAIT_VERIFY(outcome.done);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.error, QStringLiteral("the reply is too large"));
        QVERIFY(!HttpClient::shared()->isCached(url));
    }

    // The body reaches the reader whole, however many pieces it came in.
    void replyAtTheCapArrives() {
        QByteArray body(HttpClient::MaxReplySize, 'x');
        for (qsizetype i = 0; i < body.size(); i += 4099)
            body[i] = char('a' + i % 26);
        LoopbackServer server;
        server.serve(body, false);
        QObject context;
        Outcome outcome;
        get(server.url("full"), &context, outcome);
        WAIT_VERIFY(outcome.done);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.error));
        QCOMPARE(outcome.body.size(), body.size());
        QVERIFY(outcome.body == body);
    }

    // A refused body leaves the cache. A refused cached copy is passed over, for a failure is a request's last
    // answer: the caller hears the fresh reply, or the fresh body's own refusal, and nothing before it.
    void refusedBodyLeavesTheCache_data() {
        QTest::addColumn<bool>("freshRefused");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("fresh body taken") << false << QStringList{"reply a body"};
        QTest::newRow("fresh body refused too") << true << QStringList{"failure refused"};
    }

    void refusedBodyLeavesTheCache() {
        QFETCH(bool, freshRefused);
        QFETCH(QStringList, heard);
        LoopbackServer server;
        server.serve("a body", true);
        const QUrl url = server.url("refused");
        QObject context;
        Outcome outcome;
        get(url, &context, outcome);
        WAIT_VERIFY(outcome.done);
        QVERIFY(HttpClient::shared()->isCached(url));

        QStringList answers;
        HttpClient::shared()->get(
            url, &context,
            [freshRefused](const QByteArray &body, bool fromCache) {
                if (fromCache || freshRefused)
                    return HttpClient::Read{QVariant(), "refused"};
                return HttpClient::Read{body, QString()};
            },
            [&answers](const QVariant &body, bool fromCache) {
                answers.append((fromCache ? "cached " : "reply ") + body.toString());
            },
            [&answers](const QString &error) { answers.append("failure " + error); });
        WAIT_COMPARE(answers, heard);
        QVERIFY(settle());
        QCOMPARE(answers, heard);
        if (freshRefused)
            QVERIFY(!HttpClient::shared()->isCached(url));
    }

    // A body refused after its caller has gone, while it was being read, still leaves the cache.
    void refusedBodyLeavesTheCacheWhenItsCallerIsGone() {
        LoopbackServer server;
        server.serve("a body", true);
        const QUrl url = server.url("gone");
        QSemaphore reading;
        QSemaphore released;
        auto context = std::make_unique<QObject>();
        HttpClient::shared()->get(
            url, context.get(),
            [&](const QByteArray &, bool) {
                reading.release();
                (void)released.tryAcquire(1, WaitTimeout);
                return HttpClient::Read{QVariant(), "refused"};
            },
            [](const QVariant &, bool) {}, [](const QString &) {});
        WAIT_VERIFY(reading.available() == 1);
        QVERIFY(HttpClient::shared()->isCached(url));
        context.reset();
        released.release();
        WAIT_VERIFY(!HttpClient::shared()->isCached(url));
    }

    // A caller gone while its request is out on the HTTP thread hears nothing: gone while the server still sends,
    // the transfer is cut off and nothing is cached; gone once the body is in, its answer dies on the way over.
    void callerGoneWhileOutHearsNothing_data() {
        QTest::addColumn<bool>("bodyIn");
        QTest::newRow("while the server sends") << false;
        QTest::newRow("while the body is read") << true;
    }

    void callerGoneWhileOutHearsNothing() {
        QFETCH(bool, bodyIn);
        // The body comes whole from a server of its own thread; dripped on the main thread, it takes longer than both
        // the deadline and the wait below, so only cutting it off ends it in time.
        TestServer world;
        world.script("out", DevServer::Reply::json(R"({"code":"100"})"));
        LoopbackServer drip;
        drip.drip(QByteArray(2000, 'x'), 20);
        const QUrl url = bodyIn ? QUrl(QStringLiteral("http://%1/out").arg(world.apiHost())) : drip.url("out");
        QSemaphore reading;
        bool heard = false;
        auto context = std::make_unique<QObject>();
        HttpClient::shared()->get(
            url, context.get(),
            [&reading](const QByteArray &body, bool) {
                reading.release();
                return HttpClient::Read{body, QString()};
            },
            [&heard](const QVariant &, bool) { heard = true; }, [&heard](const QString &) { heard = true; });
        if (bodyIn) {
            // The main thread takes no event meanwhile: the answer's hand-over is queued for it when the caller goes.
            QVERIFY(reading.tryAcquire(1, WaitTimeout));
        } else {
            WAIT_COMPARE(drip.requestCount(), 1);
            QCOMPARE(HttpClient::shared()->openTransfers(), QList<QUrl>{url});
        }
        context.reset();
        QCOMPARE(HttpClient::shared()->requestsUnderWay(), 0);
        WAIT_VERIFY(HttpClient::shared()->openTransfers().isEmpty());
        // Every answer queued before the transfer ended is taken now.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!heard);
        QCOMPARE(HttpClient::shared()->isCached(url), bodyIn);
    }
};

ORBELUNE_TEST_MAIN(tst_HttpClient)
#include "tst_httpclient.moc"
