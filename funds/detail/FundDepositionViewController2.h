#pragma once

#include "core/screens/TableScreen.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/FundAssetInfo.h"
#include "funds/models/FundConfigInfo.h"
#include "funds/models/TenStockInfo.h"

#include <QPointer>

class FundDeposition2TableViewCell0;
class StockPropertyView;

// The fund's portfolio: asset and industry allocation as pies, the largest stock holdings and the bond holdings
// as grids; a money fund shows only the asset pie and the bonds.
class FundDepositionViewController2 : public TableScreen {
    Q_OBJECT
public:
    explicit FundDepositionViewController2(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    const FundAssetInfo &fundAssetInfo() const { return m_fundAssetInfo; }
    const QList<FundConfigInfo> &fundConfigInfoArray() const { return m_fundConfigInfoArray; }
    const QList<TenStockInfo> &tenStockInfoArray() const { return m_tenStockInfoArray; }
    const QList<TenStockInfo> &bondInfoArray() const { return m_bondInfoArray; }
    // The three slices of the asset pie: stocks, bonds and the rest, never below 0.
    QList<FundConfigInfo> assetSlices() const;

    void sendReqestData();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;

private:
    TableViewCell *pieCell(TableView *tableView, int index);
    TableViewCell *gridCell(bool stocks);

    DepositionPlan_FundInfo m_fundInfo;
    FundAssetInfo m_fundAssetInfo;
    QList<FundConfigInfo> m_fundConfigInfoArray;
    QList<TenStockInfo> m_tenStockInfoArray;
    QList<TenStockInfo> m_bondInfoArray;
    bool m_loaded = false;
    QPointer<FundDeposition2TableViewCell0> m_cells[2];
    QPointer<StockPropertyView> m_stockPropertyViews[2];
};
