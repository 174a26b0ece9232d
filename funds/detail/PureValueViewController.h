/*
 * Declares a paged screen that adds the request, the reply handling and the rows to the paging of
 * its base class. The base asks for a page through requestPage, and the reply comes in through
 * processTask.
 */
#pragma once

#include "core/screens/PagedTableViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"

#include <QPointer>

#include "funds/detail/FundDetailTitleView.h"

// A fund's daily net asset values, fifteen days a page, with pull-to-refresh and load-more.
class PureValueViewController : public PagedTableViewController {
    Q_OBJECT
public:
    PureValueViewController();

    TableView *tableView() const { return m_tableView; }
    FundDetailTitleView *titleView() const { return m_titleView; }

    void refreshAction() { refresh(); }
    void loadMoreAction() { loadMore(); }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    // Held weakly, since the view is handed to the navigation item; it reads as null once the view
    // is deleted.
    QPointer<FundDetailTitleView> m_titleView;
    // Read when the view loads and again before each page request.
    DepositionPlan_FundInfo m_fundInfo;
};
