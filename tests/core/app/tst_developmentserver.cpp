#include "core/api/HomeApi.h"
#include "core/app/DevelopmentServer.h"
#include "core/net/Communication.h"
#include "core/net/Config.h"
#include "core/net/RequestHold.h"
#include "devserver/app/DevServer.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "tests/support/TestSetup.h"
#include "tests/support/UnusedPorts.h"
#include "tests/support/WaitUntil.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The program's own development server: started as its child when nothing answers at the development world's
// address, its world kept in the folder it is given, requests waiting until it answers; ended with its owner. A
// server that answers already is used as it is.
class tst_DevelopmentServer : public QObject {
    Q_OBJECT

    // Ready comes when the child answers, or when the program stops holding requests for it; a first world written
    // under the sanitizers on a busy machine may take most of that.
    static constexpr int ReadyBound = DevelopmentServer::AnswerTimeout + 1000;

private Q_SLOTS:
    void initTestCase() {
        // Ports nothing listens on; the API's is the one the HTTP layer keeps for the whole run.
        const QList<quint16> ports = UnusedPorts::take(2);
        m_apiPort = ports[0];
        m_webPort = ports[1];
        Config::setLaunchWorkModel(Config::Development);
        QVERIFY(m_folder.isValid());
        // A server that takes its time: it starts only once the test lets it, by a line down a pipe.
        m_slowServer = m_folder.filePath("slow-server");
        QVERIFY(mkfifo(qPrintable(m_slowServer + ".go"), 0600) == 0);
        writeScript(m_slowServer, QStringLiteral("read go < \"$0.go\"\nexec '%1' \"$@\"\n").arg(DEVSERVER_PROGRAM));
    }

    void init() {
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Development);
        config->setIsSSL(false);
        config->setHostName(QStringLiteral("127.0.0.1:%1").arg(m_apiPort));
        config->setWebBasePath(QStringLiteral("http://127.0.0.1:%1").arg(m_webPort));
    }

    // The first launch's race: the home page asked for before the server answers is sent only once it does, and so
    // is answered from the world rather than refused.
    void requestsWaitForTheServerItStarts() {
        const QString world = m_folder.filePath("world");
        DevelopmentServer server(m_slowServer, world);
        QSignalSpy ready(&server, &DevelopmentServer::ready);
        QVERIFY(server.start());
        QVERIFY(RequestHold::shared()->isHolding());

        QObject context;
        QString code;
        bool failed = false;
        Communication::shareInstance()->requestWithParameter(
            HomeApi::index(), &context, {}, [&](const NetReply &reply) { code = reply.datas.value("code").toString(); },
            [&](const QString &) { failed = true; });
        QVERIFY(HttpClient::shared()->openTransfers().isEmpty());

        letServerStart();
        QVERIFY(ready.wait(ReadyBound));
        QVERIFY(!RequestHold::shared()->isHolding());
        QTRY_VERIFY_WITH_TIMEOUT(!code.isEmpty() || failed, WaitTimeout);
        QCOMPARE(code, QStringLiteral("100"));
        QVERIFY(!failed);
        QCOMPARE(ready.size(), 1);
        // Kept where it was asked to be, for the user alone.
        QVERIFY(QFileInfo::exists(world + "/world.sqlite"));
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(world) & ~user, AppFolders::FolderPermissions);
    }

    void theChildEndsWithItsOwner() {
        qint64 child = 0;
        {
            DevelopmentServer server(m_slowServer, m_folder.filePath("world"));
            QSignalSpy ready(&server, &DevelopmentServer::ready);
            QVERIFY(server.start());
            child = server.processId();
            letServerStart();
            QVERIFY(ready.wait(ReadyBound));
            QVERIFY(server.isRunning());
        }
        QCOMPARE(kill(pid_t(child), 0), -1);
        QCOMPARE(errno, ESRCH);
        QVERIFY(portIsFree(m_apiPort));
    }

    // As for a second program: the one that answers is used, and nothing is started beside it.
    void aServerThatAnswersIsUsedAsItIs() {
        DevServer running(QStringLiteral(":/fixtures"));
        QVERIFY(running.start(m_apiPort, m_webPort));
        DevelopmentServer server(m_slowServer, m_folder.filePath("world"));
        QVERIFY(!server.start());
        QVERIFY(!RequestHold::shared()->isHolding());
        QVERIFY(!server.isRunning());
    }

    // As for a second program whose first quits, taking its server along: the next request fails, and a child is
    // started then, which answers the requests after it from the world.
    void aServerThatEndsIsStartedAgainOnAFailedRequest() {
        DevelopmentServer server(m_slowServer, m_folder.filePath("world"));
        {
            DevServer running(QStringLiteral(":/fixtures"));
            QVERIFY(running.start(m_apiPort, m_webPort));
            QVERIFY(!server.start());
            QCOMPARE(askHome(), QStringLiteral("100"));
        }
        QSignalSpy ready(&server, &DevelopmentServer::ready);
        QCOMPARE(askHome(), std::nullopt);
        QVERIFY(server.isRunning());
        QVERIFY(RequestHold::shared()->isHolding());

        letServerStart();
        QCOMPARE(askHome(), QStringLiteral("100"));
        QCOMPARE(ready.size(), 1);
    }

    void nothingIsStartedForAWorldItCannotServe_data() {
        QTest::addColumn<int>("workModel");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("program");
        const QString local = QStringLiteral("127.0.0.1:%1").arg(m_apiPort);
        QTest::newRow("production") << int(Config::Production) << local << m_slowServer;
        QTest::newRow("another machine") << int(Config::Development) << "192.0.2.1:8094" << m_slowServer;
        QTest::newRow("no server installed") << int(Config::Development) << local << m_folder.filePath("missing");
    }

    void nothingIsStartedForAWorldItCannotServe() {
        QFETCH(int, workModel);
        QFETCH(QString, host);
        QFETCH(QString, program);
        Config::shareInstance()->setWorkModel(workModel);
        Config::shareInstance()->setHostName(host);
        DevelopmentServer server(program, m_folder.filePath("world"));
        QVERIFY(!server.start());
        QVERIFY(!RequestHold::shared()->isHolding());
    }

    // Such as one that lost the ports to another program's server starting at the same time: requests go to
    // whatever answers there.
    void aChildThatEndsBeforeAnsweringLetsRequestsGo() {
        const QString failing = m_folder.filePath("failing-server");
        writeScript(failing, QStringLiteral("exit 1\n"));
        DevelopmentServer server(failing, m_folder.filePath("world"));
        QSignalSpy ready(&server, &DevelopmentServer::ready);
        QVERIFY(server.start());
        QVERIFY(ready.wait(ReadyBound));
        QVERIFY(!RequestHold::shared()->isHolding());
    }

private:
    static void writeScript(const QString &path, const QString &body) {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body.toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // The home page's reply code, asked of the server and not of the cache; nothing when the request failed.
    static std::optional<QString> askHome() {
        NetRequest request = HomeApi::index();
        request.cacheable = false;
        QObject context;
        std::optional<QString> code;
        bool answered = false;
        Communication::shareInstance()->requestWithParameter(
            request, &context, {},
            [&](const NetReply &reply) {
                code = reply.datas.value("code").toString();
                answered = true;
            },
            [&](const QString &) { answered = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answered, WaitTimeout); }();
        return code;
    }

    // Once the slow server waits on its pipe, lets it go on.
    void letServerStart() {
        int pipe = -1;
        QTRY_VERIFY_WITH_TIMEOUT((pipe = open(qPrintable(m_slowServer + ".go"), O_WRONLY | O_NONBLOCK)) >= 0,
                                 WaitTimeout);
        QCOMPARE(write(pipe, "\n", 1), 1);
        close(pipe);
    }

    static bool portIsFree(quint16 port) {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, port);
    }

    QTemporaryDir m_folder;
    QString m_slowServer;
    quint16 m_apiPort = 0;
    quint16 m_webPort = 0;
};

ORBELUNE_TEST_MAIN(tst_DevelopmentServer)
#include "tst_developmentserver.moc"
