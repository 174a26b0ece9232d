#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "platform/Reachability.h"
#include "platform/network/HttpDiskCache.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QDirIterator>
#include <QNetworkReply>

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

    void send(const QString &method, const QString &path, QVariantMap params) {
        DataCenter::datacenter()->requestServer(NetTask::construct(this, {path, params, method}));
    }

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
    QDirIterator it(HttpClient::shared()->cache()->cacheDirectory(), QDir::Files, QDirIterator::Subdirectories);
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

// Only a GET of a path listed as cacheable is answered from the HTTP cache or kept in it: a repeated change cannot
// show an earlier success, the user's own data stays off the disk, and no cached address holds the session's secret.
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

    void stateChangesBypassTheCache_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cached");
        // Every call that changes state, as the screens write it, sent as a GET.
        const QStringList changes{"account/BandCard",
                                  "account/changeNick",
                                  "account/changePwd",
                                  "account/ChangeSex",
                                  "account/changeSign",
                                  "account/changeTradePwd",
                                  "account/ConfirmInviteCode",
                                  "account/feedback",
                                  "account/forgetPwd",
                                  "account/ForgetTradePwd",
                                  "account/GetCodeForForget",
                                  "account/GetCodeForRegister",
                                  "account/login",
                                  "account/loginWx",
                                  "account/PrepareBandCard",
                                  "account/register",
                                  "account/UploadImage",
                                  "account/WxRegisterStep2",
                                  "account/WxRegisterStep3",
                                  "comment/add",
                                  "comment/addpraise",
                                  "comment/delpraise",
                                  "feed/comment",
                                  "feed/delfeed",
                                  "feed/delpraise",
                                  "feed/praisefeed",
                                  "feed/publish",
                                  "feed/report",
                                  "optional/addoptional",
                                  "optional/delOptional",
                                  "optional/editOptional",
                                  "/programme/orderReduceMessage",
                                  "relate/follow",
                                  "/Relate/Follows",
                                  "relate/unfollow",
                                  "userassets/fraction",
                                  "userAssets/updateOrder",
                                  "userqa/answer",
                                  "userqa/del",
                                  "userqa/question",
                                  "fundInfo/userBuyFund",
                                  "fundInfo/redemptionFund",
                                  "/fundinfo/buyFundGroup",
                                  "/programme/userBuyProgramme",
                                  "programme/payProgrammeFund",
                                  "userAssets/postRedemptionOrderFund",
                                  "userAssets/cancel",
                                  "money/ReCharge",
                                  "money/Withdraw",
                                  "simulation/userBuyFund",
                                  "simulation/redemptionFund"};
        for (const QString &path : changes)
            QTest::addRow("%s", qPrintable(path)) << "GET" << path << false;
        // The user's own identity, card, balance and holdings, and a path nobody listed yet.
        for (const char *path : {"account/userInfo", "money/GetWithdrawData", "Money/GetBankLimit",
                                 "/money/MergeBuyApi", "userAssets/getUserAssets", "fund/aNewList"})
            QTest::addRow("not listed %s", path) << "GET" << QString(path) << false;
        QTest::newRow("any POST") << "POST"
                                  << "fund/getFundInfo" << false;
        QTest::newRow("a list of the catalogue, listed as cacheable") << "GET"
                                                                      << "/fundInfo/fundList" << true;
    }

    void stateChangesBypassTheCache() {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, cached);
        m_server->script(path, lastingReply("first"));
        Screen first;
        first.send(method, path, {{"userId", "7"}});
        WAIT_COMPARE(first.deliveries.size(), 1);
        QCOMPARE(!cachedFiles().isEmpty(), cached);

        m_server->script(path, DevServer::Reply::json(R"({"code":"100","message":"second"})"));
        Screen second;
        second.send(method, path, {{"userId", "7"}});
        WAIT_COMPARE(second.deliveries.size(), 1);
        QCOMPARE(second.deliveries[0].fromCache, cached);
        QCOMPARE(second.deliveries[0].message, QString(cached ? "first" : "second"));
        WAIT_COMPARE(m_server->requestsFor(path).size(), cached ? 1 : 2);
    }

    // Offline, a change gets the offline reply and is not sent behind the user's back.
    void offlineChangeIsNeverSent() {
        Config::shareInstance()->setWorkModel(Config::Production);
        Reachability::shared()->setOverride(false);
        const auto replies = [] { return HttpClient::shared()->manager()->findChildren<QNetworkReply *>().size(); };
        const qsizetype before = replies();
        Screen screen;
        screen.send("GET", "optional/delOptional", {{"fundCode", "960004"}});
        WAIT_COMPARE(screen.deliveries.size(), 1);
        QCOMPARE(replies(), before);
    }

    void sessionSecretStaysOutOfTheCache() {
        m_server->script("/fundInfo/fundList", DevServer::Reply::json(R"({"code":"100","message":"first"})"));
        Screen first;
        first.send("GET", "/fundInfo/fundList", {{"userId", "7"}, {"userAuthStr", "S3CRET-one"}});
        WAIT_COMPARE(first.deliveries.size(), 1);
        QVERIFY(!cachedFiles().isEmpty());
        QVERIFY(!cacheHolds("S3CRET-one"));

        // The same user's next session still finds the copy, and the server still gets the secret.
        Screen second;
        second.send("GET", "/fundInfo/fundList", {{"userId", "7"}, {"userAuthStr", "S3CRET-two"}});
        WAIT_COMPARE(second.deliveries.size(), 2);
        QVERIFY(second.deliveries[0].fromCache);
        QVERIFY(!second.deliveries[1].fromCache);
        QVERIFY(wasSent(m_server->requestsFor("/fundInfo/fundList"), {{"userAuthStr", "S3CRET-two"}}));
        QVERIFY(!cacheHolds("S3CRET-two"));

        // Another user's request finds nothing.
        Screen other;
        other.send("GET", "/fundInfo/fundList", {{"userId", "8"}, {"userAuthStr", "S3CRET-one"}});
        WAIT_COMPARE(other.deliveries.size(), 1);
        QVERIFY(!other.deliveries[0].fromCache);
    }

private:
    std::unique_ptr<TestServer> m_server;
};

ORBELUNE_TEST_MAIN(tst_CachedReplies)
#include "tst_cachedreplies.moc"
