#include "platform/WebView.h"

#include "platform/Clock.h"
#include "platform/OwnPlugin.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QStandardPaths>
#include <QWheelEvent>

// Qt GUI's hook for the context every OpenGL context in the program shares; Qt WebEngine sets it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QStringList &appSchemes() {
    static QStringList schemes;
    return schemes;
}

bool engineStarted = false;
int loadTimeout = WebView::LoadTimeout;
WebEngine *standInEngine = nullptr;

constexpr int PullDistance = 60;
constexpr int WheelPullDistance = 360;

QOpenGLContext *shareContext = nullptr;

void releaseShareContext() {
    qt_gl_set_global_share_context(nullptr);
    delete std::exchange(shareContext, nullptr);
}

// The engine hands its frames to the widgets through a context they all share. Linked into the program, the
// engine makes it as the application starts; opened later, it needs it made before its libraries load. It says
// so to the widgets too: without it, the engine's view rebuilds its scene as it joins the window, which loses the
// page's place in the focus, and the page never hears it has the keyboard.
void prepareShareContext() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (QOpenGLContext::globalShareContext())
        return;
    shareContext = new QOpenGLContext;
    shareContext->create();
    qt_gl_set_global_share_context(shareContext);
    qAddPostRoutine(releaseShareContext);
}

// The engine plugin, opened once, unless a stand-in is given.
WebEngine *engine() {
    if (standInEngine)
        return standInEngine;
    static WebEngine *const engine = []() -> WebEngine * {
        prepareShareContext();
        auto *engine = qobject_cast<WebEngine *>(ownPlugin(QStringLiteral("orbelune_webengine")));
        if (!engine)
            return nullptr;
        engine->registerAppSchemes(appSchemes());
        return engine;
    }();
    return engine;
}

} // namespace

void WebView::registerSchemes(const QStringList &schemes) {
    for (const QString &name : schemes) {
        if (!appSchemes().contains(name))
            appSchemes().append(name);
    }
}

void WebView::setLoadTimeout(int msec) {
    loadTimeout = msec;
}

void WebView::setEngine(WebEngine *engine) {
    standInEngine = engine;
    if (engine)
        engine->registerAppSchemes(appSchemes());
}

bool WebView::isEngineStarted() {
    return engineStarted;
}

WebView::WebView(QWidget *parent)
    : QWidget(parent) {}

// Script results and the engine's view go first: what the engine reports while its view dies finds no page here.
WebView::~WebView() {
    m_lifetime.reset();
    m_page.reset();
}

QWidget *WebView::engineView() const {
    return m_page ? m_page->widget() : nullptr;
}

void WebView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_page)
        startEngine();
}

void WebView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_page)
        m_page->widget()->setGeometry(rect());
}

void WebView::clearStorage() {
    if (engineStarted) {
        engine()->clearStorage();
        return;
    }
    for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation})
        QDir(QStandardPaths::writableLocation(location) + QStringLiteral("/QtWebEngine")).removeRecursively();
}

void WebView::startEngine() {
    // The engine's start, the longest part of a first page's wait, counts against its time-out; without an engine
    // the time-out still ends the wait.
    if (!m_requestedUrl.isEmpty())
        awaitLoad();
    WebEngine *const webEngine = engine();
    if (!webEngine)
        return;
    engineStarted = true;
    m_page.reset(webEngine->createPage(this, this));
    QWidget *view = m_page->widget();
    view->installEventFilter(this);
    for (QObject *child : view->children())
        watchInput(child);
    nameEngineView();
    view->setGeometry(rect());
    view->show();
    if (!m_requestedUrl.isEmpty())
        keepingTheKeyboard([this] { m_page->load(m_requestedUrl); });
}

void WebView::keepingTheKeyboard(const std::function<void()> &call) {
    QWidget *own = window();
    const bool active = own->isActiveWindow();
    call();
    if (active && !QGuiApplication::focusWindow())
        own->activateWindow();
}

void WebView::loadRequest(const QUrl &url) {
    m_requestedUrl = url;
    if (m_page)
        askEngine([this, url] { m_page->load(url); });
}

void WebView::reload() {
    if (!m_page)
        awaitLoad();
    else if (!m_page->url().isEmpty())
        askEngine([this] { m_page->reload(); });
    else if (!m_requestedUrl.isEmpty())
        askEngine([this] { m_page->load(m_requestedUrl); });
    else
        awaitLoad();
}

void WebView::askEngine(std::function<void()> load) {
    // The engine runs one load at a time: it says nothing of a load begun while a stopped one has yet to end, and
    // says that one's end but once. A load given up on that the engine still runs makes the load asked for now go to
    // the engine again once that end has come.
    m_staleEndDue = m_timedOut && m_engineLoading;
    m_asked = std::move(load);
    awaitLoad();
    keepingTheKeyboard(m_asked);
}

QUrl WebView::url() const {
    return m_page ? m_page->url() : m_requestedUrl;
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> done) {
    if (!m_page)
        return;
    std::weak_ptr<char> alive = m_lifetime;
    m_page->runJavaScript(script, [alive, done = std::move(done)](const QVariant &result) {
        if (!alive.expired())
            done(result);
    });
}

bool WebView::acceptNavigation(const Navigation &navigation) {
    return !m_navigationHandler || m_navigationHandler(navigation);
}

void WebView::loadingChanged(WebEngine::LoadStatus status, const QUrl &url, bool isErrorPage, const QString &error) {
    const bool ended = status != WebEngine::LoadStatus::Started;
    m_engineLoading = !ended;
    // An end that comes after the next load was asked for is the load given up on ending, not the next load: that
    // one, which the engine never said it began, is asked for again. A start said meanwhile shows nothing was left
    // to end.
    if (std::exchange(m_staleEndDue, false) && ended) {
        // Out of the engine's report before the engine is asked again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_loading)
                    keepingTheKeyboard(m_asked);
            },
            Qt::QueuedConnection);
        return;
    }
    // Refused app-scheme navigations and the engine's own error pages are not page loads.
    if (isErrorPage || appSchemes().contains(url.scheme().toLower()))
        return;
    switch (status) {
    case WebEngine::LoadStatus::Started:
        // The start of a load given up on, reported late, is no new wait.
        if (m_timedOut)
            return;
        // A load the page starts itself is waited for from now; one asked for keeps the time-out it has.
        if (!m_loading)
            awaitLoad();
        m_shown = false;
        Q_EMIT didStartLoad();
        break;
    // A load that follows a refused app-scheme call straight away may report no start of its own.
    case WebEngine::LoadStatus::Succeeded:
        m_loading = false;
        ++m_timeoutGeneration;
        // A load given up on was stopped: a success the engine reports of it is what the stop left, often an empty
        // document. The failure stays, with its retry.
        if (std::exchange(m_timedOut, false))
            return;
        m_shown = true;
        restoreFocus(url);
        Q_EMIT didFinishLoad();
        break;
    case WebEngine::LoadStatus::Failed:
        m_loading = false;
        m_shown = false;
        ++m_timeoutGeneration;
        // A load that timed out has been reported already.
        if (!std::exchange(m_timedOut, false))
            Q_EMIT didFailLoad(error);
        break;
    case WebEngine::LoadStatus::Stopped:
        break;
    }
}

void WebView::loadProgressed(int percent) {
    // A load that keeps moving is not idle. The engine says 0 as a load begins and 100 as it ends: neither is
    // something that came.
    if (m_loading && percent > 0 && percent < 100)
        awaitLoad();
}

void WebView::setPageName(const QString &name) {
    m_pageName = name;
    if (m_page)
        nameEngineView();
}

void WebView::pageTitleChanged(const QString &title) {
    Q_EMIT titleChanged(title);
}

void WebView::nameEngineView() {
    QWidget *view = m_page->widget();
    view->setAccessibleName(m_pageName.isEmpty() ? QStringLiteral("网页") : m_pageName);
    for (QWidget *inner : view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        inner->setAccessibleName(view->accessibleName());
}

void WebView::awaitLoad() {
    m_loading = true;
    m_timedOut = false;
    const quint64 generation = ++m_timeoutGeneration;
    Clock::shared()->singleShot(loadTimeout, this, [this, generation] {
        if (generation == m_timeoutGeneration)
            loadTimedOut();
    });
}

void WebView::loadTimedOut() {
    m_loading = false;
    m_timedOut = true;
    m_shown = false;
    if (m_page)
        m_page->stop();
    Q_EMIT didFailLoad(QStringLiteral("The request timed out."));
}

void WebView::watchInput(QObject *child) {
    if (child->isWidgetType())
        child->installEventFilter(this);
}

void WebView::markFocus() {
    const QUrl url = m_page->url();
    evaluateJavaScript(QStringLiteral("(function () {"
                                      "  var e = document.activeElement;"
                                      "  if (!e || e === document.body || e === document.documentElement) return null;"
                                      "  return {id: e.id || '', tag: e.tagName, text: (e.textContent || '').trim()};"
                                      "})()"),
                       [this, url](const QVariant &element) {
                           m_focusMarkUrl = url;
                           m_focusMark = element.toMap();
                       });
}

void WebView::restoreFocus(const QUrl &loaded) {
    const QVariantMap mark = std::exchange(m_focusMark, {});
    if (mark.isEmpty() || loaded != std::exchange(m_focusMarkUrl, {}))
        return;
    // The page's own words go in as a JSON literal, never as script.
    const QString element =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(mark)).toJson(QJsonDocument::Compact));
    evaluateJavaScript(QStringLiteral("(function (m) {"
                                      "  var e = m.id ? document.getElementById(m.id) : null;"
                                      "  if (!e) e = Array.prototype.find.call(document.getElementsByTagName(m.tag),"
                                      "      function (c) { return (c.textContent || '').trim() === m.text; });"
                                      "  if (e) e.focus();"
                                      "})(%1)")
                           .arg(element),
                       [](const QVariant &) {});
}

bool WebView::eventFilter(QObject *watched, QEvent *event) {
    if (m_page && watched == m_page->widget() && event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        watchInput(child);
        if (child->isWidgetType())
            static_cast<QWidget *>(child)->setAccessibleName(m_page->widget()->accessibleName());
        return false;
    }
    // A page that failed or is loading again keeps the mark its last shown page left, for the load that shows it.
    if (m_page && m_shown && event->type() == QEvent::FocusOut)
        markFocus();
    if (!m_pullToRefresh || !m_page)
        return false;
    const bool atTop = m_page->scrollY() <= 0;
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
