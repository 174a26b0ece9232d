#include "tests/support/TestServer.h"

#include "core/net/Config.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QtGlobal>

TestServer::TestServer()
{
    if (!start())
        qFatal("cannot start the development server");
    Config::setLaunchWorkModel(Config::Development);
    Config *config = Config::shareInstance();
    config->setWorkModel(Config::Development);
    config->setIsSSL(false);
    config->setHostName(apiHost());
    config->setWebBasePath(webBasePath());
}

QString TestServer::apiHost() const
{
    return QStringLiteral("127.0.0.1:%1").arg(apiPort());
}

QString TestServer::webBasePath() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(webPort());
}

std::unique_ptr<DevServer> restartedServer(quint16 apiPort, quint16 webPort)
{
    for (QDeadlineTimer deadline(30000);;) {
        auto server = std::make_unique<DevServer>();
        if (server->start(apiPort, webPort))
            return server;
        if (deadline.hasExpired())
            return nullptr;
        QTest::qWait(100);
    }
}
