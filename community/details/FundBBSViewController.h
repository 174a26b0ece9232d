#pragma once

#include "platform/TableView.h"
#include "platform/ViewController.h"

// The forum's stub: three sections of one empty row each, and nothing happens on a tap.
class FundBBSViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit FundBBSViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    TableView *m_tableView;
};
