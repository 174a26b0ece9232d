#include "core/net/Communication.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <mutex>

// A row of the lists below, read off the main thread.
struct RoadRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
public:
    QString id;
};
ORBELUNE_MODEL(RoadRow);

// Stands for a screen: builds tasks and records every delivery posted under its class name.
class Screen : public QObject {
    Q_OBJECT
public:
    struct Delivery {
        QString code;
        QString message;
        bool fromCache;
        bool reachable;
        bool success;
        QStringList rows;
        // What the reply holds where its list was.
        QJsonValue list;
    };

    Screen() {
        NotificationCenter::defaultCenter()->addObserver(this, QStringLiteral("Screen"), [this](const Notification &n) {
            auto *task = qobject_cast<NetTask *>(n.object);
            QStringList rows;
            for (const QVariant &row : std::as_const(task->rows))
                rows.append(row.value<RoadRow>().id);
            deliveries.append({task->code, task->message, task->isDataFromCache, task->isNetWorkReachable,
                               task->isSuccess(), rows, ReplyModels::result(task->datas)});
        });
    }

    // Every GET here asks for what all users see alike, which the cache may answer.
    NetTask *send(const QString &method, const QString &path, QVariantMap params = {}, RowMapping rows = {}) {
        NetRequest request{path, params, method};
        request.cacheable = method == QLatin1String("GET");
        NetTask *task = NetTask::construct(this, request);
        task->rowMapping = std::move(rows);
        DataCenter::datacenter()->requestServer(task);
        return task;
    }

    QList<Delivery> deliveries;
};

// Holds the reading of a list whose first row is the held one until the test lets it go, and notes the first row
// of every list whose reading ended. Reads run on the road's workers.
class ReadGate {
public:
    static ReadGate &shared() {
        static ReadGate gate;
        return gate;
    }

    void hold(const QString &row) {
        std::lock_guard lock(m_mutex);
        m_held = row;
        m_ended.clear();
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_held.clear();
        }
        m_released.notify_all();
    }
    QStringList ended() {
        std::lock_guard lock(m_mutex);
        return m_ended;
    }

    static RowMapping mapping() {
        return {ReplyModels::ResultPath, [](const QJsonArray &list) { return shared().read(list); }};
    }

private:
    CompactRows read(const QJsonArray &list) {
        const CompactRows rows = CompactRows::of(ModelList::of<RoadRow>(list));
        const QString first = rows.size() > 0 ? rows.at(0).model<RoadRow>().id : QString();
        std::unique_lock lock(m_mutex);
        m_released.wait_for(lock, std::chrono::seconds(WaitTimeout / 1000), [&] { return first != m_held; });
        m_ended.append(first);
        return rows;
    }

    std::mutex m_mutex;
    std::condition_variable m_released;
    QString m_held;
    QStringList m_ended;
};

DevServer::Reply listReply(const QStringList &ids) {
    QJsonArray rows;
    for (const QString &id : ids)
        rows.append(QJsonObject{{"id", id}});
    return DevServer::Reply::success(rows);
}

class tst_RequestRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_server = std::make_unique<TestServer>(); }

    void init() {
        HttpClient::shared()->setTransferTimeout(HttpClient::DefaultTransferTimeout);
        m_server->clearScripts();
        m_server->clearRequests();
        Reachability::shared()->setOverride(std::nullopt);
        Config::shareInstance()->setWorkModel(Config::Development);
        HttpClient::shared()->clearCache();
    }

    void constructionDropsPassAndDefaultsToGet() {
        QObject owner;
        const NetRequest request{"fund/x", {{"pass", "secret"}, {"userId", "7"}}, QString()};
        NetTask *task = NetTask::construct(&owner, request);
        QVERIFY(!task->params.contains("pass"));
        QCOMPARE(task->params.value("userId"), QVariant("7"));
        QVERIFY(request.params.contains("pass"));
        QCOMPARE(task->method, QStringLiteral("GET"));
        QCOMPARE(task->ident, QStringLiteral("fund/x"));
        QCOMPARE(task->nofication, QStringLiteral("QObject"));
        QCOMPARE(task->taskId.size(), 36);
        NetTask *other = NetTask::construct(&owner, {"fund/x", request.params, "POST"});
        QCOMPARE(other->method, QStringLiteral("POST"));
        QVERIFY(other->taskId != task->taskId);
        QVERIFY(!task->once && !task->cacheable && !task->changes);
        NetRequest change{"feed/praisefeed", request.params, "POST"};
        change.once = true;
        change.changes = ChangeNotice::Feeds;
        NetTask *changing = NetTask::construct(&owner, change);
        QVERIFY(changing->once);
        QCOMPARE(changing->changes, ChangeNotice::Kinds(ChangeNotice::Feeds));
        QCOMPARE(changing->request().path, change.path);
        QVERIFY(changing->request().once);
    }

    void successReachesTheScreen_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("code as string") << QByteArray(R"({"code":"100","message":"ok","systime":"1765000000"})")
                                        << "100"
                                        << "ok";
        QTest::newRow("code as number") << QByteArray(R"({"code":100,"message":"ok","systime":1765000000})") << "100"
                                        << "ok";
        QTest::newRow("server failure") << QByteArray(R"({"code":"201","message":"余额不足"})") << "201"
                                        << "余额不足";
        QTest::newRow("server -800") << QByteArray(R"({"code":-800,"message":"server says"})") << "-800"
                                     << "Json格式错误";
    }

    void successReachesTheScreen() {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        m_server->script("fund/getFundInfo", DevServer::Reply::json(body));
        Screen screen;
        screen.send("POST", "fund/getFundInfo", {{"fundCode", "000001"}});
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(screen.deliveries[0].code, code);
        QCOMPARE(screen.deliveries[0].message, message);
        QVERIFY(screen.deliveries[0].reachable);
        QCOMPARE(screen.deliveries[0].success, code == QLatin1String("100"));
        const auto sent = m_server->requestsFor("fund/getFundInfo");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("POST"));
        QCOMPARE(sent[0].params.value("fundCode"), QStringLiteral("000001"));
    }

    void valuesArriveExactly_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("GET") << "GET";
        QTest::newRow("POST") << "POST";
    }

    void valuesArriveExactly() {
        QFETCH(QString, method);
        const QString value = QStringLiteral("a+b c&d=e/%2B?#中文");
        m_server->script("account/login", DevServer::Reply::json(R"({"code":"100"})"));
        Screen screen;
        screen.send(method, "account/login", {{"userAuthStr", value}, {"k+&=", "v"}});
        WAIT_COMPARE(screen.deliveries.size(), 1);
        const auto sent = m_server->requestsFor("account/login");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].params.value("userAuthStr"), value);
        QCOMPARE(sent[0].params.value("k+&="), QStringLiteral("v"));
    }

    void getIsAnsweredFromCacheThenFresh() {
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"first"})"));
        Screen first;
        first.send("GET", "fundInfo/fundList", {{"page", "1"}});
        WAIT_COMPARE(first.deliveries.size(), 1);

        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"second"})"));
        Screen second;
        second.send("GET", "fundInfo/fundList", {{"page", "1"}});
        WAIT_COMPARE(second.deliveries.size(), 2);
        QCOMPARE(second.deliveries[0].message, QStringLiteral("first"));
        QVERIFY(second.deliveries[0].fromCache);
        QCOMPARE(second.deliveries[1].message, QStringLiteral("second"));
        QVERIFY(!second.deliveries[1].fromCache);
    }

    void freshCacheByExpiresSendsNothing() {
        DevServer::Reply reply = DevServer::Reply::json(R"({"code":"100","message":"kept"})");
        const auto httpDate = [](const QDateTime &time) {
            return QLocale::c().toString(time, "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toUtf8();
        };
        reply.headers.insert("Expires", httpDate(QDateTime::currentDateTimeUtc().addSecs(3600)));
        m_server->script("home/index", reply);
        Screen first;
        first.send("GET", "home/index");
        WAIT_COMPARE(first.deliveries.size(), 1);
        Screen second;
        second.send("GET", "home/index");
        WAIT_COMPARE(second.deliveries.size(), 1);
        QVERIFY(second.deliveries[0].fromCache);
        QVERIFY(settle());
        QCOMPARE(second.deliveries.size(), 1);
        QCOMPARE(m_server->requestsFor("home/index").size(), 1);
    }

    void transferFailuresBecomeJsonFormatError_data() {
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<int>("timeout");
        const int standard = HttpClient::DefaultTransferTimeout;
        QTest::newRow("http error") << DevServer::Reply::httpError(500) << standard;
        // Answered only once the server stops, after any time-out.
        QTest::newRow("time-out") << DevServer::Reply::delayed(600000, R"({"code":"100"})") << 300;
        QTest::newRow("array body") << DevServer::Reply::json("[]") << standard;
        QTest::newRow("bare value") << DevServer::Reply::json("true") << standard;
        QTest::newRow("not json") << DevServer::Reply::json("<html>") << standard;
    }

    void transferFailuresBecomeJsonFormatError() {
        QFETCH(DevServer::Reply, reply);
        QFETCH(int, timeout);
        HttpClient::shared()->setTransferTimeout(timeout);
        m_server->script("fund/getFundInfo", reply);
        Screen screen;
        screen.send("POST", "fund/getFundInfo");
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(screen.deliveries[0].code, QStringLiteral("-800"));
        QCOMPARE(screen.deliveries[0].message, QStringLiteral("Json格式错误"));
        QVERIFY(!screen.deliveries[0].reachable);
    }

    void brokenReplyIsNeverReplayedFromCache_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not json") << QByteArray("<html>");
        QTest::newRow("cut short") << QByteArray(R"({"code":"100","message":)");
        QTest::newRow("array") << QByteArray("[]");
    }

    void brokenReplyIsNeverReplayedFromCache() {
        QFETCH(QByteArray, body);
        m_server->script("fundInfo/fundList", DevServer::Reply::json(body));
        Screen first;
        first.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(first.deliveries.size(), 1);
        QCOMPARE(first.deliveries[0].code, QStringLiteral("-800"));

        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"fresh"})"));
        Screen second;
        second.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(second.deliveries.size(), 1);
        QCOMPARE(second.deliveries[0].message, QStringLiteral("fresh"));
        QVERIFY(!second.deliveries[0].fromCache);
    }

    void failureAfterCachedCopyKeepsReachable() {
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100"})"));
        Screen first;
        first.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(first.deliveries.size(), 1);
        m_server->script("fundInfo/fundList", DevServer::Reply::httpError(502));
        Screen second;
        second.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(second.deliveries.size(), 2);
        QCOMPARE(second.deliveries[1].code, QStringLiteral("-800"));
        QVERIFY(second.deliveries[1].reachable);
    }

    // Offline, a change is never sent: the offline reply is its only answer, and its task goes after it with its
    // fields, the trade password among them, as an answered one does.
    void offlinePostIsNeverSent() {
        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        Screen screen;
        QPointer<NetTask> task =
            screen.send("POST", "fundInfo/userBuyFund", {{"price", "100"}, {"password", "135790"}});
        QCOMPARE(screen.deliveries.size(), 0);
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(screen.deliveries[0].code, QStringLiteral("-800"));
        QVERIFY(!screen.deliveries[0].reachable);
        WAIT_VERIFY(!task);
        QVERIFY(settle());
        QCOMPARE(screen.deliveries.size(), 1);
        QVERIFY(m_server->requestsFor("fundInfo/userBuyFund").isEmpty());
    }

    void offlineGetGetsOfflineReplyThenCachedCopy() {
        m_server->script("fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"cached"})"));
        Screen first;
        first.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(first.deliveries.size(), 1);

        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        m_server->script("fundInfo/fundList", DevServer::Reply::httpError(503));
        Screen second;
        second.send("GET", "fundInfo/fundList");
        WAIT_COMPARE(second.deliveries.size(), 2);
        QVERIFY(!second.deliveries[0].reachable);
        QCOMPARE(second.deliveries[1].message, QStringLiteral("cached"));
        QVERIFY(second.deliveries[1].fromCache);
        QVERIFY(settle());
        QCOMPARE(second.deliveries.size(), 2);
    }

    void offlineInDevelopmentFailsAsTransfer() {
        Reachability::shared()->setOverride(false);
        m_server->script("fund/x", DevServer::Reply::httpError(500));
        Screen screen;
        screen.send("POST", "fund/x");
        QCOMPARE(screen.deliveries.size(), 0);
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QVERIFY(!screen.deliveries[0].reachable);
    }

    void serverClockIsKeptWhenAReplyHasNone() {
        m_server->script("a", DevServer::Reply::json(R"({"code":"100","systime":"1765000123"})"));
        m_server->script("b", DevServer::Reply::json(R"({"code":"100"})"));
        Screen screen;
        screen.send("POST", "a");
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(Utils::systemtimeInt().toString(), QStringLiteral("1765000123"));
        screen.send("POST", "b");
        WAIT_COMPARE(screen.deliveries.size(), 2);
        QCOMPARE(Utils::systemtimeInt().toString(), QStringLiteral("1765000123"));
    }

    void leadingSlashReachesTheSameFixture() {
        Screen screen;
        screen.send("POST", "/version/getVersion");
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(screen.deliveries[0].code, QStringLiteral("100"));
    }

    void uploadSendsFilesUnderTheFieldName() {
        QTemporaryDir dir;
        QFile picture(dir.filePath("a.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg bytes");
        picture.close();
        m_server->script("feed/publish", DevServer::Reply::json(R"({"code":"100"})"));
        Screen screen;
        QVariantMap params{{"content", "你好"}};
        NetTask *task = NetTask::construct(&screen, {"feed/publish", params, "GET"});
        task->filepaths = {picture.fileName(), picture.fileName()};
        task->keyForFile = "file[]";
        DataCenter::datacenter()->requestServer(task);
        WAIT_COMPARE(screen.deliveries.size(), 1);
        const auto sent = m_server->requestsFor("feed/publish");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("POST"));
        QCOMPARE(sent[0].params.value("content"), QStringLiteral("你好"));
        QCOMPARE(sent[0].files.size(), 2);
        QCOMPARE(sent[0].files[0].field, QStringLiteral("file[]"));
    }

    void taskGoesAfterItsLastAnswer_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<DevServer::Reply>("reply");
        QTest::addColumn<int>("answers");
        const auto ok = DevServer::Reply::json(R"({"code":"100"})");
        DevServer::Reply lasting = ok;
        lasting.headers.insert(
            "Expires", QLocale::c()
                           .toString(QDateTime::currentDateTimeUtc().addSecs(3600), "ddd, dd MMM yyyy hh:mm:ss 'GMT'")
                           .toUtf8());
        QTest::newRow("reply") << "POST" << ok << 1;
        QTest::newRow("failure") << "POST" << DevServer::Reply::httpError(500) << 1;
        QTest::newRow("cached copy, then the fresh reply") << "GET" << ok << 2;
        QTest::newRow("cached copy still fresh, the only answer") << "GET" << lasting << 1;
    }

    // A screen that lives long must not keep every reply it was ever sent.
    void taskGoesAfterItsLastAnswer() {
        QFETCH(QString, method);
        QFETCH(DevServer::Reply, reply);
        QFETCH(int, answers);
        m_server->script("fundInfo/fundList", reply);
        if (method == QLatin1String("GET")) {
            Screen earlier;
            earlier.send(method, "fundInfo/fundList");
            WAIT_COMPARE(earlier.deliveries.size(), 1);
        }
        Screen screen;
        QPointer<NetTask> task = screen.send(method, "fundInfo/fundList");
        WAIT_COMPARE(screen.deliveries.size(), answers);
        WAIT_VERIFY(!task);
        QVERIFY(settle());
        QCOMPARE(screen.deliveries.size(), answers);
    }

    // The list's replies are read on a worker, the cached copy slowly: whatever the fresh answer is and however soon
    // it is ready, the screen hears the cached copy first, with its rows in place of its list, then the fresh
    // answer; a refused fresh body leaves the cache, and the task goes after its last answer.
    void cachedCopyComesFirstUnderASlowRead_data() {
        QTest::addColumn<DevServer::Reply>("fresh");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("stillCached");
        const QStringList cached{"c1", "c2"};
        QTest::newRow("fresh list") << listReply({"f1", "f2", "f3"}) << "100" << QStringList{"f1", "f2", "f3"} << true;
        QTest::newRow("fresh body refused") << DevServer::Reply::json("<html>") << "-800" << cached << false;
        QTest::newRow("fresh transfer failed") << DevServer::Reply::httpError(502) << "-800" << cached << true;
    }

    void cachedCopyComesFirstUnderASlowRead() {
        QFETCH(DevServer::Reply, fresh);
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        QFETCH(bool, stillCached);
        ReadGate &gate = ReadGate::shared();
        gate.hold(QString());
        m_server->script("fundInfo/fundList", listReply({"c1", "c2"}));
        Screen first;
        first.send("GET", "fundInfo/fundList", {}, ReadGate::mapping());
        WAIT_COMPARE(first.deliveries.size(), 1);

        gate.hold("c1");
        m_server->script("fundInfo/fundList", fresh);
        Screen screen;
        QPointer<NetTask> task = screen.send("GET", "fundInfo/fundList", {}, ReadGate::mapping());
        // The fresh answer is in and ready while the cached copy is still being read: nothing may reach the screen.
        WAIT_COMPARE(pendingReplies("fundInfo/fundList"), 0);
        if (code == QLatin1String("100"))
            WAIT_COMPARE(gate.ended(), QStringList({"f1"}));
        QCoreApplication::processEvents();
        QCOMPARE(screen.deliveries.size(), 0);
        gate.release();

        WAIT_COMPARE(screen.deliveries.size(), 2);
        const Screen::Delivery cached = screen.deliveries.at(0);
        QVERIFY(cached.fromCache);
        QCOMPARE(cached.rows, QStringList({"c1", "c2"}));
        QCOMPARE(cached.list, QJsonValue(QJsonArray()));
        const Screen::Delivery last = screen.deliveries.at(1);
        QCOMPARE(last.code, code);
        QCOMPARE(last.rows, rows);
        WAIT_VERIFY(!task);
        QVERIFY(settle());
        QCOMPARE(screen.deliveries.size(), 2);
        QUrl address = Communication::shareInstance()->addressForPath("fundInfo/fundList");
        address.setQuery(QString::fromLatin1(HttpClient::formEncoded({})), QUrl::StrictMode);
        QCOMPARE(HttpClient::shared()->isCached(address), stillCached);
    }

    // A reply still being read when its session ends reaches no screen.
    void replyReadAsTheSessionEndsReachesNoScreen() {
        ReadGate &gate = ReadGate::shared();
        gate.hold("late");
        m_server->script("fundInfo/fundList", listReply({"late"}));
        Screen screen;
        QPointer<NetTask> task = screen.send("GET", "fundInfo/fundList", {}, ReadGate::mapping());
        WAIT_COMPARE(pendingReplies("fundInfo/fundList"), 0);
        QCOMPARE(HttpClient::shared()->requestsUnderWay(), 1);
        // Its transfer is over, but no screen has it yet.
        QVERIFY(!answered(*m_server, "fundInfo/fundList"));
        DataCenter::datacenter()->endGeneration();
        gate.release();
        WAIT_COMPARE(gate.ended(), QStringList({"late"}));
        WAIT_VERIFY(!task);
        QVERIFY(settle());
        QVERIFY(screen.deliveries.isEmpty());
    }

    void noReplyReachesAGoneScreen() {
        m_server->script("slow", DevServer::Reply::delayed(200, R"({"code":"100"})"));
        int delivered = 0;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "Screen",
                                                         [&](const Notification &) { ++delivered; });
        {
            Screen screen;
            screen.send("POST", "slow");
        }
        // A screen still there asks the same after it: once its answer is in, the gone screen's would be too.
        Screen after;
        after.send("POST", "slow");
        WAIT_COMPARE(after.deliveries.size(), 1);
        QVERIFY(settle());
        QCOMPARE(delivered, 1);
    }

    // A request still out when its session ends is aborted: its reply reaches no screen and nothing is cached.
    void endedSessionsRequestIsAbortedUnanswered_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("GET") << "GET";
        QTest::newRow("POST") << "POST";
    }

    void endedSessionsRequestIsAbortedUnanswered() {
        QFETCH(QString, method);
        m_server->route("fund/getValue", [this](const DevServer::Request &) {
            std::unique_lock lock(m_holdMutex);
            m_released.wait_for(lock, std::chrono::seconds(20), [this] { return !m_holding; });
            m_answeredHeld = true;
            return DevServer::Reply::json(R"({"code":"100","message":"late"})");
        });
        hold(true);
        Screen screen;
        QPointer<NetTask> task = screen.send(method, "fund/getValue", {{"page", "7"}});
        WAIT_COMPARE(m_server->requestsFor("fund/getValue").size(), 1);

        // The server still holds its answer: the request can only end by being cut off.
        DataCenter::datacenter()->endGeneration();
        WAIT_COMPARE(pendingReplies("fund/getValue"), 0);
        {
            std::lock_guard lock(m_holdMutex);
            QVERIFY(!m_answeredHeld);
        }
        hold(false);
        WAIT_VERIFY(!task);
        QVERIFY(screen.deliveries.isEmpty());
        QUrl address = Communication::shareInstance()->addressForPath("fund/getValue");
        address.setQuery("page=7");
        QVERIFY(!HttpClient::shared()->isCached(address));
    }

private:
    void hold(bool holding) {
        {
            std::lock_guard lock(m_holdMutex);
            m_holding = holding;
            m_answeredHeld = false;
        }
        m_released.notify_all();
    }

    std::unique_ptr<TestServer> m_server;
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    bool m_holding = false;
    // Set when a held request has been answered since the hold last changed.
    bool m_answeredHeld = false;
};

ORBELUNE_TEST_MAIN(tst_RequestRoad)
#include "tst_requestroad.moc"
