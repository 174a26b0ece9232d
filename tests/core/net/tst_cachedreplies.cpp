#include "core/api/FundApi.h"
#include "core/api/OptionalApi.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "tests/support/ApiCall.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QDirIterator>

Q_DECLARE_METATYPE(NetRequest)

namespace {

// Stands for a screen: sends tasks and records every delivery posted under its class name.
class Screen : public QObject {
    Q_OBJECT
public:
    struct Delivery {
        QString message;
        bool fromCache;
    };

    Screen() {
        NotificationCenter::defaultCenter()->addObserver(this, QStringLiteral("Screen"), [this](const Notification &n) {
            auto *task = qobject_cast<NetTask *>(n.object);
            deliveries.append({task->message, task->isDataFromCache});
        });
    }

    void send(const NetRequest &request) { DataCenter::datacenter()->requestServer(NetTask::construct(this, request)); }

    QList<Delivery> deliveries;
};

// A reply the cache would keep for an hour and give as the only answer meanwhile.
DevServer::Reply lastingReply(const QByteArray &message) {
    DevServer::Reply reply = DevServer::Reply::json(R"({"code":"100","message":")" + message + R"("})");
    reply.headers.insert("Expires",
                         QLocale::c()
                             .toString(QDateTime::currentDateTimeUtc().addSecs(3600), "ddd, dd MMM yyyy hh:mm:ss 'GMT'")
                             .toUtf8());
    return reply;
}

QStringList cachedFiles() {
    QStringList files;
    QDirIterator it(AppFolders::cacheFolder(QStringLiteral("http")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

bool cacheHolds(const QByteArray &text) {
    const QStringList files = cachedFiles();
    return std::any_of(files.cbegin(), files.cend(), [&](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    });
}

} // namespace

// Only a GET of a call marked cacheable is answered from the HTTP cache or kept in it: a repeated change cannot show an
// earlier success, the user's own data stays off the disk, and no cached address holds the session's secret.
class tst_CachedReplies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_server = std::make_unique<TestServer>(); }

    void init() {
        m_server->clearScripts();
        m_server->clearRequests();
        Reachability::shared()->setOverride(std::nullopt);
        Config::shareInstance()->setWorkModel(Config::Development);
        HttpClient::shared()->clearCache();
    }

    void onlyCacheableCallsUseTheCache_data() {
        QTest::addColumn<NetRequest>("request");
        QTest::addColumn<bool>("cached");
        // Every call of the area classes, sent as a GET: changes, the user's own identity, card, balance and holdings
        // go fresh, the catalogue every user sees alike from the cache.
        for (ApiCall call : ApiCall::every()) {
            call.request.method = "GET";
            QTest::newRow(qPrintable(call.name())) << call.request << call.request.cacheable;
        }
        QTest::newRow("a call without rules") << NetRequest{"fund/aNewList", {}} << false;
        QTest::newRow("a cacheable call sent as a POST") << FundApi::fundInfo("960004").posted() << false;
    }

    void onlyCacheableCallsUseTheCache() {
        QFETCH(NetRequest, request);
        QFETCH(bool, cached);
        request.params.insert("userId", "7");
        const QString path = request.path;
        m_server->script(path, lastingReply("first"));
        Screen first;
        first.send(request);
        WAIT_COMPARE(first.deliveries.size(), 1);
        QCOMPARE(!cachedFiles().isEmpty(), cached);

        m_server->script(path, DevServer::Reply::json(R"({"code":"100","message":"second"})"));
        Screen second;
        second.send(request);
        WAIT_COMPARE(second.deliveries.size(), 1);
        QCOMPARE(second.deliveries[0].fromCache, cached);
        QCOMPARE(second.deliveries[0].message, QString(cached ? "first" : "second"));
        WAIT_COMPARE(m_server->requestsFor(path).size(), cached ? 1 : 2);
    }

    // Offline, a change gets the offline reply and is not sent behind the user's back.
    void offlineChangeIsNeverSent() {
        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        Screen screen;
        NetRequest change = OptionalApi::remove("960004", OptionalApi::Item::Fund);
        change.method = "GET";
        screen.send(change);
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QVERIFY(settle());
        QVERIFY(m_server->requestsFor("optional/delOptional").isEmpty());
    }

    void sessionSecretStaysOutOfTheCache() {
        const auto list = [](const QString &userId, const QString &secret) {
            NetRequest request = FundApi::fundList(1, 20);
            request.params.insert({{"userId", userId}, {"userAuthStr", secret}});
            return request;
        };
        m_server->script("/fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"first"})"));
        Screen first;
        first.send(list("7", "S3CRET-one"));
        WAIT_COMPARE(first.deliveries.size(), 1);
        QVERIFY(!cachedFiles().isEmpty());
        QVERIFY(!cacheHolds("S3CRET-one"));

        // The same user's next session still finds the copy, and the server still gets the secret.
        Screen second;
        second.send(list("7", "S3CRET-two"));
        WAIT_COMPARE(second.deliveries.size(), 2);
        QVERIFY(second.deliveries[0].fromCache);
        QVERIFY(!second.deliveries[1].fromCache);
        QVERIFY(wasSent(m_server->requestsFor("/fundInfo/fundList"), {{"userAuthStr", "S3CRET-two"}}));
        QVERIFY(!cacheHolds("S3CRET-two"));

        // Another user's request finds nothing.
        Screen other;
        other.send(list("8", "S3CRET-one"));
        WAIT_COMPARE(other.deliveries.size(), 1);
        QVERIFY(!other.deliveries[0].fromCache);
    }

private:
    std::unique_ptr<TestServer> m_server;
};

ORBELUNE_TEST_MAIN(tst_CachedReplies)
#include "tst_cachedreplies.moc"
