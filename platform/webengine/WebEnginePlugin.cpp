#include "platform/webengine/WebEnginePlugin.h"

#include "platform/webengine/EnginePage.h"

#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <memory>
#include <utility>

namespace {

// Ends every request that reaches an app scheme as aborted: nothing loads and the page stays as it was.
class AbortingSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override { job->fail(QWebEngineUrlRequestJob::RequestAborted); }
};

} // namespace

WebEnginePlugin::WebEnginePlugin() {
    // On Linux the engine builds its pages' accessibility tree only when this is set, and then only while a screen
    // reader listens; it is read as the engine starts, after this plugin is opened.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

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
    auto *page = new EnginePage(profile(), m_appSchemes, parent, client);
    m_pages.removeAll(nullptr);
    m_pages.append(page->webPage());
    return page;
}

void WebEnginePlugin::clearStorage() {
    if (QWebEngineProfile *old = std::exchange(m_profile, nullptr))
        retire(old);
}

void WebEnginePlugin::retire(QWebEngineProfile *old) {
    old->cookieStore()->deleteAllCookies();
    old->clearHttpCache();
    old->clearAllVisitedLinks();
    // A profile has no call that empties its pages' storage; a page can empty its own site's.
    auto open = std::make_shared<int>(0);
    for (const QPointer<QWebEnginePage> &page : std::as_const(m_pages)) {
        if (!page || page->profile() != old)
            continue;
        page->runJavaScript(QStringLiteral("try { localStorage.clear(); sessionStorage.clear(); } catch (e) {}"));
        ++*open;
        QObject::connect(page.data(), &QObject::destroyed, old, [old, open] {
            if (--*open == 0)
                old->deleteLater();
        });
    }
    if (*open == 0)
        old->deleteLater();
}

QWebEngineProfile *WebEnginePlugin::profile() {
    if (!m_profile) {
        // Without a storage name the profile keeps everything in memory: nothing of a session reaches the disk.
        m_profile = new QWebEngineProfile(this);
        auto *handler = new AbortingSchemeHandler(m_profile);
        for (const QString &scheme : std::as_const(m_appSchemes))
            m_profile->installUrlSchemeHandler(scheme.toLatin1(), handler);
    }
    return m_profile;
}
