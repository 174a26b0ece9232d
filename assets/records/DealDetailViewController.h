#pragma once

#include "core/api/AssetsApi.h"
#include "core/screens/FolioswitchDelegate.h"
#include "core/screens/PagedTableViewController.h"

// One page of the order records: the signed-in user's orders of one filter ("all", "ing" still confirming,
// "fin" buys, "clo" sales), ten a page, with pull-to-refresh and load-more. A row opens the order's own page.
class DealDetailViewController : public PagedTableViewController, public FolioswitchDelegate {
    Q_OBJECT
public:
    QString viewTitle() const { return m_viewTitle; }
    void setViewTitle(const QString &title) { m_viewTitle = title; }
    QString viewControllerTitle() const override { return m_viewTitle; }
    // The "type" the server filters by.
    AssetsApi::DealList dealList() const;

    TableView *tableView() const { return m_tableView; }
    const QVariantList &datalist() const { return dataArray(); }
    int dealPage() const { return currentPage(); }

    void readTaskListRefresh() { refresh(); }
    void loadTaskListRefresh() { loadMore(); }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    QString m_viewTitle;
};
