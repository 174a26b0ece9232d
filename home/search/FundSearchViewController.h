#pragma once

#include "home/search/SearchFundInfo.h"
#include "home/search/SearchScreen.h"

#include <QList>

#include <functional>

// The fund picker of the editors: a fund-only search whose tap hands the chosen fund back once and goes back.
class FundSearchViewController : public SearchScreen {
    Q_OBJECT
public:
    using DismissProcess = std::function<void(int status, const SearchFundInfo &fund)>;

    FundSearchViewController();

    // Called once, with status 0 and the fund, when a fund is picked; never when the user leaves.
    void setDismissProcess(DismissProcess process) { m_dismissProcess = std::move(process); }

    const QList<SearchFundInfo> &fundInfoArray() const { return m_fundInfoArray; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void rightAction() override;
    NetRequest searchRequest(const QString &text) const override;
    int searchBarWidth() const override;
    void clearResults() override;

private:
    DismissProcess m_dismissProcess;
    bool m_didPick = false;
    QList<SearchFundInfo> m_fundInfoArray;
};
