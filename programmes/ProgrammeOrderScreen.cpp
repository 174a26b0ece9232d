/*
 * Runs the shared part of a programme order page: it sends the user request once on load and the
 * order request on each appearance, and processTask() tells the replies apart by their ident. An
 * order reply replaces m_info1 and m_fundInfoList, then calls orderChanged(), then reloads the
 * table. Subclasses supply the request, the first row and the figure of a fund row.
 */
#include "programmes/ProgrammeOrderScreen.h"

#include "account/centre/UserInfoReply.h"
#include "core/api/AccountApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/ProgressHUD.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "trading/TradeFlow.h"

ProgrammeOrderScreen::ProgrammeOrderScreen() = default;
ProgrammeOrderScreen::~ProgrammeOrderScreen() = default;

void ProgrammeOrderScreen::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    m_fundsHeader = new PurchasePlanDetailHeader1(m_tableView);
    // Hidden until the table asks for it in viewForHeader(); as a child of the table it would
    // otherwise appear together with it.
    m_fundsHeader->hide();
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo()));
}

void ProgrammeOrderScreen::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // Asking here and not in viewDidLoad() means that coming back from the payment screen fetches
    // the funds' paid state again.
    requestOrder();
}

void ProgrammeOrderScreen::requestOrder() {
    NetTask *task = orderTask();
    // The order fills the page: until it has come, its failure says so.
    if (m_orderPath.isEmpty())
        setLoadRequests({task->ident}, [this] { requestOrder(); });
    // Set after the test above, because an empty path marks the first request. processTask() later
    // compares replies with it.
    m_orderPath = task->ident;
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

void ProgrammeOrderScreen::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == AccountApi::UserInfoPath) {
        UserInfoReply::copyPaymentDetails(result.toObject(), User::shareInstance());
        return;
    }
    if (task->ident != m_orderPath)
        return;
    m_info1 = Utils::objectWithDictionary<PurchasePlanDetail_Info1>(QVariant(result));
    m_fundInfoList =
        ReplyModels::listOf<PurchasePlanDetail_fundInfo>(result.toObject().value(QStringLiteral("fundList")));
    // Called once both members hold the new order, since an override may compute from
    // fundInfoList(), and before the reload, so the table is redrawn with the override's changes
    // in place.
    orderChanged();
    m_tableView->reloadData();
}

int ProgrammeOrderScreen::numberOfSections(TableView *) {
    return 2;
}

int ProgrammeOrderScreen::numberOfRowsInSection(TableView *, int section) {
    // No rows until an order with funds has arrived.
    return section == 0 ? 1 : int(m_fundInfoList.size());
}

qreal ProgrammeOrderScreen::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal ProgrammeOrderScreen::heightForHeader(TableView *, int section) {
    // The 64 matches PurchasePlanDetailHeader1, whose band starts at 36 and is 28 high.
    return section == 0 ? 10 : 64;
}

QWidget *ProgrammeOrderScreen::viewForHeader(TableView *, int section) {
    return section == 0 ? nullptr : m_fundsHeader;
}

TableViewCell *ProgrammeOrderScreen::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return orderRow();
    auto *cell =
        static_cast<PurchasePlanDetailCell1_x *>(tableView->dequeueReusableCell(PurchasePlanDetailCell1_x::Identifier));
    if (!cell)
        cell = new PurchasePlanDetailCell1_x;
    const PurchasePlanDetail_fundInfo &fund = m_fundInfoList.at(indexPath.row);
    // A name of 12 characters stays whole; one of 13 or more is cut to its first 12, with no
    // ellipsis.
    cell->fundNameLB->setText(fund.fundName.size() >= 13 ? fund.fundName.left(12) : fund.fundName);
    // A paid fund shows no pay button and takes no tap on it.
    cell->payBtn->setVisible(!fund.isPaid());
    cell->hintLB->setText(fundFigure(fund));
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    return cell;
}

void ProgrammeOrderScreen::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    // The list is replaced by each order reply, so the path of a tap is checked against the
    // current one before at(), which needs a valid index.
    if (indexPath.section != 1 || indexPath.row < 0 || indexPath.row >= m_fundInfoList.size())
        return;
    const PurchasePlanDetail_fundInfo &fund = m_fundInfoList.at(indexPath.row);
    if (fund.isPaid())
        return;
    // Pays this fund alone, with its own price and code; the order id is the one from the server's
    // reply.
    openPayment(this, {{QStringLiteral("price"), fund.price},
                       {QStringLiteral("fundCode"), fund.fundCode},
                       {QStringLiteral("orderId"), m_info1.programmeOrderId}});
}

// Static, taking the screen to push from, so it needs no order loaded; passDic goes on unchanged.
void ProgrammeOrderScreen::openPayment(FullScreenViewController *screen, const QVariantMap &passDic) {
    pushScreen(screen->navigationController(), QStringLiteral("PayMentViewController"),
               {.builder = QStringLiteral("buy"), .passDic = passDic});
}
