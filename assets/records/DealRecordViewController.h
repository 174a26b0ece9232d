#pragma once

#include "core/api/AssetsApi.h"
#include "core/screens/TableScreen.h"
#include "programmes/models/FundModel.h"
#include "trading/models/DealItemModel.h"

#include <QPointer>

class DealRecordHeadView;

// "交易明细" of a programme order: the programme, time and amount, one row per fund with its state and money, and
// "撤销" while the server allows it; a sale also states when a redemption can still be cancelled. The detail is
// asked for every time the page is shown, so it is fresh after a cancel.
class DealRecordViewController : public TableScreen {
    Q_OBJECT
public:
    static const QString SaleRule;

    TableView *tableView() const { return m_tableView; }
    DealRecordHeadView *headView() const { return m_headView; }
    const DealItemModel &dealItemModel() const { return m_dealItemModel; }
    const QList<FundModel> &fundlist() const { return m_fundlist; }

    void requestBuyDeatil();
    void requestSaleDeatil();

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void rightAction() override;

private:
    void requestDeal();
    void requestDetail(AssetsApi::OrderKind kind);
    bool isCancelled() const;

    DealRecordHeadView *m_headView = nullptr;
    QPointer<QWidget> m_footer;
    DealItemModel m_dealItemModel;
    QList<FundModel> m_fundlist;
};
