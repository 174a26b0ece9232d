/*
 * Shows one order as a table whose rows are built from what `m_order` holds. Loading starts in
 * viewDidLoad(), and replies come in through processTask(), which hands them to `m_order` and
 * reloads the table when one was taken. A money or session change, or a value passed back from
 * another screen, asks for the order again and ends in that same reload. The cancelled state
 * decides row count, row height and cell type together, so those three methods must keep agreeing.
 */
#include "assets/records/FundDealDetailViewController.h"

#include "assets/records/DealRecordViews.h"
#include "assets/records/FundDetailCells.h"
#include "assets/records/OrderProgress.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "assets/records/RecordNavigation.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "trading/pay/PayMentCells.h"

#include <QLabel>

namespace {
// The same green that DealState::apply() gives a confirmed order.
const QColor Reached(0x3fae30);

QString twoDecimals(const QString &number) {
    return QString::number(number.trimmed().toDouble(), 'f', 2);
}
} // namespace

void FundDealDetailViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Comes before the title, which already asks `m_order` whether this is a buy. The title is set
    // once here and isn't touched by later reloads.
    m_order.start();
    setNavTitle(m_order.progress().isBuy() ? QStringLiteral("交易明细") : QStringLiteral("赎回记录"));
    m_tableView = new TableView(this);
    // Data source and delegate are in place before reloadData(), so that the table's questions
    // about rows and heights reach this class.
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    // Called by hand to lay out the page now instead of at the next resize. The event is null, so
    // a resizeEvent() reached from here must not read it.
    resizeEvent(nullptr);
    m_tableView->reloadData();
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] { requestFundDetail(); });
}

void FundDealDetailViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    RecordNavigation::hideBottomBar(this);
}

void FundDealDetailViewController::requestFundDetail() {
    m_order.request();
}

// The value itself is ignored; its arrival alone is the signal to ask again.
void FundDealDetailViewController::passValue(const QVariant &) {
    requestFundDetail();
}

void FundDealDetailViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // read() tells whether the task changed what is shown, so other tasks leave the table as it
    // is.
    if (m_order.read(task))
        m_tableView->reloadData();
}

// The jump back to an earlier step is tried first; the ordinary back action runs only when
// popToStep() reports false.
void FundDealDetailViewController::leftAction() {
    if (!RecordNavigation::popToStep(this))
        FullScreenViewController::leftAction();
}

void FundDealDetailViewController::rightAction() {
    m_order.openCancel();
}

// Judged by the detail's `status`, not by the item's `isFinish` that OrderProgress uses for its
// own cancelled state.
bool FundDealDetailViewController::isCancelled() const {
    return ReplyCodes::as<ReplyCodes::OrderStatus>(m_order.field(&FundDealDetailModel::status)) ==
           ReplyCodes::OrderStatus::Cancelled;
}

int FundDealDetailViewController::numberOfRowsInSection(TableView *, int) {
    // Cancelled: the summary and one explaining row. Otherwise the summary, the steps and figure
    // rows 2 to 5, six in all.
    return isCancelled() ? 2 : 6;
}

qreal FundDealDetailViewController::heightForHeader(TableView *, int) {
    return 10;
}

qreal FundDealDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return 60;
    if (indexPath.row == 1)
        // The cancelled row's three lines need 68 points; at 45 its time would be cut off.
        return isCancelled() ? 68 : 200;
    return 45;
}

// Builds a new cell at each call and keeps no pointer to it, so a change in the order becomes
// visible only through a reload, never by editing a cell already handed out.
TableViewCell *FundDealDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return summaryCell();
    if (indexPath.row == 1) {
        if (isCancelled())
            return new CancelledDealCell(m_order.field(&FundDealDetailModel::cancel_price_msg),
                                         OrderProgress::date(m_order.field(&FundDealDetailModel::create_date),
                                                             QStringLiteral("yyyy-MM-dd HH:mm")));
        return stepsCell();
    }
    return figureCell(indexPath.row);
}

// The side comes from the detail's `amount_type`, and anything but Buy is worded as a redemption.
// A buy shows the money ordered, a sale the shares confirmed.
TableViewCell *FundDealDetailViewController::summaryCell() const {
    auto *cell = new FundDetailTableViewCell;
    const bool buying = ReplyCodes::as<ReplyCodes::OrderSide>(m_order.field(&FundDealDetailModel::amount_type)) ==
                        ReplyCodes::OrderSide::Buy;
    cell->statusLabel()->setText(buying ? QStringLiteral("买入") : QStringLiteral("赎回"));
    // Until a detail has arrived, amount and name stay blank instead of showing a bare unit or
    // empty brackets.
    if (m_order.detail()) {
        cell->amountLabel()->setText(
            buying ? Utils::toFormatPriceString(m_order.field(&FundDealDetailModel::amount)) + QStringLiteral("元")
                   : twoDecimals(m_order.field(&FundDealDetailModel::confirm_share)) + QStringLiteral("份"));
        cell->nameLabel()->setText(OutsideText::join(QStringLiteral("%1(%2)"),
                                                     m_order.field(&FundDealDetailModel::fund_name),
                                                     m_order.field(&FundDealDetailModel::fund_code)));
    }
    cell->timeLabel()->setText(
        OrderProgress::date(m_order.field(&FundDealDetailModel::create_date), QStringLiteral("yyyy-MM-dd HH:mm")));
    return cell;
}

TableViewCell *FundDealDetailViewController::stepsCell() const {
    auto *cell = new FundDetailTimeCell;
    // Each icon gets both pictures up front, so marking a step as reached needs no more than
    // setSelected().
    for (Button *icon : {cell->StepOneIcon(), cell->StepTowIcon(), cell->StepThreeIcon()}) {
        icon->setImage(Image::named(QStringLiteral("交易记录灰色"), QSize(22, 22)), Button::Normal);
        icon->setImage(Image::named(QStringLiteral("交易记录红√"), QSize(22, 22)), Button::Selected);
    }
    cell->StepOneTimeLabel()->setText(
        OrderProgress::date(m_order.field(&FundDealDetailModel::create_date), QStringLiteral("MM-dd HH:mm")));
    cell->StepTwoTimeLabel()->setText(
        OrderProgress::dateWithWeek(m_order.field(&FundDealDetailModel::confirm_date), QStringLiteral("MM-dd ")));
    cell->StepThreeTimeLabel()->setText(
        OrderProgress::dateWithWeek(m_order.field(&FundDealDetailModel::profit_date), QStringLiteral("MM-dd ")));
    const int marking = m_order.field(&FundDealDetailModel::marking_status).trimmed().toInt();
    // The bounds also protect the list access below: at most three icons and tips, and two lines,
    // can be indexed.
    if (marking >= 1 && marking <= 3) {
        const QList<Button *> icons{cell->StepOneIcon(), cell->StepTowIcon(), cell->StepThreeIcon()};
        const QList<QLabel *> tips{cell->StepOneTipLabel(), cell->StepTwoTipLabel(), cell->StepThreeTipLabel()};
        const QList<QWidget *> lines{cell->LineOne(), cell->LineTwo()};
        for (int i = 0; i < marking; ++i) {
            icons.at(i)->setSelected(true);
            // Changes a copy of the label's own palette, so its other colours survive.
            QPalette pal = tips.at(i)->palette();
            pal.setColor(QPalette::WindowText, Reached);
            tips.at(i)->setPalette(pal);
        }
        for (int i = 0; i < marking - 1; ++i)
            lines.at(i)->setPalette(QPalette(Reached));
    }
    // FundDetailTimeCell starts out with the wording for a buy; only a sale has to replace it.
    if (!m_order.progress().isBuy()) {
        cell->StepOneTipLabel()->setText(QStringLiteral("申请已受理"));
        cell->StepTwoTipLabel()->setText(QStringLiteral("预估净值和金额"));
        cell->StepThreeTipLabel()->setText(QStringLiteral("卖出金额到账(zev账户)"));
    }
    return cell;
}

// Takes the table's row number, so the figures start at 2, after the summary and the steps. The
// default case serves row 5, the fee.
TableViewCell *FundDealDetailViewController::figureCell(int row) const {
    auto *cell = new PayMentTableCell;
    cell->titleLabel()->setStyleSheet(QStringLiteral("color: #999999;"));
    switch (row) {
    case 2:
        cell->titleLabel()->setText(QStringLiteral("确认金额"));
        cell->valueLabel()->setText(QStringLiteral("%1元").arg(
            Utils::toFormatPriceString(m_order.field(&FundDealDetailModel::confirm_amount))));
        break;
    case 3:
        cell->titleLabel()->setText(QStringLiteral("确认份额"));
        cell->valueLabel()->setText(
            QStringLiteral("%1份").arg(twoDecimals(m_order.field(&FundDealDetailModel::confirm_share))));
        break;
    case 4:
        cell->titleLabel()->setText(QStringLiteral("确认净值"));
        cell->valueLabel()->setText(OrderProgress::netOfDay(m_order.field(&FundDealDetailModel::fund_net),
                                                            m_order.field(&FundDealDetailModel::fund_net_date),
                                                            m_order.field(&FundDealDetailModel::confirm_date)));
        break;
    default:
        cell->titleLabel()->setText(QStringLiteral("手续费"));
        cell->valueLabel()->setText(Utils::toFormatPriceString(m_order.field(&FundDealDetailModel::poundage)) +
                                    QStringLiteral("元"));
        break;
    }
    return cell;
}
