#include "platform/webengine/WebEnginePlugin.h"

#include "platform/webengine/EnginePage.h"

#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

// Ends every request that reaches an app scheme as aborted: nothing loads and the page stays as it was.
class AbortingSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override { job->fail(QWebEngineUrlRequestJob::RequestAborted); }
};

} // namespace

void WebEnginePlugin::registerAppSchemes(const QStringList &schemes) {
    // The engine takes schemes until its first profile or page exists; nothing of it exists yet.
    for (const QString &name : schemes) {
        QWebEngineUrlScheme scheme(name.toLatin1());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
    m_appSchemes = schemes;
}

WebEngine::Page *WebEnginePlugin::createPage(QWidget *parent, Client *client) {
    return new EnginePage(profile(), m_appSchemes, parent, client);
}

void WebEnginePlugin::clearStorage() {
    QWebEngineProfile *engineProfile = profile();
    engineProfile->cookieStore()->deleteAllCookies();
    engineProfile->clearHttpCache();
    engineProfile->clearAllVisitedLinks();
    // Pages' local, session and indexed storage have no clearing call of their own.
    for (const char *part : {"Local Storage", "Session Storage", "IndexedDB"})
        QDir(engineProfile->persistentStoragePath() + QLatin1Char('/') + QLatin1String(part)).removeRecursively();
}

QWebEngineProfile *WebEnginePlugin::profile() {
    if (!m_profile) {
        m_profile = QWebEngineProfile::defaultProfile();
        auto *handler = new AbortingSchemeHandler(m_profile);
        for (const QString &scheme : std::as_const(m_appSchemes))
            m_profile->installUrlSchemeHandler(scheme.toLatin1(), handler);
    }
    return m_profile;
}
