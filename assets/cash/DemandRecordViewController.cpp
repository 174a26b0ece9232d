/*
 * Shows one record as a summary row followed by its timeline steps. viewDidLoad takes the record
 * handed over, draws it and asks for the full one; processTask then swaps the whole record and
 * reloads. Row count, heights and cells are each worked out anew from m_amountRecordInfo through
 * DemandRecordSteps::steps, so they agree as long as the record changes only together with a
 * reload.
 */
#include "assets/cash/DemandRecordViewController.h"

#include "assets/cash/DemandRecordCell.h"
#include "assets/cash/DemandRecordSteps.h"
#include "assets/cash/PurchaseRecordTableViewCell4.h"
#include "assets/records/PurchaseRecordTableViewCell2.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

#include <QLabel>

namespace {
using DemandRecordSteps::Line;

// The Layout state shows the line but leaves its colour alone, so a line once painted red would
// stay red. This works because cellForRow makes a new cell each time.
void showLine(QWidget *line, Line state) {
    line->setVisible(state != Line::Hidden);
    if (state == Line::Red)
        PurchaseRecordTableViewCell2::setLineColor(line, Utils::getHexColor(QStringLiteral("ef443b")));
}
} // namespace

void DemandRecordViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // If the value handed over holds no such record, this gives a default-constructed one.
    m_amountRecordInfo = passValue().value<AmountRecordInfo>();
    setNavTitle(QStringLiteral("订单记录"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorsVisible(false);
    setMyTableView(m_tableView);
    m_tableView->reloadData();
    setLoadRequests({AssetsApi::RecordInfoPath}, [this] { requestRecord(); });
    requestRecord();
}

void DemandRecordViewController::requestRecord() {
    // The id and creation date come from the record currently held: the one handed over at first,
    // the server's copy after a reply.
    DataCenter::datacenter()->requestServer(
        constructNetTask(AssetsApi::recordInfo(m_amountRecordInfo.recordId, m_amountRecordInfo.create_date)));
}

void DemandRecordViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AssetsApi::RecordInfoPath)
        return;
    // The record is replaced as a whole, not merged, so a field absent from the reply does not
    // keep its earlier value. The reload must follow, since the kind and with it the number of
    // rows may differ.
    m_amountRecordInfo = Utils::objectWithDictionary<AmountRecordInfo>(ReplyModels::result(task->datas));
    m_tableView->reloadData();
}

int DemandRecordViewController::numberOfRowsInSection(TableView *, int) {
    // One summary row plus the steps: a requested transfer out gives 1 + 2 = 3 rows, a transfer in
    // 1 + 3 = 4.
    return 1 + int(DemandRecordSteps::steps(m_amountRecordInfo).size());
}

qreal DemandRecordViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return 55;
    // Step numbers trail row numbers by one because of the summary row. value() yields a default
    // Step, 66 high, if the index is out of range; the bank step is 75.
    return DemandRecordSteps::steps(m_amountRecordInfo).value(indexPath.row - 1).height;
}

TableViewCell *DemandRecordViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = new DemandRecordCell;
        cell->nameLabel()->setText(m_amountRecordInfo.name);
        cell->timeLabel()->setText(
            Utils::formatTimeInterval(m_amountRecordInfo.create_date.toDouble(), QStringLiteral("yyyy-MM-dd HH:mm")));
        cell->amountLabel()->setText(Utils::toFormatPriceString(m_amountRecordInfo.amount));
        return cell;
    }
    const DemandRecordSteps::Step step = DemandRecordSteps::steps(m_amountRecordInfo).value(indexPath.row - 1);
    // Only the bank step uses the other cell class, which has a label for the bank. It is complete
    // here and skips the title colour and offset settings below.
    if (step.bankCell) {
        auto *cell = new PurchaseRecordTableViewCell4;
        cell->titleLB()->setText(step.title);
        cell->timeLB()->setText(step.time);
        cell->bankLabel()->setText(step.bank);
        PurchaseRecordTableViewCell2::setStepIcon(cell->hintImageView(), step.image, step.reached);
        showLine(cell->topLine(), step.upper);
        showLine(cell->bottomLine(), step.lower);
        return cell;
    }
    auto *cell = new PurchaseRecordTableViewCell2;
    // Returning before any setter leaves the cell exactly as its constructor made it.
    if (!step.filled)
        return cell;
    cell->titleLB()->setText(step.title);
    cell->timeLB()->setText(step.time);
    cell->timeLB()->setVisible(!step.timeHidden);
    PurchaseRecordTableViewCell2::setStepIcon(cell->hintImageView(), step.image, step.reached);
    if (step.reached)
        cell->setTitleColor(Utils::getHexColor(QStringLiteral("3fae30")));
    // A negative value means the cell keeps its own title position. The first step of a transfer
    // in sets 14, as its time label is hidden.
    if (step.titleTop >= 0)
        cell->setTopConstraint(step.titleTop);
    cell->setTopLineTopConstraint(step.upperTop);
    showLine(cell->topLine(), step.upper);
    showLine(cell->bottomLine(), step.lower);
    return cell;
}
