#include "core/net/ServerChoice.h"

#include "core/net/Config.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <iterator>

namespace {

struct NamedServer {
    const char *name;
    bool ssl;
    const char *host;
    const char *web;
};

// Indexed by work mode. Development is the development world at its usual ports.
constexpr NamedServer Servers[] = {
    {"development", false, "127.0.0.1:8094", "http://127.0.0.1:8081"},
    {"production", true, "api.orbelune.cn", "https://m.orbelune.cn"},
    {"pre-release", true, "pre-api.orbelune.cn", "https://pre-m.orbelune.cn"},
};

// http or https and a host; nothing else but a port and, for the site, a path. No user name or password, which the
// app would show and send everywhere.
bool isServerAddress(const QUrl &url, bool pathAllowed) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment() &&
           (pathAllowed || url.path().isEmpty() || url.path() == u"/");
}

} // namespace

const QString ServerChoice::DefaultSetting = QString::fromLatin1(Servers[Config::Development].name);

ServerChoice ServerChoice::ofWorkModel(int workModel) {
    const NamedServer &server = Servers[qBound(0, workModel, int(std::size(Servers)) - 1)];
    return {workModel, server.ssl, QString::fromLatin1(server.host), QString::fromLatin1(server.web)};
}

std::optional<ServerChoice> ServerChoice::named(const QString &setting) {
    const QString value = setting.trimmed();
    for (int mode = 0; mode < int(std::size(Servers)); ++mode) {
        if (value == QLatin1String(Servers[mode].name) || value == QString::number(mode))
            return ofWorkModel(mode);
    }
    const QStringList addresses = value.split(u' ', Qt::SkipEmptyParts);
    if (addresses.size() != 2)
        return std::nullopt;
    const QUrl api(addresses[0], QUrl::StrictMode);
    const QUrl web(addresses[1], QUrl::StrictMode);
    if (!isServerAddress(api, false) || !isServerAddress(web, true))
        return std::nullopt;
    QString site = web.toString(QUrl::FullyEncoded);
    while (site.endsWith(u'/'))
        site.chop(1);
    return ServerChoice{Config::Development, api.scheme() == u"https", api.authority(QUrl::FullyEncoded), site};
}

QString ServerChoice::withoutSecrets(const QString &setting) {
    // Whatever stands before the last "@" of an address's authority, after its "//" or at the start of a word.
    static const QRegularExpression userInfo(QStringLiteral("(^|\\s|//)[^\\s/]*@"));
    return QString(setting).replace(userInfo, QStringLiteral("\\1"));
}
