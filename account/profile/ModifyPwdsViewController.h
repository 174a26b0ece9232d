/*
 * Declares a table screen that is its own data source and delegate, with a fixed set of rows.
 */
#pragma once

#include "core/screens/TableScreen.h"

// "密码管理": leads to the login-password and the trade-password change.
class ModifyPwdsViewController : public TableScreen {
    Q_OBJECT
public:
    ModifyPwdsViewController() = default;

    // The table pointer is a member of the base class; viewDidLoad() creates the table and stores
    // it there.
    TableView *tableView() const { return m_tableView; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
};
