#pragma once

#include "core/screens/PagedTableViewController.h"

// Shows an invitation code handed over as `passValue`; back returns to the screen at "step".
class InviteFriendsViewController : public PagedTableViewController {
    Q_OBJECT
public:
    InviteFriendsViewController() = default;

    TableView *tableView() const { return m_tableView; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void leftAction() override;

private:
};
