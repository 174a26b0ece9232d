/*
 * Keeps the launch server in a file-level variable until the first shareInstance() builds the one
 * Config from it; the launch setters have no effect after that.
 */
#include "core/net/Config.h"

#include "core/net/ServerChoice.h"
#include "core/toolbox/Utils.h"

namespace {
ServerChoice launchServer = ServerChoice::ofWorkModel(Config::Production);
} // namespace

void Config::setLaunchWorkModel(int workModel) {
    launchServer = ServerChoice::ofWorkModel(workModel);
}

void Config::setLaunchServer(const ServerChoice &server) {
    launchServer = server;
}

Config *Config::shareInstance() {
    static Config config;
    return &config;
}

Config::Config()
    : m_workModel(launchServer.workModel)
    , m_hostName(launchServer.hostName)
    , m_isSSL(launchServer.isSSL) {
    // Goes through the setter because Utils keeps the base path too and must be given the same
    // one.
    setWebBasePath(launchServer.webBasePath);
}

void Config::setWebBasePath(const QString &webBasePath) {
    m_webBasePath = webBasePath;
    Utils::setWebBasePath(webBasePath);
}

QString Config::apiAddress() const {
    return (m_isSSL ? QStringLiteral("https://") : QStringLiteral("http://")) + m_hostName;
}
