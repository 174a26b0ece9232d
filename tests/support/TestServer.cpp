/*
 * Starts a recording development server and points the app's shared Config at it.
 */
#include "tests/support/TestServer.h"

#include "core/net/Config.h"

TestServer::TestServer() {
    recordRequests();
    // The addresses below are built from the server's ports, so it must be running before Config
    // is filled.
    if (!start())
        qFatal("cannot start the development server");
    Config::setLaunchWorkModel(Config::Development);
    Config *config = Config::shareInstance();
    config->setWorkModel(Config::Development);
    config->setIsSSL(false);
    config->setHostName(apiHost());
    config->setWebBasePath(webBasePath());
}

QString TestServer::apiHost() const {
    return QStringLiteral("127.0.0.1:%1").arg(apiPort());
}

QString TestServer::webBasePath() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(webPort());
}
