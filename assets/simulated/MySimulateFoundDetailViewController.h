/*
 * Declares a screen that is its own table's data source and delegate, with one fund model behind
 * all rows and both trade buttons.
 */
#pragma once

#include "assets/funds/HeldFundTradeBar.h"
#include "assets/simulated/SimulateModels.h"
#include "core/screens/FullScreenViewController.h"
#include "platform/TableView.h"

#include <memory>

class FundDetailTableCell;
class MyRichCaseStyleThreeCell;
class SimulateTableViewCell0;

// "模拟交易-持仓明细": one fund of the simulated account with its figures; buy and sell open the simulated trade
// input, the name bar the fund page. The holding is asked for again each time the screen shows.
class MySimulateFoundDetailViewController : public FullScreenViewController,
                                            public TableViewDataSource,
                                            public TableViewDelegate {
    Q_OBJECT
public:
    // Null until viewDidLoad has created the table.
    TableView *tableView() const { return m_tableView; }
    // Valid only after viewDidLoad: the bar does not exist before, and this accessor does not
    // check.
    Button *buyButton() const { return m_tradeBar->buyButton(); }
    Button *saleButton() const { return m_tradeBar->saleButton(); }
    const MyRichFundModel &fundModel() const { return m_fundModel; }

    // Sends the request for the model's current code; the answer arrives later in processTask.
    void requestHolding();
    // The sender's tag chooses between buy and sale, so a button passed in must carry the bar's
    // tags.
    void btnClick(Button *sender);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    // The three row builders return a new cell on each call, filled from m_fundModel.
    TableViewCell *nameBar();
    TableViewCell *headRow();
    TableViewCell *figuresRow();

    // First the opener's hand-over, then the last reply with the handed name, money type and code
    // kept.
    MyRichFundModel m_fundModel;
    // Also serves resizeEvent as the sign that the views have been built.
    TableView *m_tableView = nullptr;
    std::unique_ptr<HeldFundTradeBar> m_tradeBar;
};
