/*
 * Fills in the paging steps and table callbacks of the base class, which holds the loaded
 * articles; an empty list is shown through the footer.
 */
#pragma once

#include "core/screens/PagedTableViewController.h"

// "基金资讯": fund news, twenty articles a page; an article opens in the web container.
class MoreArticlViewController : public PagedTableViewController {
    Q_OBJECT
public:
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // Sets the page size and the request path before the first refresh.
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;
};
