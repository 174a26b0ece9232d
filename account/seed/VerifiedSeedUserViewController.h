#pragma once

#include "core/screens/PagedTableViewController.h"

// "认证种子用户" for a seed user: the user's own invitation code with a button that copies it. Back returns to the
// screen that opened the code form.
class VerifiedSeedUserViewController : public PagedTableViewController {
    Q_OBJECT
public:
    VerifiedSeedUserViewController() = default;

    TableView *tableView() const { return m_tableView; }
    QString invateCode() const { return m_invateCode; }

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void leftAction() override;
    void processTask(NetTask *task) override;

private:
    QString m_invateCode;
};
