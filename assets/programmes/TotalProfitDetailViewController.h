#pragma once

#include "assets/programmes/ProfitDetailModel.h"
#include "core/screens/TableScreen.h"

#include <QList>

class NoDataView;

// "总收益明细": the accumulated profit of the programme orders, then one row per day; a day unfolds its orders
// (one day at a time) and an order opens its own profit by day.
class TotalProfitDetailViewController : public TableScreen {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    const QList<ProfitDetailModel> &dataList() const { return m_dataList; }
    QString countProfit() const { return m_countProfit; }
    // From the first non-empty reply on.
    bool isCountProfitKnown() const { return m_countProfitKnown; }
    bool isOpen() const { return m_selectSection > 0; }
    // The section of the unfolded day, 0 when none is.
    int selectSection() const { return m_selectSection; }
    NoDataView *noDataView() const { return m_noDataView; }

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
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    void requestDetail();
    void openOrder(const CaseModel &order);

    NoDataView *m_noDataView = nullptr;
    QList<ProfitDetailModel> m_dataList;
    QString m_countProfit;
    bool m_countProfitKnown = false;
    int m_selectSection = 0;
};
