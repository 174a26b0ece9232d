#pragma once

#include "assets/rich/RichChangeHeadView.h"
#include "assets/rich/RichChangeModel.h"
#include "core/screens/TableScreen.h"
#include "funds/models/RichChangeChartModel.h"

// "资产变动": the real account's value over time as a line, with four figures under it. Asked again every time
// the page shows; every reply with points draws the chart afresh.
class RichChangeViewController : public TableScreen {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    RichChangeHeadView *headView() const { return m_headView; }
    Plotwane *chart() const { return m_headView->chart(); }
    const RichChangeModel &richChangeModel() const { return m_richChangeModel; }
    QList<RichChangeChartModel> chartDatas() const { return m_chartDatas; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    void requestProfit();
    RichChangeHeadView *m_headView = nullptr;
    RichChangeModel m_richChangeModel;
    QList<RichChangeChartModel> m_chartDatas;
};
