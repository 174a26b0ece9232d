#pragma once

#include "core/screens/PagedTableViewController.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchFundInfo.h"

#include <QList>
#include <QPointer>

#include <functional>

class SearchHistoryPanel;

// The fund picker of the editors: a fund-only search whose tap hands the chosen fund back once and goes back.
class FundSearchViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static const QString SearchPath;
    using DismissProcess = std::function<void(int status, const SearchFundInfo &fund)>;

    FundSearchViewController();

    // Called once, with status 0 and the fund, when a fund is picked; never when the user leaves.
    void setDismissProcess(DismissProcess process) { m_dismissProcess = std::move(process); }

    SearchBar *searchBar() const { return m_searchBar; }
    QString gloabSearchText() const { return m_gloabSearchText; }
    const QList<SearchFundInfo> &fundInfoArray() const { return m_fundInfoArray; }
    SearchHistoryPanel *historyPanel() const { return m_historyPanel; }
    TableView *tableView() const { return m_tableView; }

    void textDidChange(const QString &text);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void rightAction() override;

private:
    void runText(const QString &text);

    DismissProcess m_dismissProcess;
    bool m_didPick = false;
    QPointer<SearchBar> m_searchBar;
    QString m_gloabSearchText;
    QList<SearchFundInfo> m_fundInfoArray;
    TableView *m_tableView = nullptr;
    SearchHistoryPanel *m_historyPanel = nullptr;
};
