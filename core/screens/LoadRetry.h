#pragma once

#include "core/screens/NetworkErrorView.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class NetTask;

// The requests that fill a screen, and the error view that takes their place until they have come: a failure of one
// that never came covers the screen with the view saying what went wrong, which stays until every one that failed
// has come; a failure of one that came leaves its content on show. Its retry runs the screen's reload under the
// spinner, which stays until the requests it asked again have answered; until then a tap asks nothing.
class LoadRetry {
public:
    // What the retry asks of its screen, which owns it.
    struct Screen {
        QWidget *view;
        // Shows the spinner as a retry starts.
        std::function<void()> spin;
    };

    explicit LoadRetry(Screen screen);

    // Set again when the screen has let its content go, as for another segment.
    void setRequests(const QStringList &idents, std::function<void()> reload);
    const QStringList &requests() const { return m_idents; }
    // While the requests a retry asked again are out.
    bool isRetrying() const { return !m_retried.isEmpty(); }
    // A task the screen made: made by a retry for one of the requests, it holds the spinner until it has answered or
    // been let go unanswered (letGo()).
    void taskMade(const NetTask *task);
    void letGo(const NetTask &task);
    // The screen left the screen: nothing it asked again holds the spinner any more.
    void screenLeft() { m_retried.clear(); }
    // Whether the content of the request `ident`, or of any of them, has come since they were set.
    bool hasCome(const QString &ident) const { return m_loaded.contains(ident); }
    bool hasContent() const { return !m_loaded.isEmpty(); }
    // A reply came, success or failure: true when it is the first content of one of the requests.
    bool answered(const NetTask &task);
    // A failure: true when it was one of the requests, which never came and now says so on the error view.
    bool failed(const NetTask &task);

    // Whether a failure shows the error view: once the requests are set, or a view is given.
    bool showsFailures() const { return m_errorView || m_requestsSet; }
    // Made when a failure first shows it.
    NetworkErrorView *errorView() const { return m_errorView; }
    void setErrorView(NetworkErrorView *view) { m_errorView = view; }
    // The error view over the whole screen, saying `message`; `server`, the server that did not answer, is noted
    // for the log.
    void showFailure(const QString &message, const QString &server = QString());
    void showErrorView();
    void hideErrorView();
    // Keeps the error view over the whole screen as it changes size.
    void fitErrorView();

private:
    NetworkErrorView *madeErrorView();
    void retry();

    Screen m_screen;
    QStringList m_idents;
    std::function<void()> m_reload;
    bool m_requestsSet = false;
    QStringList m_loaded;
    // Those that failed before they ever came.
    QSet<QString> m_failed;
    QPointer<NetworkErrorView> m_errorView;
    // While the retry runs the reload, and the tasks of the requests it asked again that have not answered.
    bool m_retrying = false;
    QSet<QString> m_retried;
};
