/*
 * Loads simulated orders page by page and shows each one as a row of fixed height. viewDidLoad
 * sets up the table and starts the first load, requestPage asks for the current page, and
 * processTask either hands the reply's orders to the base class's paging or, when the reply has no
 * list, sets m_listMissing. The two footer methods read that flag together with the row count to
 * decide whether the no-data view is shown.
 */
#include "assets/simulated/SimulateDealRecordViewController.h"

#include "assets/records/DealDetailStyleOneCell.h"
#include "assets/simulated/SimulateModels.h"
#include "core/api/SimulationApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "home/funds/PageItems.h"

#include <QLabel>

#include <limits>

namespace {
constexpr int RowHeight = 75;
} // namespace

void SimulateDealRecordViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("模拟交易-记录"));
    addPagedTable();
    reloadOnChange(ChangeNotice::Simulated | ChangeNotice::Session, [this] { refresh(); });
    setListRequests({SimulationApi::RecordListPath});
    refresh();
}

// The user comes from the dictionary passed to this screen; without a "userId" key the text is
// empty and the request is still sent.
void SimulateDealRecordViewController::requestPage() {
    DataCenter::datacenter()->requestServer(constructNetTask(
        SimulationApi::recordList(passDic().value(QStringLiteral("userId")).toString(), currentPage(), pageSize())));
}

void SimulateDealRecordViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != SimulationApi::RecordListPath)
        return;
    const QJsonValue list = ReplyModels::result(task->datas).toObject().value(QStringLiteral("data_list"));
    // A missing or null list is not the same as an empty one: [] goes on to configPagedInfo and
    // leaves the flag as it was. Orders already in dataArray are not touched here.
    if (list.isUndefined() || list.isNull()) {
        m_listMissing = true;
        myTableView()->reloadData();
        return;
    }
    const QVariantList items = pageItems<SimulateDealItem>(list);
    if (configPagedInfo(items, task))
        return;
    // A page with orders ends the empty state a listless reply left.
    m_listMissing = false;
    appendPage(items, task);
}

int SimulateDealRecordViewController::numberOfRowsInSection(TableView *, int) {
    return int(dataArray().size());
}

qreal SimulateDealRecordViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

// Must test the same condition as viewForFooter, so that the full-height space and the view
// filling it appear together.
qreal SimulateDealRecordViewController::heightForFooter(TableView *, int) {
    return m_listMissing && dataArray().isEmpty() ? height() : std::numeric_limits<float>::min();
}

QWidget *SimulateDealRecordViewController::viewForFooter(TableView *, int) {
    return m_listMissing && dataArray().isEmpty() ? nodataView() : nullptr;
}

TableViewCell *SimulateDealRecordViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new DealDetailStyleOneCell;
    const SimulateDealItem deal = dataArray().value(indexPath.row).value<SimulateDealItem>();
    // Any side other than Buy, an unknown one included, gets the sell picture and text.
    const bool buying = ReplyCodes::as<ReplyCodes::OrderSide>(deal.amount_type) == ReplyCodes::OrderSide::Buy;
    cell->setStateIconName(buying ? QStringLiteral("交易记录-买入") : QStringLiteral("交易记录-卖出"),
                           buying ? QStringLiteral("买入") : QStringLiteral("卖出"));
    cell->programNameLabel()->setText(deal.fund_name);
    cell->amountLabel()->setText(Utils::toFormatPriceString(deal.amount));
    cell->timeLabel()->setText(
        Utils::formatTimeInterval(double(deal.create_date.toLongLong()), QStringLiteral("yyyy-MM-dd HH:mm")));
    cell->stateLabel()->setText(deal.confirm_status_name);
    return cell;
}
