#pragma once

#include "core/screens/PagedTableViewController.h"
#include "home/search/SearchBar.h"

#include <QPointer>

class SearchHistoryPanel;
class SearchHistoryViewController;

// What the search screens share: the results table, "取消" in place of back, the search bar in the navigation bar
// and the history over the results while the text is empty. Each change of the text asks the screen's search path
// for its hits.
class SearchScreen : public PagedTableViewController {
    Q_OBJECT
public:
    SearchBar *searchBar() const { return m_searchBar; }
    QString gloabSearchText() const { return m_gloabSearchText; }
    SearchHistoryPanel *historyPanel() const { return m_historyPanel; }
    TableView *tableView() const { return m_tableView; }

    // Every change of the search text, typed or set.
    void textDidChange(const QString &text);

protected:
    // Builds the shared part as the screen loads; the bar stands `barX` from the left, `history` lists the texts.
    void loadSearch(const QString &placeholder, int cornerRadius, int barX, SearchHistoryViewController *history);
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;

    void sendSearch(const QString &text);
    // Tells a screen reader, through the search box it types in, what the search found: `summary`, or nothing
    // while no search shows.
    void sayHits(const QString &summary);
    // Whether a search reply answers the text now in the bar; a slower answer to an earlier text does not.
    bool answersCurrentText(const NetTask *task) const;

    virtual NetRequest searchRequest(const QString &text) const = 0;
    virtual int searchBarWidth() const = 0;
    // The hits go when the text is emptied.
    virtual void clearResults() = 0;

private:
    void runText(const QString &text);

    QPointer<SearchBar> m_searchBar;
    QString m_gloabSearchText;
    SearchHistoryPanel *m_historyPanel = nullptr;
    int m_barX = 0;
};
