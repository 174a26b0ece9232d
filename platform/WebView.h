#pragma once

#include "platform/WebEngine.h"

#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

// A web page on Qt WebEngine. The engine is loaded and started when the first web view is shown; a load asked for
// before that waits until then. Every page load has a 10-second time-out: a load times out once nothing of it has come
// for that long. The wait counts from when the load is asked for, the engine's start included, however late the engine
// says the load began (a load the page starts itself counts from its start), and starts again whenever the load moves
// on. A load that timed out has failed for good, whatever the engine says of it afterwards. Navigations to the
// registered app schemes are handed to the navigation handler and never loaded.
class WebView : public QWidget, private WebEngine::Client {
    Q_OBJECT
public:
    static constexpr int LoadTimeout = 10000;
    // The time-out of the loads asked for from now on: LoadTimeout, unless a test on a busy machine gives pages longer.
    static void setLoadTimeout(int msec);
    // The engine the views started from now on make their pages in, in place of the plugin's: a test's stand-in, or
    // none for the plugin again.
    static void setEngine(WebEngine *engine);

    // A navigation the page asks for: where to (`url`), the page shown (`page`), whether it moves the main frame
    // or a frame inside, how it came about, and for app schemes the origin of the document that started it.
    using Navigation = WebEngine::Navigation;
    // Returns whether to load. An app-scheme address never loads: its handler runs once the engine has named the
    // initiator, and what it returns is ignored.
    using NavigationHandler = std::function<bool(const Navigation &navigation)>;

    // Registers schemes (lower case) that pages use to call the app. Must run before the first web view is shown.
    static void registerSchemes(const QStringList &schemes);
    static bool isEngineStarted();
    // Forgets what pages stored (cookies, local storage, cache, visited links). Starts no engine: when none runs,
    // only the storage folders left on disk are removed.
    static void clearStorage();

    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    void setNavigationHandler(NavigationHandler handler) { m_navigationHandler = std::move(handler); }

    // Loads `url` bypassing any locally cached copy.
    void loadRequest(const QUrl &url);
    // A first load that timed out or was stopped leaves the engine no page: the address asked for loads again.
    void reload();
    QUrl url() const;
    // From when a load is asked for, or the page starts one, until it ends or times out.
    bool isLoading() const { return m_loading; }
    // Runs `script` in the page and hands its result to `done` (not called when the view is gone first).
    void evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> done);

    // Pulling the top of the page further down (drag or wheel) asks for a refresh.
    void setPullToRefreshEnabled(bool enabled) { m_pullToRefresh = enabled; }

    // What a screen reader calls the page, whose view takes the focus: its screen's title. The page's own title never
    // names it, since until a page names itself the engine gives its address, credentials and all, as its title.
    void setPageName(const QString &name);

    // The engine's view once started, for rendering and tests.
    QWidget *engineView() const;

Q_SIGNALS:
    void didStartLoad();
    void didFinishLoad();
    void didFailLoad(const QString &error);
    // The page's title as the engine gives it: its address until the page names itself.
    void titleChanged(const QString &title);
    void refreshRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool acceptNavigation(const Navigation &navigation) override;
    void loadingChanged(WebEngine::LoadStatus status, const QUrl &url, bool isErrorPage, const QString &error) override;
    void loadProgressed(int percent) override;
    void pageTitleChanged(const QString &title) override;
    void startEngine();
    // Has the engine `load` the page, and waits for it.
    void askEngine(std::function<void()> load);
    // The time-out runs from now for the load under way, on the app's clock.
    void awaitLoad();
    void loadTimedOut();
    void watchInput(QObject *child);
    // The engine's view, and the view inside it that takes the focus for the page, go by the page's name; a page
    // given none is a web page.
    void nameEngineView();
    // The page's element the focus was on as the keyboard left the view, found again when the same page loads anew
    // (a page shown again loads again): what opened a screen over it is where the focus comes back to.
    void markFocus();
    void restoreFocus(const QUrl &loaded);
    // Rendering a page's first frame, the engine shows its view as a window of its own for a moment, which takes
    // the keyboard from the window and leaves it nowhere: no key and no screen reader would find a focus. The
    // window that had the keyboard before `call` takes it back.
    void keepingTheKeyboard(const std::function<void()> &call);

    std::unique_ptr<WebEngine::Page> m_page;
    // Gone before the page, so a late script result finds no WebView to answer.
    std::shared_ptr<char> m_lifetime = std::make_shared<char>();
    NavigationHandler m_navigationHandler;
    // The last address asked for; loaded when the engine starts.
    QUrl m_requestedUrl;
    QString m_pageName;
    // Counts the time-outs started: one that fires after a later one started, or after its load ended, is stale.
    quint64 m_timeoutGeneration = 0;
    QUrl m_focusMarkUrl;
    QVariantMap m_focusMark;
    bool m_loading = false;
    // The last load asked for timed out and said so; what the engine still reports of it starts no wait of its own.
    bool m_timedOut = false;
    // What had the engine begin the last load asked for.
    std::function<void()> m_asked;
    // The engine said a load began and has not said it ended.
    bool m_engineLoading = false;
    // The load asked for came while the engine still ran one given up on, whose end is still to come.
    bool m_staleEndDue = false;
    // The last load finished and its page is there: only then is where its focus lies worth keeping.
    bool m_shown = false;
    bool m_pullToRefresh = false;
    int m_pullStartY = -1;
    int m_wheelPull = 0;
};
