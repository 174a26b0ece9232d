#pragma once

#include "assets/records/FundDealDetailModel.h"
#include "assets/records/SingleOrderLoad.h"
#include "core/screens/TableScreen.h"
#include "trading/models/DealItemModel.h"

#include <optional>

// The compact detail of one single-fund order: a summary, three progress steps, four figures and "撤销" while the
// order can still be cancelled. Titled "交易明细" for a buy and "赎回记录" for a sale.
class FundDealDetailViewController : public TableScreen {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    const DealItemModel &itemModel() const { return m_order.item(); }
    const std::optional<FundDealDetailModel> &fundDetailModel() const { return m_order.detail(); }

    void requestFundDetail();
    using FullScreenViewController::passValue;
    // The payment screen reports a cancel: the order is asked for again.
    void passValue(const QVariant &value) override;

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void leftAction() override;
    void rightAction() override;

private:
    bool isCancelled() const;
    TableViewCell *summaryCell() const;
    TableViewCell *stepsCell() const;
    TableViewCell *figureCell(int row) const;

    SingleOrderLoad m_order{this};
};
