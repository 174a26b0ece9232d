#include "core/api/AccountApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/OptionalApi.h"
#include "core/net/ChangeNotice.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/RequestKeys.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "tests/support/ApiCall.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSetup.h"

#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryFile>

Q_DECLARE_METATYPE(NetRequest)

// A request that changes the server's state reaches it once per tap: whenever the connection fails on its way, the
// HTTP layer does not send it again, and the screen hears that the outcome is unknown. The calls are the area
// classes' own, each sent once because its request says so.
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
    void init() { HttpClient::shared()->clearConnections(); }

    void sentOnceWhereverTheConnectionFails_data() {
        QTest::addColumn<NetRequest>("request");
        QTest::addColumn<QString>("fileField");
        QTest::addColumn<DroppingProxy::Moment>("moment");
        struct Change {
            QString name;
            NetRequest request;
            QString fileField;
        };
        // Every change the area classes build.
        QList<Change> changes;
        for (const ApiCall &call : ApiCall::every()) {
            if (call.request.once)
                changes.append({call.name(), call.request, {}});
        }
        // Pictures go as a multipart upload.
        changes.append({"AccountApi::uploadImage with a picture", AccountApi::uploadImage(), "file"});
        changes.append(
            {"CommunityApi::publish with pictures", CommunityApi::publish("t", "c", "", true).request, "file[]"});
        // A change goes once whatever method it names.
        NetRequest named = OptionalApi::remove("960004", OptionalApi::Item::Fund);
        named.method = "GET";
        changes.append({"OptionalApi::remove named a GET", named, {}});
        const QMetaEnum moments = QMetaEnum::fromType<DroppingProxy::Moment>();
        for (const Change &change : changes) {
            for (int i = 0; i < moments.keyCount(); ++i) {
                QTest::addRow("%s, %s", qPrintable(change.name), moments.key(i))
                    << change.request << change.fileField << DroppingProxy::Moment(moments.value(i));
            }
        }
    }

    void sentOnceWhereverTheConnectionFails() {
        QFETCH(NetRequest, request);
        QFETCH(QString, fileField);
        QFETCH(DroppingProxy::Moment, moment);
        m_proxy.drop(request.path, moment);
        const int before = m_proxy.received(request.path);
        QObject screen;
        QStringList codes;
        NotificationCenter::defaultCenter()->addObserver(
            &screen, QStringLiteral("QObject"),
            [&](const Notification &n) { codes << qobject_cast<NetTask *>(n.object)->code; });
        // A body long enough to be cut halfway.
        request.params.insert("content", QString(4000, u'x'));
        NetTask *task = NetTask::construct(&screen, request);
        if (!fileField.isEmpty()) {
            task->filepaths = {m_picture.fileName()};
            task->keyForFile = fileField;
        }
        DataCenter::datacenter()->requestServer(task);
        WAIT_COMPARE(codes.size(), 1);
        QCOMPARE(codes.first(), QStringLiteral("-800"));
        QCOMPARE(m_proxy.received(request.path) - before, 1);
    }

    // One user action, one request key: the same change sent again while its outcome is unknown carries the key it
    // carried, from whichever screen. Once the server has answered it, or when the change differs, the screen has
    // made another change since or a new session has begun, it is a new action with a key of its own.
    void oneKeyPerAction_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("sameKey");
        QTest::newRow("again after a lost reply") << false << int(Again) << true;
        QTest::newRow("from another screen after a lost reply") << false << int(FromAnotherScreen) << true;
        QTest::newRow("again after an answer") << true << int(Again) << false;
        QTest::newRow("changed after a lost reply") << false << int(Changed) << false;
        QTest::newRow("after the screen's next change") << false << int(AfterAnotherChange) << false;
        QTest::newRow("in a new session") << false << int(InANewSession) << false;
    }
    void oneKeyPerAction() {
        QFETCH(bool, answered);
        QFETCH(int, then);
        QFETCH(bool, sameKey);
        const NetRequest add = OptionalApi::add("960004", OptionalApi::Item::Fund);
        m_proxy.restoreAll();
        if (!answered)
            m_proxy.drop(add.path);
        QObject screen;
        const QString first = keySent(&screen, add);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch());
        m_proxy.restoreAll();
        QObject another;
        QObject *sender = &screen;
        NetRequest again = add;
        if (then == FromAnotherScreen)
            sender = &another;
        else if (then == Changed)
            again = OptionalApi::add("000001", OptionalApi::Item::Fund);
        else if (then == AfterAnotherChange)
            keySent(&screen, OptionalApi::remove("960004", OptionalApi::Item::Fund));
        else if (then == InANewSession)
            ChangeNotice::shared()->endSession();
        QCOMPARE(keySent(sender, again) == first, sameKey);
    }

private:
    enum Then { Again, FromAnotherScreen, Changed, AfterAnotherChange, InANewSession };

    // Sends `request` as `screen` does and, once it has been answered, the request key it carried.
    static QString keySent(QObject *screen, const NetRequest &request) {
        QPointer<NetTask> task = NetTask::construct(screen, request);
        DataCenter::datacenter()->requestServer(task);
        const QString key = task->params.value(RequestKeys::Field).toString();
        waitOrFail([&task] { return task.isNull(); });
        return key;
    }

    LoopbackServer m_server;
    DroppingProxy m_proxy{quint16(m_server.url(QString()).port())};
    QTemporaryFile m_picture;
};

ORBELUNE_TEST_MAIN(tst_StateChanges)
#include "tst_statechanges.moc"
