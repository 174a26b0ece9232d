#pragma once

#include "core/screens/PagedTableViewController.h"

class IndexTableViewCell;
struct CaseModel;

// A paged list of programmes, one to a section, each opening its plan when tapped. A page's reply lists them
// under "dataList"; an empty list shows the no-data view.
class ProgrammeListViewController : public PagedTableViewController {
    Q_OBJECT
public:
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // Takes a page of the list from its reply; false when the reply lists none.
    bool takePage(NetTask *task);
    // The row's returns and least amount, as this list writes them.
    virtual void showFigures(IndexTableViewCell *cell, const CaseModel &programme) = 0;
};
