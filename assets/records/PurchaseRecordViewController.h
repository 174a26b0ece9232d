#pragma once

#include "assets/records/FundDealDetailModel.h"
#include "assets/records/OrderProgress.h"
#include "assets/records/SingleOrderLoad.h"
#include "core/screens/PagedTableViewController.h"
#include "trading/models/DealItemModel.h"

#include <QPointer>

#include <optional>

class PurchaseRecordFooter;

// One single-fund order, a buy or a sale: its summary, its progress as a timeline (or why it stopped), the
// figures known so far and the partner's order number, with "撤销" while the order can still be cancelled. The
// page a user lands on after placing an order, and behind every single-fund row of the order lists.
class PurchaseRecordViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    const DealItemModel &itemModel() const { return m_order.item(); }
    const std::optional<FundDealDetailModel> &fundDetailModel() const { return m_order.detail(); }
    OrderProgress progress() const { return m_order.progress(); }

    void requestFundDetail();
    using FullScreenViewController::passValue;
    // The payment screen reports a cancel: the order is asked for again.
    void passValue(const QVariant &value) override;

    int numberOfSections(TableView *tableView) override;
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
    void leftAction() override;
    void rightAction() override;

private:
    TableViewCell *summaryCell() const;
    TableViewCell *stepCell(TableView *tableView, int row) const;
    TableViewCell *failCell(TableView *tableView) const;
    TableViewCell *figureCell(int row) const;

    SingleOrderLoad m_order{this};
    QPointer<PurchaseRecordFooter> m_footer;
};
