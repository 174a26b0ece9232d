#include "platform/WebView.h"

#include <QChildEvent>
#include <QDir>
#include <QStandardPaths>
#include <QWebEngineCookieStore>
#include <QMouseEvent>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWheelEvent>

namespace {

QStringList &appSchemes() {
    static QStringList schemes;
    return schemes;
}

bool engineStarted = false;

constexpr int PullDistance = 60;
constexpr int WheelPullDistance = 360;

// Ends every request that reaches an app scheme as aborted: nothing loads and the page stays as it was.
class AbortingSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override { job->fail(QWebEngineUrlRequestJob::RequestAborted); }
};

QWebEngineProfile *appProfile() {
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        auto *handler = new AbortingSchemeHandler(profile);
        for (const QString &scheme : std::as_const(appSchemes()))
            profile->installUrlSchemeHandler(scheme.toLatin1(), handler);
    }
    return profile;
}

bool isAppScheme(const QUrl &url) {
    return appSchemes().contains(url.scheme().toLower());
}

WebView::Navigation::Kind kindOf(QWebEnginePage::NavigationType type) {
    using Kind = WebView::Navigation::Kind;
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

// App-scheme navigations go on to the engine's request stage, the only place that names the document that started
// them; there they are handed to the handler and then aborted by the scheme handler.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile *profile, const WebView::NavigationHandler *handler, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_handler(handler) {
        setUrlRequestInterceptor(new Interceptor(this));
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        WebView::Navigation navigation{url, this->url(), QUrl(), isMainFrame, kindOf(type)};
        if (!isAppScheme(url))
            return !*m_handler || (*m_handler)(navigation);
        // Calls the engine never starts are forgotten after a while.
        if (m_calls.size() >= 16)
            m_calls.removeFirst();
        m_calls.append(navigation);
        return true;
    }

private:
    class Interceptor : public QWebEngineUrlRequestInterceptor {
    public:
        explicit Interceptor(Page *page)
            : QWebEngineUrlRequestInterceptor(page)
            , m_page(page) {}
        void interceptRequest(QWebEngineUrlRequestInfo &info) override {
            const auto type = info.resourceType();
            if (isAppScheme(info.requestUrl()) && (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
                                                   type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame))
                m_page->callStarted(info.requestUrl(), info.initiator(),
                                    type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
        }

    private:
        Page *m_page;
    };

    void callStarted(const QUrl &url, const QUrl &initiator, bool isMainFrame) {
        for (qsizetype i = 0; i < m_calls.size(); ++i) {
            if (m_calls.at(i).url != url || m_calls.at(i).isMainFrame != isMainFrame)
                continue;
            WebView::Navigation navigation = m_calls.takeAt(i);
            navigation.initiator = initiator;
            // Out of the engine's request stage before the app acts on the call.
            QPointer<Page> self(this);
            QMetaObject::invokeMethod(
                this,
                [self, navigation] {
                    if (self && *self->m_handler)
                        (*self->m_handler)(navigation);
                },
                Qt::QueuedConnection);
            return;
        }
    }

    const WebView::NavigationHandler *m_handler;
    QList<WebView::Navigation> m_calls;
};

} // namespace

void WebView::registerSchemes(const QStringList &schemes) {
    for (const QString &name : schemes) {
        if (appSchemes().contains(name))
            continue;
        QWebEngineUrlScheme scheme(name.toLatin1());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        QWebEngineUrlScheme::registerScheme(scheme);
        appSchemes().append(name);
    }
}

bool WebView::isEngineStarted() {
    return engineStarted;
}

WebView::WebView(QWidget *parent)
    : QWidget(parent) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(LoadTimeout);
    connect(&m_timeout, &QTimer::timeout, this, &WebView::loadTimedOut);
}

WebView::~WebView() = default;

void WebView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_view)
        startEngine();
}

void WebView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

void WebView::clearStorage() {
    QStringList folders;
    if (engineStarted) {
        QWebEngineProfile *profile = appProfile();
        profile->cookieStore()->deleteAllCookies();
        profile->clearHttpCache();
        profile->clearAllVisitedLinks();
        // Pages' local, session and indexed storage have no clearing call of their own.
        for (const char *part : {"Local Storage", "Session Storage", "IndexedDB"})
            folders.append(profile->persistentStoragePath() + QLatin1Char('/') + QLatin1String(part));
    } else {
        for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation})
            folders.append(QStandardPaths::writableLocation(location) + QStringLiteral("/QtWebEngine"));
    }
    for (const QString &folder : std::as_const(folders))
        QDir(folder).removeRecursively();
}

void WebView::startEngine() {
    engineStarted = true;
    m_view = new QWebEngineView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    auto *page = new Page(appProfile(), &m_navigationHandler, m_view);
    // A failed load leaves the last page on screen rather than the engine's error page.
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Phone pages scroll without a scroll bar.
    page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    m_view->setPage(page);
    m_view->installEventFilter(this);
    for (QObject *child : m_view->children())
        watchInput(child);
    connect(page, &QWebEnginePage::loadingChanged, this, &WebView::loadingChanged);
    connect(page, &QWebEnginePage::titleChanged, this, &WebView::titleChanged);
    m_view->setGeometry(rect());
    m_view->show();
    if (!m_pendingUrl.isEmpty())
        loadNow(std::exchange(m_pendingUrl, QUrl()));
}

void WebView::loadRequest(const QUrl &url) {
    if (m_view)
        loadNow(url);
    else
        m_pendingUrl = url;
}

void WebView::loadNow(const QUrl &url) {
    QWebEngineHttpRequest request(url);
    request.setHeader("Cache-Control", "no-cache");
    request.setHeader("Pragma", "no-cache");
    m_view->page()->load(request);
}

void WebView::reload() {
    if (m_view)
        m_view->page()->triggerAction(QWebEnginePage::Reload);
}

QUrl WebView::url() const {
    return m_view ? m_view->page()->url() : m_pendingUrl;
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> done) {
    if (!m_view)
        return;
    std::weak_ptr<char> alive = m_lifetime;
    m_view->page()->runJavaScript(script, [alive, done = std::move(done)](const QVariant &result) {
        if (!alive.expired())
            done(result);
    });
}

void WebView::loadingChanged(const QWebEngineLoadingInfo &info) {
    // Refused app-scheme navigations and the engine's own error pages are not page loads.
    if (info.isErrorPage() || appSchemes().contains(info.url().scheme().toLower()))
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loading = true;
        m_timedOut = false;
        m_timeout.start();
        Q_EMIT didStartLoad();
        break;
    // A load that follows a refused app-scheme call straight away may report no start of its own.
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_loading = false;
        m_timeout.stop();
        Q_EMIT didFinishLoad();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        m_loading = false;
        m_timeout.stop();
        // A load that timed out has been reported already.
        if (!std::exchange(m_timedOut, false))
            Q_EMIT didFailLoad(info.errorString());
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
}

void WebView::loadTimedOut() {
    if (!std::exchange(m_loading, false))
        return;
    m_timedOut = true;
    m_view->page()->triggerAction(QWebEnginePage::Stop);
    Q_EMIT didFailLoad(QStringLiteral("The request timed out."));
}

void WebView::watchInput(QObject *child) {
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool WebView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        watchInput(static_cast<QChildEvent *>(event)->child());
        return false;
    }
    if (!m_pullToRefresh || !m_view)
        return false;
    const bool atTop = m_view->page()->scrollPosition().y() <= 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pullStartY = atTop ? static_cast<QMouseEvent *>(event)->position().toPoint().y() : -1;
        break;
    case QEvent::MouseButtonRelease: {
        const int y = static_cast<QMouseEvent *>(event)->position().toPoint().y();
        if (m_pullStartY >= 0 && atTop && y - m_pullStartY >= PullDistance)
            Q_EMIT refreshRequested();
        m_pullStartY = -1;
        break;
    }
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        m_wheelPull = atTop && delta > 0 ? m_wheelPull + delta : 0;
        if (m_wheelPull >= WheelPullDistance) {
            m_wheelPull = 0;
            Q_EMIT refreshRequested();
        }
        break;
    }
    default:
        break;
    }
    return false;
}
