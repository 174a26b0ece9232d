/*
 * Shows one order as a table: the summary in section 0, the steps or the reason it stopped in
 * section 1, the figures and order number after them. m_order holds the order and the fetched
 * detail, and the table callbacks derive their answers from it through a fresh progress(). Nothing
 * is cached per row, so counts, heights and cells must test the same conditions. A reply goes
 * through processTask to m_order, and the table reloads once a detail has been read.
 */
#include "assets/records/PurchaseRecordViewController.h"

#include "assets/records/DealState.h"
#include "assets/records/PurchaseRecordCells.h"
#include "assets/records/PurchaseRecordTableViewCell2.h"
#include "assets/records/RecordNavigation.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/ImageView.h"

#include <limits>

namespace {
const QColor ReachedGreen(0x3fae30);
const QColor LineRed(0xef443b);
} // namespace

void PurchaseRecordViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // Must come before the title: start() takes over the order handed to this screen, and
    // progress(), which tells a buy from a sale, is built from it.
    m_order.start();
    setNavTitle(progress().isBuy() ? QStringLiteral("买入记录") : QStringLiteral("卖出记录"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorsVisible(false);
    setMyTableView(m_tableView);
    m_tableView->show();
    resizeEvent(nullptr);
    m_tableView->reloadData();
}

void PurchaseRecordViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    RecordNavigation::hideBottomBar(this);
}

void PurchaseRecordViewController::requestFundDetail() {
    m_order.request();
}

// The value is not looked at; being called is the signal. openCancel() names this screen as the
// delegate, so the call leads to a new request and then a reload.
void PurchaseRecordViewController::passValue(const QVariant &) {
    requestFundDetail();
}

void PurchaseRecordViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (m_order.read(task))
        m_tableView->reloadData();
}

void PurchaseRecordViewController::leftAction() {
    if (!RecordNavigation::popToStep(this))
        PagedTableViewController::leftAction();
}

void PurchaseRecordViewController::rightAction() {
    m_order.openCancel();
}

int PurchaseRecordViewController::numberOfSections(TableView *) {
    return progress().sectionCount();
}

int PurchaseRecordViewController::numberOfRowsInSection(TableView *, int section) {
    const OrderProgress order = progress();
    switch (section) {
    case 0:
        // The notice takes row 0 and pushes the summary to row 1; without it the summary is row 0.
        // heightForRow and cellForRow repeat this test and have to change with it, or a cell gets
        // the other's height.
        return order.showsNotice() ? 2 : 1;
    case 1:
        // A stopped order has a single row giving the reason in place of its steps.
        return order.isFailedOrCancelled() ? 1 : int(order.steps().size());
    default:
        return int(order.figures().size());
    }
}

qreal PurchaseRecordViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case 0:
        return progress().showsNotice() && indexPath.row == 0 ? 45 : 60;
    case 1:
        return progress().isFailedOrCancelled() ? 68 : 66;
    default:
        return 35;
    }
}

qreal PurchaseRecordViewController::heightForFooter(TableView *, int section) {
    // For a float, min() is the smallest positive normal value, about 1.2e-38, not a negative
    // number. The other sections thus get a footer height above zero but far below a pixel, and
    // viewForFooter gives them no view.
    return section == 2 ? 50 : std::numeric_limits<float>::min();
}

QWidget *PurchaseRecordViewController::viewForFooter(TableView *, int section) {
    if (section != 2)
        return nullptr;
    // The footer is made on first use and kept. QPointer turns null if the widget is deleted
    // elsewhere, and the next call then makes a new one.
    if (!m_footer)
        m_footer = new PurchaseRecordFooter(this);
    // Set on each call, since the number is empty until the detail has come.
    m_footer->orderNumLB()->setText(
        QStringLiteral("订单号:%1").arg(m_order.field(&FundDealDetailModel::third_part_order_id)));
    return m_footer;
}

void PurchaseRecordViewController::didSelectRow(TableView *, const IndexPath &) {}

TableViewCell *PurchaseRecordViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const OrderProgress order = progress();
    if (indexPath.section == 0)
        return order.showsNotice() && indexPath.row == 0 ? new FundRecordHeadCell : summaryCell();
    if (indexPath.section == 1)
        return order.isFailedOrCancelled() ? failCell(tableView) : stepCell(tableView, indexPath.row);
    return figureCell(indexPath.row);
}

TableViewCell *PurchaseRecordViewController::summaryCell() const {
    auto *cell = new PurchaseRecordTableViewCell;
    const bool buying = progress().isBuy();
    cell->saleOrBuyLB()->setText(buying ? QStringLiteral("买入") : QStringLiteral("卖出"));
    // A buy keeps the label's own colour. No reset is needed because this cell is new on each
    // call, unlike the reused ones in stepCell.
    if (!buying)
        cell->saleOrBuyLB()->setTextColor(Utils::getHexColor(QStringLiteral("fb9402")));
    const QString amount = m_order.field(&FundDealDetailModel::amount);
    // Without a detail the amount is empty, and the text would be a bare unit. A buy is money,
    // formatted and given in 元; a sale is a number of shares, shown in 份 as received.
    if (m_order.detail())
        cell->amountLB()->setText(buying ? QStringLiteral("%1元").arg(Utils::toFormatNumberString(amount))
                                         : QStringLiteral("%1份").arg(amount));
    cell->fundNameCodeLB()->setText(m_order.field(&FundDealDetailModel::fund_name));
    cell->timeLB()->setText(
        OrderProgress::date(m_order.field(&FundDealDetailModel::create_date), QStringLiteral("yyyy-MM-dd HH:mm")));
    return cell;
}

TableViewCell *PurchaseRecordViewController::stepCell(TableView *tableView, int row) const {
    // The cast is unchecked and relies on this identifier belonging to one cell class. A reused
    // cell still carries another step's look, so colours and visibility below are set for both
    // outcomes, not just the special one.
    auto *cell = static_cast<PurchaseRecordTableViewCell2 *>(
        tableView->dequeueReusableCell(PurchaseRecordTableViewCell2::Identifier));
    if (!cell)
        cell = new PurchaseRecordTableViewCell2;
    const ProgressStep step = progress().steps().value(row);
    // With an empty title a new cell keeps the one from its constructor, 基金份额确认.
    if (!step.title.isEmpty())
        cell->titleLB()->setText(step.title);
    cell->timeLB()->setText(step.time);
    PurchaseRecordTableViewCell2::setStepIcon(cell->hintImageView(), step.icon, step.reached);
    cell->setTitleColor(step.reached ? ReachedGreen : Utils::getHexColor(QStringLiteral("333333")));
    cell->topLine()->setVisible(!step.topLineHidden);
    cell->bottomLine()->setVisible(!step.bottomLineHidden);
    const QColor grey = Utils::getHexColor(QStringLiteral("dedede"));
    // The two halves are coloured separately, so a step can have a red line above it and a grey
    // one below.
    PurchaseRecordTableViewCell2::setLineColor(cell->topLine(), step.topLineRed ? LineRed : grey);
    PurchaseRecordTableViewCell2::setLineColor(cell->bottomLine(), step.bottomLineRed ? LineRed : grey);
    cell->bankStateLabel()->setVisible(step.bankStateShown);
    cell->bankStateLabel()->setText(step.bankState);
    QPalette state = cell->bankStateLabel()->palette();
    state.setColor(QPalette::WindowText, step.reached ? ReachedGreen : Utils::getHexColor(QStringLiteral("999999")));
    cell->bankStateLabel()->setPalette(state);
    return cell;
}

TableViewCell *PurchaseRecordViewController::failCell(TableView *tableView) const {
    auto *cell = static_cast<PurchaseRecordFailTableViewCell *>(
        tableView->dequeueReusableCell(PurchaseRecordFailTableViewCell::Identifier));
    if (!cell)
        cell = new PurchaseRecordFailTableViewCell;
    // Read from the order item, not the detail: SingleOrderLoad::read() rewrites isFinish when the
    // reply's status is cancelled, so a fresh cancel reaches this cell on the reload.
    const bool cancelled = DealState::isCancelled(m_order.item().isFinish);
    cell->titleLabel()->setText(cancelled ? QStringLiteral("交易已撤销")
                                          : m_order.field(&FundDealDetailModel::status_msg));
    // The bank failure text doesn't apply to a cancelled order, so it is hidden there; it is shown
    // again explicitly because the cell may be reused.
    cell->tipLabel()->setVisible(!cancelled);
    cell->tipLabel()->setText(QStringLiteral("银行处理失败"));
    cell->introLabel()->setText(m_order.field(&FundDealDetailModel::buy_fail_msg));
    cell->timeLabel()->setText(
        OrderProgress::date(m_order.field(&FundDealDetailModel::create_date), QStringLiteral("MM-dd HH:mm")));
    return cell;
}

TableViewCell *PurchaseRecordViewController::figureCell(int row) const {
    auto *cell = new PurchaseRecordTableViewCell3;
    cell->setDelegate(const_cast<PurchaseRecordViewController *>(this));
    const auto figure = progress().figures().value(row);
    cell->titleLB()->setText(figure.first);
    cell->detailLB()->setText(figure.second);
    cell->setTopLineShown(row == 0);
    cell->setBottomLineShown(row == 3);
    return cell;
}
