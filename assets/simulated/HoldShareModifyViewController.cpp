/*
 * Shows another user's position changes page by page and lets the visitor copy one as a real
 * trade. The user id comes from the dictionary handed to the screen; requestPage sends it with the
 * page wanted, and processTask turns the reply into rows held by the base class. A click on a
 * row's button travels through didClickInView to the money gate, and only when that lets the
 * visitor pass does follow open the trade screen.
 */
#include "assets/simulated/HoldShareModifyViewController.h"

#include "assets/simulated/HoldShareModifyTableViewCell.h"
#include "assets/simulated/SimulateModels.h"
#include "core/api/SimulationApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/TradeScreenOpener.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "platform/NavigationController.h"

#include <QJsonObject>
#include <QPointer>

void HoldShareModifyViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("调仓记录"));
    addPagedTable()->setSeparatorsVisible(false);
    // The list's request path is registered before refresh starts the first load.
    setListRequests({SimulationApi::RecordListHerPath});
    refresh();
}

void HoldShareModifyViewController::requestPage() {
    DataCenter::datacenter()->requestServer(constructNetTask(SimulationApi::recordListHer(
        passDic().value(QStringLiteral("tuserId")).toString(), currentPage(), pageSize())));
}

void HoldShareModifyViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // The base class has already seen the task; replies to other requests stop here.
    if (task->ident != SimulationApi::RecordListHerPath)
        return;
    const QJsonValue list = ReplyModels::result(task->datas).toObject().value(QLatin1StringView("data_list"));
    // Only an absent list stops here and leaves the rows as they are. An empty array still goes on
    // to the paging code.
    if (list.isUndefined())
        return;
    QVariantList items;
    for (const HoldShareModifyInfo &item : ReplyModels::listOf<HoldShareModifyInfo>(list))
        items.append(QVariant::fromValue(item));
    // The items are appended only if configPagedInfo answers false, so a page it has dealt with
    // does not appear twice.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

int HoldShareModifyViewController::numberOfRowsInSection(TableView *, int) {
    return int(dataArray().size());
}

TableViewCell *HoldShareModifyViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The static cast relies on Identifier being used for this cell class alone.
    auto *cell = static_cast<HoldShareModifyTableViewCell *>(
        tableView->dequeueReusableCell(HoldShareModifyTableViewCell::Identifier));
    if (!cell)
        cell = new HoldShareModifyTableViewCell;
    // The index path and delegate are set again on each use, because a reused cell would otherwise
    // report the click of its former row.
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    cell->setChange(dataArray().value(indexPath.row).value<HoldShareModifyInfo>());
    return cell;
}

qreal HoldShareModifyViewController::heightForRow(TableView *, const IndexPath &) {
    return HoldShareModifyTableViewCell::RowHeight;
}

void HoldShareModifyViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (indexPath.row < 0 || indexPath.row >= dataArray().size())
        return;
    // A copy is taken, since the rows may be reloaded while the gate is open; the trade stays the
    // one that was clicked.
    const HoldShareModifyInfo change = dataArray().at(indexPath.row).value<HoldShareModifyInfo>();
    // The gate may call back after this screen is gone. The QPointer is null by then and the trade
    // is dropped.
    QPointer<HoldShareModifyViewController> self(this);
    MoneyGate::pass(this,
                    [self, change] {
                        if (self)
                            self->follow(change);
                    },
                    {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Present});
}

void HoldShareModifyViewController::follow(const HoldShareModifyInfo &change) {
    // Only a buy or a sale can be followed.
    const ReplyCodes::OrderSide side = ReplyCodes::as<ReplyCodes::OrderSide>(change.amount_type);
    NavigationController *nav = navigationController();
    if (!nav || (side != ReplyCodes::OrderSide::Buy && side != ReplyCodes::OrderSide::Sale))
        return;
    // From here on the side is one of two, so everything that is not a buy is a sale.
    const bool buy = side == ReplyCodes::OrderSide::Buy;
    TradeScreenOpener::open(nav, buy ? TradeScreenOpener::Buy : TradeScreenOpener::Sale,
                            {.code = change.fund_code,
                             .name = change.fund_name,
                             .fundMoneyType = change.fund_money_type,
                             .step = int(nav->viewControllers().indexOf(this)),
                             .amount = change.amount});
    // The event carries the id of the signed-in user, not of the portfolio's owner.
    OrvexStatistician::event(buy ? QStringLiteral("fellowInvestInAlterShareHoldBuy")
                                 : QStringLiteral("fellowInvestInAlterShareHoldSale"),
                             {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

void HoldShareModifyViewController::leftAction() {
    // The callback, if one is set, runs before the base class handles leaving.
    if (dismissProcess())
        dismissProcess()(0);
    PagedTableViewController::leftAction();
}
