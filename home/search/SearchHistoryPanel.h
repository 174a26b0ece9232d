#pragma once

#include "home/search/SearchHistInfo.h"
#include "platform/AlertView.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class SearchBar;
class SearchHistoryViewController;
class TableView;

// The history table of the search screen and the fund picker, laid over the results while the search text is
// empty: it runs a stored text or a hot tag again, deletes an entry and, once confirmed, clears them all.
class SearchHistoryPanel : public QObject, public AlertViewDelegate {
    Q_OBJECT
public:
    static constexpr int RefocusDelay = 500;

    // Takes `controller` over; the table is a child of `host`.
    SearchHistoryPanel(SearchHistoryViewController *controller, SearchBar *searchBar, QWidget *host);
    ~SearchHistoryPanel() override;

    SearchHistoryViewController *controller() const { return m_controller.get(); }
    TableView *searchHistoryView() const { return m_searchHistoryView; }
    const QList<SearchHistInfo> &searchHistInfoArray() const { return m_searchHistInfoArray; }

    // Lists the history from the store and redraws it.
    void reloadFromStore();
    void reloadData();
    void showOverResults();
    void removeFromResults();
    bool isShown() const;

    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;

Q_SIGNALS:
    // A stored text or a tag is to be searched again (an empty text shows the history).
    void runText(const QString &text);

private:
    void processCallBack(bool select, int row);

    // The data source and delegate of the panel's list.
    std::unique_ptr<SearchHistoryViewController> m_controller;
    QPointer<SearchBar> m_searchBar;
    QWidget *m_host;
    TableView *m_searchHistoryView;
    QList<SearchHistInfo> m_searchHistInfoArray;
};
