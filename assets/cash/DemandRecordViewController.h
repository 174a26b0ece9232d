#pragma once

#include "core/screens/PagedTableViewController.h"
#include "trading/models/AmountRecordInfo.h"

// "订单记录" of one cash-account movement: its summary over a timeline of its
// steps, red where reached. It shows the handed record at once and the server's
// copy when it arrives.
class DemandRecordViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    const AmountRecordInfo &amountRecordInfo() const { return m_amountRecordInfo; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;

private:
    void requestRecord();
    AmountRecordInfo m_amountRecordInfo;
};
