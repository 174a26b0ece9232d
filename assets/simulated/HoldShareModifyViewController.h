#pragma once

#include "core/screens/PagedTableViewController.h"

struct HoldShareModifyInfo;

// "调仓记录": another user's simulated position changes, ten a page. Following one makes the same trade with real
// money once the money gate is passed.
class HoldShareModifyViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return myTableView(); }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;
    void leftAction() override;

private:
    void follow(const HoldShareModifyInfo &change);
};
