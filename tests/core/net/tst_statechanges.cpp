#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSetup.h"

#include <QMetaEnum>
#include <QTemporaryFile>

// A request that changes the server's state reaches it once per tap: whenever the connection fails on its way, the
// HTTP layer does not send it again, and the screen hears that the outcome is unknown.
class tst_StateChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        Config::setLaunchWorkModel(Config::Development);
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Development);
        config->setIsSSL(false);
        config->setHostName(m_proxy.host());
        m_server.serve(R"({"code":"100","message":"ok"})", true);
        QVERIFY(m_picture.open());
        m_picture.write("picture");
        m_picture.flush();
    }

    // Each request meets the HTTP layer as a fresh app does, with its full allowance of resends.
    void init() { HttpClient::shared()->manager()->clearConnectionCache(); }

    void sentOnceWhereverTheConnectionFails_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileField");
        QTest::addColumn<DroppingProxy::Moment>("moment");
        // Every change the screens send, as they write it; the ones the server once took as a GET stay so here.
        struct Change {
            const char *method;
            const char *path;
            const char *fileField;
        };
        const Change changes[] = {{"POST", "account/BandCard", ""},
                                  {"GET", "account/changeNick", ""},
                                  {"POST", "account/changePwd", ""},
                                  {"POST", "account/ChangeSex", ""},
                                  {"POST", "account/changeSign", ""},
                                  {"POST", "account/changeTradePwd", ""},
                                  {"GET", "account/ConfirmInviteCode", ""},
                                  {"GET", "account/feedback", ""},
                                  {"POST", "account/forgetPwd", ""},
                                  {"POST", "account/ForgetTradePwd", ""},
                                  {"POST", "account/GetCodeForForget", ""},
                                  {"POST", "account/GetCodeForRegister", ""},
                                  {"POST", "account/login", ""},
                                  {"POST", "account/loginWx", ""},
                                  {"POST", "account/PrepareBandCard", ""},
                                  {"POST", "account/register", ""},
                                  {"POST", "account/UploadImage", "file"},
                                  {"POST", "account/WxRegisterStep2", ""},
                                  {"POST", "account/WxRegisterStep3", ""},
                                  {"POST", "comment/add", ""},
                                  {"POST", "comment/addpraise", ""},
                                  {"POST", "comment/delpraise", ""},
                                  {"POST", "feed/comment", ""},
                                  {"GET", "feed/delfeed", ""},
                                  {"POST", "feed/delpraise", ""},
                                  {"POST", "feed/praisefeed", ""},
                                  {"POST", "feed/publish", ""},
                                  {"POST", "feed/publish", "file[]"},
                                  {"POST", "feed/report", ""},
                                  {"POST", "optional/addoptional", ""},
                                  {"GET", "optional/delOptional", ""},
                                  {"GET", "optional/editOptional", ""},
                                  {"POST", "/programme/orderReduceMessage", ""},
                                  {"POST", "relate/follow", ""},
                                  {"POST", "/Relate/Follows", ""},
                                  {"POST", "relate/unfollow", ""},
                                  {"GET", "userassets/fraction", ""},
                                  {"GET", "userAssets/updateOrder", ""},
                                  {"POST", "userqa/answer", ""},
                                  {"POST", "userqa/del", ""},
                                  {"POST", "userqa/question", ""},
                                  {"POST", "fundInfo/userBuyFund", ""},
                                  {"POST", "fundInfo/redemptionFund", ""},
                                  {"POST", "/fundinfo/buyFundGroup", ""},
                                  {"POST", "/programme/userBuyProgramme", ""},
                                  {"POST", "programme/payProgrammeFund", ""},
                                  {"POST", "userAssets/postRedemptionOrderFund", ""},
                                  {"POST", "userAssets/cancel", ""},
                                  {"POST", "money/ReCharge", ""},
                                  {"POST", "money/Withdraw", ""},
                                  {"POST", "simulation/userBuyFund", ""},
                                  {"POST", "simulation/redemptionFund", ""}};
        const QMetaEnum moments = QMetaEnum::fromType<DroppingProxy::Moment>();
        for (const Change &change : changes) {
            for (int i = 0; i < moments.keyCount(); ++i) {
                QTest::addRow("%s %s%s, %s", change.method, change.path, *change.fileField ? " with a file" : "",
                              moments.key(i))
                    << change.method << change.path << change.fileField << DroppingProxy::Moment(moments.value(i));
            }
        }
    }

    void sentOnceWhereverTheConnectionFails() {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, fileField);
        QFETCH(DroppingProxy::Moment, moment);
        m_proxy.drop(path, moment);
        const int before = m_proxy.received(path);
        QObject screen;
        QStringList codes;
        NotificationCenter::defaultCenter()->addObserver(
            &screen, QStringLiteral("QObject"),
            [&](const Notification &n) { codes << qobject_cast<NetTask *>(n.object)->code; });
        QVariantMap params{{"userId", "7"}, {"userAuthStr", "a"}, {"content", QString(4000, u'x')}};
        NetTask *task = NetTask::construct(&screen, {path, params, method});
        if (!fileField.isEmpty()) {
            task->filepaths = {m_picture.fileName()};
            task->keyForFile = fileField;
        }
        DataCenter::datacenter()->requestServer(task);
        WAIT_COMPARE(codes.size(), 1);
        QCOMPARE(codes.first(), QStringLiteral("-800"));
        QCOMPARE(m_proxy.received(path) - before, 1);
    }

private:
    LoopbackServer m_server;
    DroppingProxy m_proxy{quint16(m_server.url(QString()).port())};
    QTemporaryFile m_picture;
};

ORBELUNE_TEST_MAIN(tst_StateChanges)
#include "tst_statechanges.moc"
