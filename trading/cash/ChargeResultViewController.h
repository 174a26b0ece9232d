#pragma once

#include "core/screens/TableScreen.h"

// The result of a transfer between the card and the cash account: the amount, the card and "交易成功".
class ChargeResultViewController : public TableScreen {
    Q_OBJECT
public:
    ChargeResultViewController();

    TableView *tableView() const { return m_tableView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void leftAction() override;

private:
    bool isCharge() const { return builder() == QLatin1String("charge"); }
};
