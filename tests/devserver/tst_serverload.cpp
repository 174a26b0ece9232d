#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/HeavyAccount.h"
#include "tests/support/PeakResident.h"
#include "tests/support/RawConnection.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Monday 14 December 2026, 10:00 in Shanghai.
constexpr qint64 Now = 1797213600;

httplib::Params formOf(const QMap<QString, QString> &fields) {
    httplib::Params form;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        form.emplace(it.key().toStdString(), it.value().toStdString());
    return form;
}

QString codeOf(const std::string &body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object().value(QLatin1String("code")).toString();
}

// A client kept alive between its requests that waits as long as the tests wait for anything: a reply under the
// sanitizers on a busy machine may take far longer than httplib's 5 seconds.
void keepAlive(httplib::Client &client) {
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto patience = std::chrono::milliseconds(WaitTimeout);
    client.set_connection_timeout(patience);
    client.set_read_timeout(patience);
    client.set_write_timeout(patience);
}

// Why a request had no reply, for the failure's message.
QString failureOf(const httplib::Result &result) {
    return result ? QStringLiteral("HTTP %1").arg(result->status)
                  : QString::fromStdString(httplib::to_string(result.error()));
}

// What a normal client gets from a port: the sign-in's code on the API, the status of a page on the web port.
QString normalRequest(const DevServer &server, bool web) {
    httplib::Client client("127.0.0.1", web ? server.webPort() : server.apiPort());
    keepAlive(client);
    const httplib::Result reply =
        web ? client.Get("/Recommend/index")
            : client.Post("/account/login", httplib::Params{{"user_mobile", "13800138000"}, {"pwd", "abc12345"}});
    if (!reply || reply->status != 200)
        return failureOf(reply);
    return web ? QStringLiteral("HTTP 200") : codeOf(reply->body);
}

// Clients that each send a byte of their request now and then, far more often than any wait for one read would
// end, until `done` is ready.
template <typename T>
void dripUntil(const std::vector<std::unique_ptr<RawConnection>> &slow, const std::future<T> &done) {
    do {
        for (const auto &client : slow)
            client->send("x");
    } while (done.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready);
}

std::string postHead(int length) {
    return "POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(length) + "\r\n\r\n";
}

// Under the sanitizers each request costs many times as much: the rounds of the heavy account's test are shorter
// there, each client asking once in one turn of each.
#ifdef ORBELUNE_SANITIZED_HEAP
constexpr int ReadsEach = 1;
constexpr int Turns = 1;
#else
constexpr int ReadsEach = 2;
constexpr int Turns = 2;
#endif

} // namespace

// The development server's ports under many clients at once and many requests one after another, driven by plain HTTP
// clients kept alive between their requests as browsers and the app keep theirs: every request is answered, each
// change lands once, and what the server holds does not grow with what it has answered.
class tst_ServerLoad : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    int rows(const QString &table) const { return WorldReading::rowsOf(m_server->world(), table); }

    // One round of many clients at once, each on a connection kept alive, two of them the investor's app reading the
    // investor's account, the others the fund lists, fund pages and the home tab: the requests left unanswered.
    QStringList mix(const WorldSession &investor) {
        constexpr int Clients = 128;
        constexpr int InvestorsApps = 2;
        static const std::vector<std::string> own{"/account/userInfo", "/userAssets/getUserAssetsCountDetail",
                                                  "/userAssets/getUserAssetsProfit", "/userAssets/getBuyOrderFund"};
        QStringList unanswered;
        std::mutex failing;
        std::latch connected(Clients);
        std::vector<std::thread> clients;
        for (int n = 0; n < Clients; ++n) {
            clients.emplace_back([&, n] {
                httplib::Client client("127.0.0.1", m_server->apiPort());
                keepAlive(client);
                const bool investors = n < InvestorsApps;
                std::vector<std::string> paths;
                if (investors) {
                    paths = own;
                } else {
                    const std::vector<std::string> reads{
                        "/fund/FundFilter?type=10100&pageSize=20&page=" + std::to_string(1 + n % 4),
                        "/fund/getFundInfo?fCode=96000" + std::to_string(2 + n % 7), "/home/index?page=1"};
                    for (int read = 0; read < ReadsEach; ++read)
                        paths.push_back(reads[size_t((n + read) % 3)]);
                }
                const httplib::Params signedIn{{"userId", investor.userId.toStdString()},
                                               {"userAuthStr", investor.auth.toStdString()},
                                               {"page", "1"},
                                               {"pageSize", "20"}};
                // Each connects before any asks, so that all ask at once.
                client.Get("/bench/nothing");
                connected.arrive_and_wait();
                for (const std::string &path : paths) {
                    const httplib::Result answered =
                        investors ? client.Get(path, signedIn, httplib::Headers()) : client.Get(path);
                    if (!answered || answered->status != 200 || codeOf(answered->body) != QLatin1String("100")) {
                        const std::lock_guard lock(failing);
                        unanswered.append(QString::fromStdString(path) + u' ' + failureOf(answered));
                    }
                }
            });
        }
        for (std::thread &client : clients)
            client.join();
        return unanswered;
    }

private Q_SLOTS:
    void init() {
        m_server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), QString(), Now);
        QVERIFY(m_server->start());
        m_me = std::make_unique<WorldSession>(WorldSession::signIn(*m_server));
        // The ready account's books are written out at their first reading, before any count.
        m_me->result(QStringLiteral("money/GetWithdrawData"));
    }
    void cleanup() {
        m_me.reset();
        m_server.reset();
    }

    // 128 clients at once, each on a connection kept alive: each one's first request is answered while the others
    // hold theirs open and idle until all are answered. A server that served connections only a few at a time would
    // answer the rest only as idle ones time out (5 s), a few every 5 s: most would wait far beyond the minute each
    // client gives it, while a busy machine under the sanitizers answers all of them in seconds. Then every buy is
    // answered, and each one that succeeded is one order of the ledger. A connection left idle that long may be
    // closed by the server just as its client sends on it; that client sends the buy once more under the same key, as
    // the app does, and the server applies it once.
    void manyClientsAtOnceAreAllAnswered() {
        constexpr int Clients = 128;
        constexpr int BuysEach = 2;
        const int ordersBefore = rows(QStringLiteral("ledger_orders"));
        std::mutex failing;
        QStringList unanswered;
        const auto fail = [&](const QString &what, const httplib::Result &result) {
            const std::lock_guard lock(failing);
            unanswered.append(what + u' ' + failureOf(result));
        };
        std::atomic<int> bought{0};
        std::latch allAnswered(Clients);
        std::vector<std::thread> clients;
        for (int n = 0; n < Clients; ++n) {
            clients.emplace_back([&, n] {
                httplib::Client client("127.0.0.1", m_server->apiPort());
                keepAlive(client);
                const httplib::Result list = client.Get("/fund/FundFilter?type=10100&page=1&pageSize=20");
                if (!list || list->status != 200 || codeOf(list->body) != QLatin1String("100"))
                    fail(QStringLiteral("list"), list);
                allAnswered.arrive_and_wait();
                for (int buy = 0; buy < BuysEach; ++buy) {
                    const Params fields{
                        {QStringLiteral("userId"), m_me->userId},
                        {QStringLiteral("userAuthStr"), m_me->auth},
                        {QStringLiteral("fundCode"), QStringLiteral("960005")},
                        {QStringLiteral("price"), QStringLiteral("100.00")},
                        {QStringLiteral("payType"), QStringLiteral("2")},
                        {QStringLiteral("password"), QStringLiteral("135790")},
                        {DevServer::RequestKeyField,
                         QStringLiteral("%1%2").arg(n, 16, 10, QChar(u'0')).arg(buy, 16, 10, QChar(u'0'))}};
                    httplib::Result buying = client.Post("/fundInfo/userBuyFund", formOf(fields));
                    if (!buying && buy == 0)
                        buying = client.Post("/fundInfo/userBuyFund", formOf(fields));
                    if (!buying || buying->status != 200)
                        fail(QStringLiteral("buy"), buying);
                    else if (codeOf(buying->body) == QLatin1String("100"))
                        ++bought;
                }
            });
        }
        for (std::thread &client : clients)
            client.join();
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(u", ")));
        QCOMPARE(bought.load(), Clients * BuysEach);
        QCOMPARE(rows(QStringLiteral("ledger_orders")) - ordersBefore, bought.load());
    }

    // 300 clients that each keep a request's head coming a byte at a time hold no thread of the server's and little of
    // its memory: a normal client is served beside them, on either port, while every one of them still holds its
    // connection. (Served a connection each by a pool of 256 threads that only timed out a read that never came, they
    // took every thread for as long as they dripped.)
    void slowHeadsStarveNoOne_data() {
        QTest::addColumn<bool>("web");
        QTest::newRow("the API") << false;
        QTest::newRow("the web pages") << true;
    }
    void slowHeadsStarveNoOne() {
        QFETCH(bool, web);
        const QString served = web ? QStringLiteral("HTTP 200") : QStringLiteral("100");
        DevHttp::ConnectionLimits limits;
        // Far beyond any wait of the test, so that no slow client is let go before the normal one is served.
        limits.head = std::chrono::hours(1);
        m_server->setConnectionLimits(limits);
        // What serving the normal client costs the server the first time is paid before the count.
        QCOMPARE(normalRequest(*m_server, web), served);
        const qint64 start = heapInUse();
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int n = 0; n < 300; ++n) {
            slow.push_back(std::make_unique<RawConnection>(web ? m_server->webPort() : m_server->apiPort()));
            QVERIFY(slow.back()->send("GET /Recommend/index HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
        }
        std::future<QString> normal = std::async(std::launch::async, [&] { return normalRequest(*m_server, web); });
        dripUntil(slow, normal);
        QCOMPARE(normal.get(), served);
        const qint64 grown = heapInUse() - start;
        for (const auto &client : slow)
            QVERIFY(!client->heard());
        // Each holds what came of its head, a few bytes; a buffer of a head's bound each would be 9.6 MB.
        QVERIFY2(grown < 1024 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(grown)));
    }

    // A request's head and its body each have a deadline for the whole of them: a client that keeps sending a byte
    // at a time is refused once it has passed, and its connection closed.
    void slowRequestsAreCutOff_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("a head") << QByteArray("GET /Recommend/index HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        QTest::newRow("a body") << QByteArray::fromStdString(postHead(100000));
    }
    void slowRequestsAreCutOff() {
        QFETCH(QByteArray, start);
        DevHttp::ConnectionLimits limits;
        limits.head = std::chrono::milliseconds(300);
        limits.body = std::chrono::milliseconds(300);
        m_server->setConnectionLimits(limits);
        RawConnection slow(m_server->apiPort());
        QVERIFY(slow.send(start.toStdString()));
        while (!slow.heard(std::chrono::milliseconds(50)))
            QVERIFY(slow.send("x"));
        slow.finish();
        const std::string heard = slow.untilClosed();
        QVERIFY2(heard.starts_with("HTTP/1.1 408 "), heard.c_str());
        QVERIFY(slow.closed());
    }

    // 300 clients that each send a request's head and keep its body coming a byte at a time, more than a port has
    // workers, hold none that a normal client needs, and little memory: it is served beside them while none of them
    // has heard a word. A body is taken whole before a worker serves it, a longer one into a file of its own, so the
    // clients hold no worker at all, and each form, its body come whole, is then signed in. (Served by a worker each
    // from its head on, they took every worker until their body's deadline, and the normal client waited behind them.)
    void slowBodiesStarveNoOne_data() {
        QTest::addColumn<int>("filler");
        QTest::newRow("forms") << 9000;
        QTest::newRow("longer bodies") << 100000;
    }
    void slowBodiesStarveNoOne() {
        QFETCH(int, filler);
        constexpr int Slow = 300;
        const bool form = filler < 10000;
        DevHttp::ConnectionLimits limits;
        // Far beyond any wait of the test, so that no slow client is let go before the normal one is served.
        limits.body = std::chrono::hours(1);
        m_server->setConnectionLimits(limits);
        QCOMPARE(normalRequest(*m_server, false), QStringLiteral("100"));
        const qint64 start = heapInUse();
        // The body is a sign-in's fields and a field of filler that the drip sends a byte at a time: a form's is
        // shorter than a field may be, and takes half an hour.
        const std::string fields = "user_mobile=13800138000&pwd=abc12345&filler=";
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int n = 0; n < Slow; ++n) {
            slow.push_back(std::make_unique<RawConnection>(m_server->apiPort()));
            QVERIFY(slow.back()->send("POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                      "application/x-www-form-urlencoded\r\nConnection: close\r\nContent-Length: " +
                                      std::to_string(fields.size() + size_t(filler)) + "\r\n\r\n" + fields));
        }
        std::future<QString> normal = std::async(std::launch::async, [&] { return normalRequest(*m_server, false); });
        int dripped = 0;
        do {
            for (const auto &client : slow)
                QVERIFY(client->send("x"));
            ++dripped;
        } while (normal.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready);
        QCOMPARE(normal.get(), QStringLiteral("100"));
        const qint64 grown = heapInUse() - start;
        for (const auto &client : slow)
            QVERIFY(!client->heard());
        // Each holds what came of its request, a few hundred bytes; a head's bound each would be 9.6 MB.
        QVERIFY2(grown < 1024 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(grown)));
        if (!form)
            return;
        QVERIFY(dripped < filler);
        for (const auto &client : slow)
            QVERIFY(client->send(std::string(size_t(filler - dripped), 'x')));
        for (const auto &client : slow) {
            const std::string heard = client->untilClosed();
            QVERIFY2(heard.starts_with("HTTP/1.1 200 ") && codeOf(heard.substr(heard.find("\r\n\r\n") + 4)) == "100",
                     heard.c_str());
        }
    }

    // 128 clients at once, two of them an investor's app reading the investor's account (its figures, its profit
    // chart, its orders), the others reading the fund lists, fund pages and the home tab's recommendations, in
    // turns beside an account of its few seeded orders and beside one of 2,000: every request is answered; the world,
    // which the others wait for while it works, takes at most 2.5 times as many steps over the turns beside the heavy
    // account as beside the light one, the first reading of the heavy account's books included (one reading of its
    // whole history is some 80,000 steps, half a turn's); and the resident memory of the server and its clients
    // peaks within 96 MB of what it held before they came (one of 12,400 took 140 MB; under the sanitizers, whose
    // allocator holds what is freed for a while, 512 MB). What the others wait by the clock is bench_manyclients'.
    void aHeavyAccountAmongManyClients() {
        constexpr int HeavyOrders = 2000;
        DevWorld &world = m_server->world();
        placeHeavyAccount(world, HeavyOrders);
        const WorldSession heavy = WorldSession::signIn(*m_server, QStringLiteral("13800138001"));
        // What the pages keep for the day is read before the first turn, so that every turn finds it kept.
        for (int n = 0; n < 7; ++n)
            m_server->answer({QStringLiteral("GET"),
                              QStringLiteral("fund/getFundInfo"),
                              {{QStringLiteral("fCode"), QStringLiteral("96000%1").arg(2 + n)}},
                              {}});
        m_server->answer({QStringLiteral("GET"), QStringLiteral("home/index"), {}, {}});

        resetPeakResident();
        const qint64 residentBefore = peakResident();
        qint64 lightSteps = 0;
        qint64 heavySteps = 0;
        for (int turn = 0; turn < Turns; ++turn) {
            for (const WorldSession *investor : {static_cast<const WorldSession *>(m_me.get()), &heavy}) {
                const qint64 before = world.stepsRun();
                const QStringList unanswered = mix(*investor);
                QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(u", ")));
                (investor == &heavy ? heavySteps : lightSteps) += world.stepsRun() - before;
            }
        }
        const qint64 residentPeak = peakResident() - residentBefore;
        qInfo("the world's steps over the turns: %lld beside a few orders, %lld beside 2,000; resident memory peaked "
              "%.0f MB above where it stood",
              lightSteps, heavySteps, double(residentPeak) / 1e6);
        QVERIFY2(heavySteps <= 5 * lightSteps / 2,
                 qPrintable(QStringLiteral("%1 steps against %2").arg(heavySteps).arg(lightSteps)));
#ifdef ORBELUNE_SANITIZED_HEAP
        constexpr qint64 ResidentBound = 512 * 1024 * 1024;
#else
        constexpr qint64 ResidentBound = 96 * 1024 * 1024;
#endif
        QVERIFY2(residentPeak < ResidentBound, qPrintable(QStringLiteral("%1 bytes").arg(residentPeak)));
    }

    // Thousands of requests, reads with and without a request key and changes refused, hold the server's memory
    // where it stood after the first hundreds: it keeps no record of them and no reply of a read.
    void memoryStaysFlatOverManyRequests() {
        httplib::Client client("127.0.0.1", m_server->apiPort());
        keepAlive(client);
        const auto ask = [&](int n) {
            const Params signedIn{{QStringLiteral("userId"), m_me->userId},
                                  {QStringLiteral("userAuthStr"), m_me->auth},
                                  {DevServer::RequestKeyField, QString::number(n)}};
            Params fields = signedIn;
            switch (n % 4) {
            case 0:
                return client.Post("/feed/selfFeed", formOf(fields));
            case 1:
                return client.Get("/fund/FundFilter?type=10100&page=2&pageSize=20");
            case 2:
                return client.Post("/account/normalquestion", formOf(fields));
            default:
                // Refused: a comment needs words, so nothing changes.
                fields.insert(QStringLiteral("feedId"), QStringLiteral("50000"));
                fields.insert(QStringLiteral("content"), QString());
                return client.Post("/feed/comment", formOf(fields));
            }
        };
        constexpr int Warm = 500;
        constexpr int Measured = 3000;
        for (int n = 0; n < Warm; ++n) {
            const httplib::Result answered = ask(n);
            QVERIFY2(answered, qPrintable(failureOf(answered)));
        }
        const int keys = rows(QStringLiteral("request_keys"));
        const qint64 before = heapInUse();
        for (int n = Warm; n < Warm + Measured; ++n) {
            const httplib::Result answered = ask(n);
            QVERIFY2(answered && answered->status == 200, qPrintable(failureOf(answered)));
        }
        const qint64 grown = heapInUse() - before;
        // Keeping 0.6 kB of each request, as a log of them did, would be 1.8 MB.
        QVERIFY2(grown < 512 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(grown)));
        QCOMPARE(rows(QStringLiteral("request_keys")), keys);
        QVERIFY(m_server->requests().isEmpty());
    }

private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_ServerLoad)
#include "tst_serverload.moc"
