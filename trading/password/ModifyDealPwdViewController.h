#pragma once

#include "core/screens/TableScreen.h"

class QLabel;

// "修改支付密码": change the trade password with the old one, or reset it by proving the identity card and the
// bound bank card.
class ModifyDealPwdViewController : public TableScreen {
    Q_OBJECT
public:
    ModifyDealPwdViewController() = default;

    TableView *tableView() const { return m_tableView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QLabel *m_note = nullptr;
    QWidget *m_spacer = nullptr;
};
