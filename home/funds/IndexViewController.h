#pragma once

#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class MoreFundHeadView;

// "买什么": dated fund recommendations, six a page, each with its reason (folded to four lines) and its funds.
class IndexViewController : public PagedTableViewController {
    Q_OBJECT
public:
    // "基金超市".
    void rightAction() override;

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    qreal screenWidth() const;

    QHash<int, QPointer<MoreFundHeadView>> m_headers;
};
