/*
 * Fetches and keeps the detail of one order on behalf of a screen. start() takes the order and
 * sends the first request, the screen passes replies to read(), and openCancel() hands the stored
 * values on. Until a detail arrives, its fields read as empty strings.
 */
#include "assets/records/SingleOrderLoad.h"

#include "assets/records/RecordNavigation.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FullScreenViewController.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"

void SingleOrderLoad::start() {
    // A hand-over of another type gives a default-constructed item, not an error.
    m_item = m_screen->passValue().value<DealItemModel>();
    m_screen->rightBtn()->setText(QStringLiteral("撤销"));
    m_screen->setLoadRequests({AssetsApi::TransactionDetailPath}, [this] { request(); });
    request();
}

void SingleOrderLoad::request() {
    if (m_screen->HUD())
        m_screen->HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        m_screen->constructNetTask(AssetsApi::transactionDetail(m_item.detailId, m_item.ttyId)));
}

bool SingleOrderLoad::read(NetTask *task) {
    // The screen passes in replies to other requests too; the path picks out this one.
    if (task->ident != AssetsApi::TransactionDetailPath)
        return false;
    const QJsonValue result = ReplyModels::result(task->datas);
    if (!result.isObject())
        return false;
    m_detail = Utils::objectWithDictionary<FundDealDetailModel>(result);
    // A cancel made since the opener listed the order, on this screen or elsewhere, shows as the cancelled order.
    if (ReplyCodes::as<ReplyCodes::OrderStatus>(m_detail->status) == ReplyCodes::OrderStatus::Cancelled)
        m_item.isFinish = QStringLiteral("-1");
    // Must follow both updates above, since progress() is built from the item and the detail: a
    // cancel just found has to count here.
    m_screen->rightBtn()->setVisible(progress().allowsCancel());
    return true;
}

void SingleOrderLoad::openCancel() const {
    // The screen is passed twice: as the one to cover, and as the delegate told of the cancel.
    RecordNavigation::openCancel(m_screen,
                                 {{QStringLiteral("share"), field(&FundDealDetailModel::amount)},
                                  {QStringLiteral("amount_type"), field(&FundDealDetailModel::amount_type)},
                                  {QStringLiteral("tyyid"), m_item.ttyId},
                                  {QStringLiteral("payType"), field(&FundDealDetailModel::payType)}},
                                 m_screen);
}
