/*
 * Runs the search cycle the concrete screens build on. loadSearch must come first, since the later
 * methods use the search bar and history panel it creates. Every text change ends in
 * textDidChange, which either brings back the history or sends a request and uncovers the results.
 * Requests are neither delayed nor cancelled, so replies can arrive out of order and have to be
 * checked with answersCurrentText.
 */
#include "home/search/SearchScreen.h"

#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/widgets/CellKit.h"
#include "home/search/SearchHistoryPanel.h"
#include "platform/Accessibility.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"
#include "platform/ViewOwner.h"

#include <QSignalBlocker>

void SearchScreen::loadSearch(const QString &placeholder, int cornerRadius, int barX,
                              SearchHistoryViewController *history) {
    m_barX = barX;
    m_tableView = CellKit::table(this);
    setMyTableView(m_tableView);
    // Made after the screen may already be on show and sized.
    m_tableView->setGeometry(rect());
    m_tableView->show();
    m_tableView->setTableFooterView(new QWidget);
    // Dragging the results takes the focus from the search box; scrolling done by code leaves it
    // alone.
    connect(m_tableView, &ScrollView::didScroll, this, [this] {
        if (m_tableView->isDragging() && m_searchBar)
            m_searchBar->clearFocus();
    });

    leftbtn()->setFixedSize(0, 0);
    leftbtn()->hide();
    rightBtn()->setText(QStringLiteral("取消"));
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    setKeyBackButton(rightBtn());
    // The bar lays its items out again at their new sizes.
    navigationItem()->setLeftItem(leftbtn());
    navigationItem()->setRightItem(rightBtn());

    // Created without a parent: viewWillAppear puts it into the navigation bar and
    // viewWillDisappear takes it out.
    m_searchBar = new SearchBar(placeholder, cornerRadius);
    // Its bar shows the search box in the title's place.
    setAccessibleName(QStringLiteral("搜索"));
    ViewOwner::tie(m_searchBar, this);
    connect(m_searchBar, &QLineEdit::textChanged, this, &SearchScreen::textDidChange);
    m_historyPanel = new SearchHistoryPanel(history, m_searchBar, this);
    connect(m_historyPanel, &SearchHistoryPanel::runText, this, &SearchScreen::runText);
    m_historyPanel->showOverResults();
}

void SearchScreen::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // A resize can come before loadSearch has made the table and the panel. Later ones lay a
    // visible history out again at the new size.
    if (m_tableView && m_historyPanel->isShown())
        m_historyPanel->showOverResults();
}

void SearchScreen::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    m_searchBar->showInBar(navigationController(), m_barX, searchBarWidth());
}

void SearchScreen::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    m_searchBar->clearFocus();
    m_searchBar->removeFromBar();
}

void SearchScreen::runText(const QString &text) {
    {
        // With signals blocked, setText does not start a search of its own, and the explicit call
        // below runs exactly one. That call also works when the text is unchanged, where
        // textChanged would stay silent. The block ends before clearFocus, so the bar's signals
        // for losing focus still go out.
        const QSignalBlocker blocker(m_searchBar);
        m_searchBar->setText(text);
    }
    m_searchBar->clearFocus();
    textDidChange(text);
}

void SearchScreen::textDidChange(const QString &text) {
    // Stored before anything else, so replies to the previous text stop matching at once.
    m_gloabSearchText = text;
    // An empty text sends no request: the history is read again from the store, and the old hits
    // are cleared before the table reloads.
    if (text.isEmpty()) {
        sayHits(QString());
        m_historyPanel->showOverResults();
        m_historyPanel->reloadFromStore();
        clearResults();
        m_tableView->reloadData();
        return;
    }
    sendSearch(text);
    m_historyPanel->removeFromResults();
}

void SearchScreen::sendSearch(const QString &text) {
    DataCenter::datacenter()->requestServer(constructNetTask(searchRequest(text)));
}

void SearchScreen::sayHits(const QString &summary) {
    // An unchanged summary is not announced a second time.
    if (m_searchBar->accessibleDescription() == summary)
        return;
    m_searchBar->setAccessibleDescription(summary);
    Accessibility::descriptionChanged(m_searchBar);
}

bool SearchScreen::answersCurrentText(const NetTask *task) const {
    // After typing "a" and then "ab", the reply to "a" is turned down because its text differs.
    // This needs searchRequest to send the text under the key "text". With an empty box no reply
    // matches.
    return !m_gloabSearchText.isEmpty() && task->params.value(QStringLiteral("text")).toString() == m_gloabSearchText;
}
