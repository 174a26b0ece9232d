#pragma once

#include "core/screens/PagedTableViewController.h"

class MoreFundHeadView;

// A static account overview: the totals header, a "基金" section with one fund row and a "基金组合" section with
// one programme row, each as its layout holds it. It asks the server nothing.
class AccountViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    QList<MoreFundHeadView *> m_headers;
};
