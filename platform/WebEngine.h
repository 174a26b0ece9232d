#pragma once

#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>

#include <functional>

class QWidget;

// What WebView asks of Qt WebEngine. The engine lives in a plugin that is opened when the first web view starts,
// so nothing before that loads the engine's libraries. Plain interfaces only: the plugin shares no code with the
// program beyond this header.
class WebEngine {
public:
    enum class LoadStatus { Started, Succeeded, Failed, Stopped };

    // A navigation the page asks for: where to (`url`), the page shown (`page`), whether it moves the main frame
    // or a frame inside, and how it came about. `initiator` is the origin of the document that started it; the
    // engine names it for the app schemes only, elsewhere it is empty.
    struct Navigation {
        enum class Kind { Link, Typed, Form, BackForward, Reload, Redirect, Other };
        QUrl url;
        QUrl page;
        QUrl initiator;
        bool isMainFrame = true;
        Kind kind = Kind::Other;
    };

    // Implemented by the web view that owns a page.
    class Client {
    public:
        virtual ~Client() = default;
        // Returns whether to load. An app-scheme address never loads: it is handed over once the engine has named
        // its initiator, and the answer is ignored.
        virtual bool acceptNavigation(const Navigation &navigation) = 0;
        virtual void loadingChanged(LoadStatus status, const QUrl &url, bool isErrorPage, const QString &error) = 0;
        // The load under way has moved on: its progress, in percent, rose to `percent`.
        virtual void loadProgressed(int percent) = 0;
        virtual void pageTitleChanged(const QString &title) = 0;
    };

    // One engine page and its view widget; deleting the page deletes the widget.
    class Page {
    public:
        virtual ~Page() = default;
        virtual QWidget *widget() const = 0;
        // Loads `url` bypassing any locally cached copy.
        virtual void load(const QUrl &url) = 0;
        virtual void reload() = 0;
        virtual void stop() = 0;
        virtual QUrl url() const = 0;
        virtual qreal scrollY() const = 0;
        virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) = 0;
    };

    virtual ~WebEngine() = default;
    // Registers the schemes pages use to call the app; a navigation to one never loads. Called once, before the
    // first page is made.
    virtual void registerAppSchemes(const QStringList &schemes) = 0;
    // A page whose view is a child of `parent`; `client` outlives it.
    virtual Page *createPage(QWidget *parent, Client *client) = 0;
    // Forgets what pages stored: cookies, cache, visited links and the pages' own storage.
    virtual void clearStorage() = 0;
};

#define WebEngine_iid "org.orbelune.WebEngine/1"
Q_DECLARE_INTERFACE(WebEngine, WebEngine_iid)
