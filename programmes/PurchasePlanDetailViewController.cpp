/*
 * Shows a new programme order and lets its unpaid part be paid at once. The values handed over in
 * passDic are kept in m_order and read through pass(); the funds come from the base class's order
 * reply. Each reply runs orderChanged(), which switches the footer button by wholeOrderCents(),
 * and a tap on that button computes the sum again before paying.
 */
#include "programmes/PurchasePlanDetailViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/Button.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "trading/TradeAmount.h"

#include <QLabel>

PurchasePlanDetailViewController::PurchasePlanDetailViewController() = default;
PurchasePlanDetailViewController::~PurchasePlanDetailViewController() = default;

QString PurchasePlanDetailViewController::pass(const char *key) const {
    // A key that was not handed over gives an empty string.
    return m_order.value(QLatin1String(key)).toString();
}

void PurchasePlanDetailViewController::viewDidLoad() {
    // Copied first, so that pass() has its values before orderTask() or orderRow() needs them.
    m_order = passDic();
    ProgrammeOrderScreen::viewDidLoad();
    setNavTitle(QStringLiteral("购买方案明细"));
    // Has to follow the base viewDidLoad(), which creates the table used as parent here.
    m_footer = new PurchasePlanDetailFooter1(tableView());
    m_footer->hide();
    m_footer->setDelegate(this);
    m_footer->confirBtn->setEnabled(false);
}

NetTask *PurchasePlanDetailViewController::orderTask() {
    return constructNetTask(ProgrammeApi::orderDetail(pass("programmeOrderId")));
}

TableViewCell *PurchasePlanDetailViewController::orderRow() {
    auto *cell = new PurchasePlanDetailTableViewCell0_0;
    cell->amountLB->setText(QStringLiteral("%1元").arg(pass("buyPrice")));
    return cell;
}

QString PurchasePlanDetailViewController::fundFigure(const PurchasePlanDetail_fundInfo &fund) const {
    return QString::number(fund.price.toDouble(), 'f', 2);
}

// With a plan of 1000.00 and funds of 600.00 and 400.00: nothing paid gives 100000, the first fund
// paid gives 40000, both paid give 0.
qint64 PurchasePlanDetailViewController::wholeOrderCents() const {
    if (!m_hasOrder)
        return 0;
    qint64 unpaid = 0;
    bool anyPaid = false;
    for (const PurchasePlanDetail_fundInfo &fund : fundInfoList()) {
        if (fund.isPaid())
            anyPaid = true;
        else
            unpaid += TradeAmount::centsOf(fund.price);
    }
    // Comes before the planned amount is considered, so an order without funds costs 0 and not its
    // buyPrice.
    if (unpaid == 0)
        return 0;
    return anyPaid ? unpaid : TradeAmount::centsOf(pass("buyPrice"));
}

void PurchasePlanDetailViewController::orderChanged() {
    m_hasOrder = true;
    // Worked out again on each reply, so the button goes off once the last fund is paid.
    m_footer->confirBtn->setEnabled(wholeOrderCents() > 0);
}

qreal PurchasePlanDetailViewController::heightForFooter(TableView *, int section) {
    return section == 1 ? 150 : 0.1;
}

QWidget *PurchasePlanDetailViewController::viewForFooter(TableView *, int section) {
    return section == 1 ? m_footer : nullptr;
}

void PurchasePlanDetailViewController::didClickInView(Button *btn, QWidget *view) {
    if (view == m_footer && btn == m_footer->confirBtn)
        payWholeOrder();
    else
        ProgrammeOrderScreen::didClickInView(btn, view);
}

void PurchasePlanDetailViewController::payWholeOrder() {
    // Never a second payment of what is paid: only the unpaid remainder, and nothing once all is paid.
    const qint64 cents = wholeOrderCents();
    if (cents <= 0)
        return;
    // Unlike the payment of a single fund this carries no "fundCode", and the order id is the one
    // handed to the page.
    openPayment(this, {{QStringLiteral("price"), TradeAmount::text(cents)},
                       {QStringLiteral("orderId"), pass("programmeOrderId")},
                       {QStringLiteral("programmeName"), pass("programmeName")},
                       {QStringLiteral("step"), pass("step")}});
}
