/*
 * Shows a fund's portfolio as a table in which each section holds a single row. Opening the screen
 * reads the fund from passDic and requests its portfolio; processTask copies the reply into the
 * member lists, sets m_loaded and reloads the table. The table callbacks then build their cells
 * from those lists. Which section shows what depends on whether the fund is a money fund, so the
 * section count, the heights and the cells must all make that choice in the same way.
 */
#include "funds/detail/FundDepositionViewController2.h"

#include "core/api/FundApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/GridTableView.h"
#include "funds/charts/StockPropertyView.h"
#include "funds/detail/FundDeposition2TableViewCell0.h"
#include "funds/detail/FundDeposition2TableViewCell1.h"
#include "funds/models/BondInfo.h"
#include "funds/models/FundMoneyType.h"

using namespace CellKit;

FundDepositionViewController2::FundDepositionViewController2(QWidget *parent)
    : TableScreen(parent) {}

// The order matters: the table must exist before a reply can reach processTask, which reloads it,
// and m_fundInfo must be set before sendReqestData, which builds the request from its code and
// money type. If passDic has no FundInfo, value() yields a default-constructed one.
void FundDepositionViewController2::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    m_tableView = CellKit::table(this);
    m_fundInfo = passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>();
    setLoadRequests({FundApi::PortfolioPath}, [this] { sendReqestData(); });
    sendReqestData();
}

void FundDepositionViewController2::sendReqestData() {
    DataCenter::datacenter()->requestServer(
        constructNetTask(FundApi::portfolio(m_fundInfo.fundCode, m_fundInfo.fund_money_type)));
}

void FundDepositionViewController2::processTask(NetTask *task) {
    // Only the portfolio reply is handled here; a task with another ident goes to the base class.
    if (task->ident != FundApi::PortfolioPath) {
        FullScreenViewController::processTask(task);
        return;
    }
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    m_tenStockInfoArray = ReplyModels::listOf<TenStockInfo>(result.value(QStringLiteral("tenStock")));
    m_fundConfigInfoArray = ReplyModels::listOf<FundConfigInfo>(result.value(QStringLiteral("fundConfigInfo")));
    m_fundAssetInfo = Utils::objectWithDictionary<FundAssetInfo>(result.value(QStringLiteral("fundAssetInfo")));
    // The bond list is appended to, unlike the lists above, which are assigned whole. Without the
    // clear, a second reply would show each bond twice.
    m_bondInfoArray.clear();
    for (const BondInfo &bond : ReplyModels::listOf<BondInfo>(result.value(QStringLiteral("bondInfo")))) {
        // Bonds are rewritten as TenStockInfo rows, the bond's name in stockName, so that one grid
        // cell type can show both stocks and bonds.
        TenStockInfo row;
        row.stockName = bond.BONDNAME;
        row.pctnv = bond.PCTNV;
        m_bondInfoArray.append(row);
    }
    // Set before the reload, because pieCell leaves the pie out while m_loaded is false.
    m_loaded = true;
    m_tableView->reloadData();
}

QList<FundConfigInfo> FundDepositionViewController2::assetSlices() const {
    const double stocks = m_fundAssetInfo.SIPCTNV.toDouble();
    const double bonds = m_fundAssetInfo.BCTNV.toDouble();
    FundConfigInfo stock, bond, other;
    stock.industry_name = QStringLiteral("股票");
    stock.proportion = m_fundAssetInfo.SIPCTNV;
    bond.industry_name = QStringLiteral("债券");
    bond.proportion = m_fundAssetInfo.BCTNV;
    other.industry_name = QStringLiteral("其他");
    other.proportion = QString::asprintf("%f", qMax(0.0, 100 - stocks - bonds));
    return {stock, bond, other};
}

int FundDepositionViewController2::numberOfSections(TableView *) {
    // A money fund has sections 0 and 1 only, so its bonds sit in section 1 instead of 3.
    return FundMoneyType::isMoneyFund(m_fundInfo.fund_money_type) ? 2 : 4;
}

int FundDepositionViewController2::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal FundDepositionViewController2::heightForHeader(TableView *, int) {
    return 10;
}

qreal FundDepositionViewController2::heightForRow(TableView *, const IndexPath &indexPath) {
    // The width is a qreal, so the division keeps fractions: the asset pie is 250 high at a width
    // of 375 and 276 at 414.
    const qreal w = ScreenWidth;
    switch (indexPath.section) {
    case 0:
        return w * 250 / 375;
    case 1:
        // Keep this choice in step with cellForRow: section 1 is the bond grid for a money fund
        // and the industry pie otherwise. A grid takes 35 per row plus a fixed 90, so four bonds
        // need 230.
        return FundMoneyType::isMoneyFund(m_fundInfo.fund_money_type) ? 35.0 * m_bondInfoArray.size() + 90
                                                                      : w * 300 / 375;
    case 2:
        return 35.0 * m_tenStockInfoArray.size() + 90;
    default:
        return 35.0 * m_bondInfoArray.size() + 90;
    }
}

TableViewCell *FundDepositionViewController2::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case 0:
        return pieCell(tableView, 0);
    case 1:
        return FundMoneyType::isMoneyFund(m_fundInfo.fund_money_type) ? gridCell(false) : pieCell(tableView, 1);
    case 2:
        return gridCell(true);
    default:
        return gridCell(false);
    }
}

// Each allocation cell is made once; its pie joins it once the reply is in.
TableViewCell *FundDepositionViewController2::pieCell(TableView *tableView, int index) {
    FundDeposition2TableViewCell0 *cell = m_cells[index];
    if (!cell) {
        cell = new FundDeposition2TableViewCell0;
        cell->titleLB->setText(index == 0 ? QStringLiteral("资产配置") : QStringLiteral("行业配置"));
        m_cells[index] = cell;
    } else {
        // The kept cell may wait in the table's reuse pool; take it out so it is not handed out twice.
        tableView->dequeueReusableCell(cell->reuseIdentifier());
    }
    // Before the reply the cell carries just its title; the reload in processTask comes back here
    // to add the pie.
    if (!m_loaded)
        return cell;
    StockPropertyView *pie = m_stockPropertyViews[index];
    // The pie is made on first use and afterwards only given new data. Both pointers are
    // QPointers, so if a cell or pie is destroyed its pointer turns null and the next call builds
    // a new one.
    if (!pie) {
        pie = new StockPropertyView(cell->stockPropertyView);
        pie->setGeometry(cell->stockPropertyView->rect());
        // Qt keeps a child hidden when it is added to a parent that is already visible, so the pie
        // has to be shown explicitly.
        pie->show();
        m_stockPropertyViews[index] = pie;
    }
    pie->setDataArray(index == 0 ? assetSlices() : m_fundConfigInfoArray);
    pie->reloadData();
    cell->timeLB->setText(m_fundAssetInfo.ENDDATE);
    return cell;
}

// Makes a new cell on each call, unlike pieCell, and keeps no pointer to it. The flag picks the
// titles and the list together, so the two cannot disagree.
TableViewCell *FundDepositionViewController2::gridCell(bool stocks) {
    auto *cell = new FundDeposition2TableViewCell1;
    cell->titleLB->setText(stocks ? QStringLiteral("重仓股票") : QStringLiteral("持仓债券"));
    cell->gridTableView->setTitle(stocks ? QStringLiteral("股票名称") : QStringLiteral("债券名称"));
    cell->gridTableView->setArray(stocks ? m_tenStockInfoArray : m_bondInfoArray);
    if (!FundMoneyType::isMoneyFund(m_fundInfo.fund_money_type))
        cell->timeLB->setText(m_fundAssetInfo.ENDDATE);
    return cell;
}
