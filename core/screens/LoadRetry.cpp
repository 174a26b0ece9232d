#include "core/screens/LoadRetry.h"

#include "core/net/NetTask.h"
#include "core/screens/NetworkErrorView.h"

LoadRetry::LoadRetry(Screen screen)
    : m_screen(std::move(screen)) {}

void LoadRetry::setRequests(const QStringList &idents, std::function<void()> reload) {
    m_idents = idents;
    m_loaded.clear();
    m_failed.clear();
    m_reload = std::move(reload);
    m_requestsSet = true;
    if (m_errorView)
        m_errorView->setRefreshPrecessBlock([this] { retry(); });
}

// Most screens load without a failure: the view is made only for one.
NetworkErrorView *LoadRetry::madeErrorView() {
    if (!m_errorView && m_requestsSet) {
        m_errorView = new NetworkErrorView(m_screen.view);
        m_errorView->hide();
        m_errorView->setRefreshPrecessBlock([this] { retry(); });
    }
    return m_errorView;
}

// The error view stays until the content is there; the spinner says the retry is under way.
void LoadRetry::retry() {
    // A retry under way is not asked for twice.
    if (isRetrying())
        return;
    m_screen.spin();
    m_retrying = true;
    // A copy: the reload may set the requests again.
    const std::function<void()> reload = m_reload;
    reload();
    m_retrying = false;
}

void LoadRetry::taskMade(const NetTask *task) {
    if (m_retrying && m_idents.contains(task->ident))
        m_retried.insert(task->taskId);
}

void LoadRetry::letGo(const NetTask &task) {
    m_retried.remove(task.taskId);
}

bool LoadRetry::answered(const NetTask &task) {
    m_retried.remove(task.taskId);
    if (!task.isSuccess())
        return false;
    const bool fillsTheScreen = m_idents.contains(task.ident);
    const bool firstTime = fillsTheScreen && !m_loaded.contains(task.ident);
    if (firstTime)
        m_loaded.append(task.ident);
    // A screen that names its content's requests keeps saying its content failed until each that failed has come.
    if (fillsTheScreen)
        m_failed.remove(task.ident);
    if (m_errorView && (m_idents.isEmpty() || (fillsTheScreen && m_failed.isEmpty())))
        hideErrorView();
    return firstTime;
}

// A screen that never got its content says so where the content would be, so nothing on it passes for real figures
// or an empty list.
bool LoadRetry::failed(const NetTask &task) {
    if (!m_idents.contains(task.ident) || m_loaded.contains(task.ident))
        return false;
    m_failed.insert(task.ident);
    showFailure(NetworkErrorView::messageFor(task), NetworkErrorView::serverFor(task));
    return true;
}

void LoadRetry::showFailure(const QString &message, const QString &server) {
    if (!madeErrorView())
        return;
    m_errorView->setMessage(message);
    m_errorView->setServer(server);
    showErrorView();
}

void LoadRetry::showErrorView() {
    if (!madeErrorView())
        return;
    m_errorView->setParent(m_screen.view);
    m_errorView->setGeometry(m_screen.view->rect());
    m_errorView->show();
    m_errorView->raise();
}

void LoadRetry::hideErrorView() {
    if (m_errorView && m_errorView->parentWidget())
        m_errorView->hide();
}

void LoadRetry::fitErrorView() {
    if (m_errorView && m_errorView->parentWidget() == m_screen.view)
        m_errorView->setGeometry(m_screen.view->rect());
}
