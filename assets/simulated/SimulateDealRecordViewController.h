#pragma once

#include "core/screens/PagedTableViewController.h"

// "模拟交易-记录": the signed-in user's simulated orders, newest first, ten a page, with pull-to-refresh and
// load-more. Rows only show.
class SimulateDealRecordViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return myTableView(); }
    // The reply had no list at all; an empty page is no such case.
    bool showsNoData() const { return m_listMissing; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    bool m_listMissing = false;
};
