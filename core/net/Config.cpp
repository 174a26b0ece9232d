#include "core/net/Config.h"

#include "core/toolbox/Utils.h"

namespace {

struct Server {
    bool ssl;
    const char *host;
    const char *web;
};

// Indexed by work mode. Development is the local development server.
constexpr Server Servers[] = {
    {false, "127.0.0.1:8094", "http://127.0.0.1:8081"},
    {true, "api.orbelune.cn", "https://m.orbelune.cn"},
    {true, "pre-api.orbelune.cn", "https://pre-m.orbelune.cn"},
};

int launchWorkModel = Config::Production;

} // namespace

void Config::setLaunchWorkModel(int workModel) {
    launchWorkModel = workModel;
}

Config *Config::shareInstance() {
    static Config config(launchWorkModel);
    return &config;
}

Config::Config(int workModel)
    : m_workModel(workModel) {
    const Server &server = Servers[qBound(0, workModel, int(std::size(Servers)) - 1)];
    m_isSSL = server.ssl;
    m_hostName = QString::fromLatin1(server.host);
    setWebBasePath(QString::fromLatin1(server.web));
}

void Config::setWebBasePath(const QString &webBasePath) {
    m_webBasePath = webBasePath;
    Utils::setWebBasePath(webBasePath);
}
