/*
 * Shows the stored search texts in a table laid over the host, and keeps the in-memory list and
 * the store in step. The controller draws from the panel's list and reports taps back through
 * callbacks, which either emit runText, delete an entry or ask before clearing everything. Each
 * change to the list must be followed by reloadData.
 */
#include "home/search/SearchHistoryPanel.h"

#include "home/search/SearchBar.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchHistoryViewController.h"
#include "platform/Clock.h"
#include "platform/TableView.h"

namespace {
constexpr int ConfirmButton = 1;
}

SearchHistoryPanel::SearchHistoryPanel(SearchHistoryViewController *controller, SearchBar *searchBar, QWidget *host)
    : QObject(host)
    , m_controller(controller)
    , m_searchBar(searchBar)
    , m_host(host)
    , m_searchHistoryView(new TableView(host)) {
    m_searchHistoryView->setSeparatorsVisible(false);
    // Without this the palette's Window colour is not painted and the results beneath could show
    // through.
    m_searchHistoryView->setAutoFillBackground(true);
    QPalette palette = m_searchHistoryView->palette();
    palette.setColor(QPalette::Window, QColor(0xf5f5f5));
    m_searchHistoryView->setPalette(palette);
    // The controller gets the address of the panel's own list, so it must not use it after the
    // panel is gone.
    m_controller->setSearchHistInfoArray(&m_searchHistInfoArray);
    m_controller->setTableView(m_searchHistoryView);
    m_controller->setProcessCallBack(
        [this](bool select, const IndexPath &indexPath) { processCallBack(select, indexPath.row); });
    m_controller->setProcessTagCallBack([this](const QString &text) { Q_EMIT runText(text); });
    reloadFromStore();
}

SearchHistoryPanel::~SearchHistoryPanel() = default;

void SearchHistoryPanel::reloadFromStore() {
    m_searchHistInfoArray = SearchHistoryStore::list();
    reloadData();
}

void SearchHistoryPanel::reloadData() {
    m_searchHistoryView->reloadData();
}

void SearchHistoryPanel::showOverResults() {
    m_searchHistoryView->setGeometry(m_host->rect());
    m_searchHistoryView->show();
    m_searchHistoryView->raise();
}

void SearchHistoryPanel::removeFromResults() {
    m_searchHistoryView->hide();
}

bool SearchHistoryPanel::isShown() const {
    // Asks about the table relative to the host, so it can be true while the host itself is
    // hidden.
    return m_searchHistoryView->isVisibleTo(m_host);
}

void SearchHistoryPanel::processCallBack(bool select, int row) {
    if (m_searchBar)
        m_searchBar->clearFocus();
    // Row 0 is the heading, whatever `select` says; entries start at row 1, so row 3 is entry 2.
    if (row == 0) {
        auto *alert = new AlertView(QStringLiteral("确定清空搜索历史?"), QString(), this, QStringLiteral("取消"),
                                    {QStringLiteral("确定")});
        alert->show();
        return;
    }
    if (row - 1 >= m_searchHistInfoArray.size())
        return;
    // A copy, because removing the entry below would destroy a referenced string.
    const QString text = m_searchHistInfoArray.at(row - 1).histText;
    if (select) {
        Q_EMIT runText(text);
        return;
    }
    SearchHistoryStore::remove(text);
    for (int i = 0; i < m_searchHistInfoArray.size(); ++i) {
        // histText is the key, so the first match is the only one expected.
        if (m_searchHistInfoArray.at(i).histText == text) {
            m_searchHistInfoArray.removeAt(i);
            break;
        }
    }
    reloadData();
}

void SearchHistoryPanel::clickedButtonAtIndex(AlertView *, int buttonIndex) {
    if (buttonIndex != ConfirmButton)
        return;
    SearchHistoryStore::clear();
    m_searchHistInfoArray.clear();
    reloadData();
    Clock::shared()->singleShot(RefocusDelay, this, [this] {
        // The bar is checked again because it may have gone during the delay.
        if (m_searchBar)
            m_searchBar->setFocus();
    });
}
