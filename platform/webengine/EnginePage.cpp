#include "platform/webengine/EnginePage.h"

#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

using Navigation = WebEngine::Navigation;

Navigation::Kind kindOf(QWebEnginePage::NavigationType type) {
    using Kind = Navigation::Kind;
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return Kind::Link;
    case QWebEnginePage::NavigationTypeTyped:
        return Kind::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return Kind::Form;
    case QWebEnginePage::NavigationTypeBackForward:
        return Kind::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return Kind::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return Kind::Redirect;
    case QWebEnginePage::NavigationTypeOther:
        break;
    }
    return Kind::Other;
}

WebEngine::LoadStatus status(QWebEngineLoadingInfo::LoadStatus status) {
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return WebEngine::LoadStatus::Started;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return WebEngine::LoadStatus::Succeeded;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        return WebEngine::LoadStatus::Failed;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
    return WebEngine::LoadStatus::Stopped;
}

// App-scheme navigations go on to the engine's request stage, the only place that names the document that started
// them; there they are handed to the client and then aborted by the profile's scheme handler.
class AppPage : public QWebEnginePage {
public:
    AppPage(QWebEngineProfile *profile, const QStringList &appSchemes, WebEngine::Client *client, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_appSchemes(appSchemes)
        , m_client(client) {
        setUrlRequestInterceptor(new Interceptor(this));
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        Navigation navigation{url, this->url(), QUrl(), isMainFrame, kindOf(type)};
        if (!isAppScheme(url))
            return m_client->acceptNavigation(navigation);
        // Calls the engine never starts are forgotten after a while.
        if (m_calls.size() >= 16)
            m_calls.removeFirst();
        m_calls.append(navigation);
        return true;
    }

private:
    class Interceptor : public QWebEngineUrlRequestInterceptor {
    public:
        explicit Interceptor(AppPage *page)
            : QWebEngineUrlRequestInterceptor(page)
            , m_page(page) {}
        void interceptRequest(QWebEngineUrlRequestInfo &info) override {
            const auto type = info.resourceType();
            if (m_page->isAppScheme(info.requestUrl()) && (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
                                                           type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame))
                m_page->callStarted(info.requestUrl(), info.initiator(),
                                    type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
        }

    private:
        AppPage *m_page;
    };

    bool isAppScheme(const QUrl &url) const { return m_appSchemes.contains(url.scheme().toLower()); }

    void callStarted(const QUrl &url, const QUrl &initiator, bool isMainFrame) {
        for (qsizetype i = 0; i < m_calls.size(); ++i) {
            if (m_calls.at(i).url != url || m_calls.at(i).isMainFrame != isMainFrame)
                continue;
            Navigation navigation = m_calls.takeAt(i);
            navigation.initiator = initiator;
            // Out of the engine's request stage before the app acts on the call.
            QPointer<AppPage> self(this);
            QMetaObject::invokeMethod(
                this,
                [self, navigation] {
                    if (self)
                        self->m_client->acceptNavigation(navigation);
                },
                Qt::QueuedConnection);
            return;
        }
    }

    const QStringList m_appSchemes;
    WebEngine::Client *m_client;
    QList<Navigation> m_calls;
};

} // namespace

EnginePage::EnginePage(QWebEngineProfile *profile, const QStringList &appSchemes, QWidget *parent,
                       WebEngine::Client *client)
    : m_view(new QWebEngineView(parent)) {
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    auto *page = new AppPage(profile, appSchemes, client, m_view);
    // A failed load leaves the last page on screen rather than the engine's error page.
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Phone pages scroll without a scroll bar.
    page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    m_view->setPage(page);
    QObject::connect(page, &QWebEnginePage::loadingChanged, m_view, [client](const QWebEngineLoadingInfo &info) {
        client->loadingChanged(status(info.status()), info.url(), info.isErrorPage(), info.errorString());
    });
    QObject::connect(page, &QWebEnginePage::loadProgress, m_view,
                     [client](int percent) { client->loadProgressed(percent); });
    QObject::connect(page, &QWebEnginePage::titleChanged, m_view,
                     [client](const QString &title) { client->pageTitleChanged(title); });
}

EnginePage::~EnginePage() {
    delete m_view;
}

QWebEnginePage *EnginePage::webPage() const {
    return m_view->page();
}

QWidget *EnginePage::widget() const {
    return m_view;
}

void EnginePage::load(const QUrl &url) {
    QWebEngineHttpRequest request(url);
    request.setHeader("Cache-Control", "no-cache");
    request.setHeader("Pragma", "no-cache");
    m_view->page()->load(request);
}

void EnginePage::reload() {
    m_view->page()->triggerAction(QWebEnginePage::Reload);
}

void EnginePage::stop() {
    m_view->page()->triggerAction(QWebEnginePage::Stop);
}

QUrl EnginePage::url() const {
    return m_view->page()->url();
}

qreal EnginePage::scrollY() const {
    return m_view->page()->scrollPosition().y();
}

void EnginePage::runJavaScript(const QString &script, std::function<void(const QVariant &)> done) {
    m_view->page()->runJavaScript(script, std::move(done));
}
