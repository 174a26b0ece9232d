/*
 * Loads a fund's managers in one request and shows them as a plain table. The fund comes from the
 * values passed to the screen; its code goes into the request, the reply replaces the list, and
 * the table is reloaded from it. A tap builds a web address from the fund and the manager and
 * pushes a web screen.
 */
#include "funds/detail/ManagerInfoViewController.h"
#include "core/api/FundApi.h"
#include "core/widgets/CellKit.h"

#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "funds/detail/ManagerInfoTableViewCell.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/NavigationController.h"

ManagerInfoViewController::ManagerInfoViewController()
    : PagedTableViewController() {}

// Read from passDic on each call, so whoever opens the screen must set "FundInfo" before it loads.
// A missing entry gives a default-built value, not an error.
DepositionPlan_FundInfo ManagerInfoViewController::fundInfo() {
    return passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>();
}

void ManagerInfoViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = CellKit::table(this);
    setNavTitle(fundInfo().fundName);
    // The base screen is told of the path and the sender before the first request goes out.
    setLoadRequests({FundApi::ManagersPath}, [this] { sendReqestData(); });
    sendReqestData();
}

void ManagerInfoViewController::sendReqestData() {
    DataCenter::datacenter()->requestServer(constructNetTask(FundApi::managers(fundInfo().fundCode)));
}

void ManagerInfoViewController::processTask(NetTask *task) {
    // Replies are told apart by path: others go to the base class, while the managers reply is
    // handled here alone and does not reach it.
    if (task->ident != FundApi::ManagersPath) {
        PagedTableViewController::processTask(task);
        return;
    }
    // Replaces the whole list, so asking again does not duplicate managers.
    m_managers = ReplyModels::listOf<ManagerInfo>(ReplyModels::result(task->datas));
    m_tableView->reloadData();
}

int ManagerInfoViewController::numberOfSections(TableView *) {
    return 1;
}

int ManagerInfoViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_managers.size());
}

qreal ManagerInfoViewController::heightForRow(TableView *, const IndexPath &) {
    return 70;
}

qreal ManagerInfoViewController::heightForHeader(TableView *, int) {
    return 0.1;
}

TableViewCell *ManagerInfoViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const ManagerInfo &manager = m_managers.at(indexPath.row);
    // Made new on each call and not dequeued, so no text or photo of another manager can be left
    // in it.
    auto *cell = new ManagerInfoTableViewCell;
    cell->managerNameLB->setText(manager.PERSONNAME);
    const QString pattern = QStringLiteral("yyyy-MM-dd");
    cell->timeLB->setText(
        QStringLiteral("%1 - %2").arg(Utils::formatTimeInterval(manager.POSTSDATE.toDouble(), pattern, true),
                                      Utils::formatTimeInterval(manager.POSTEDATE.toDouble(), pattern, true)));
    cell->rewardLB->setText(manager.YIELDSINCES);
    cell->setStrImageURL(manager.PICTURE);
    return cell;
}

// One arg call fills all four places in a single pass. With chained calls, an encoded character in
// the fund code, such as %20, would be taken for a place marker.
QString ManagerInfoViewController::managerPageAddress(const ManagerInfo &manager) {
    // The site expects the two parameters joined by a double ampersand.
    return QStringLiteral("%1/%2?fCode=%3&&personCode=%4")
        .arg(Config::shareInstance()->webBasePath(), QStringLiteral("fundinfo/manager"),
             Utils::URLEncodedString(fundInfo().fundCode), Utils::URLEncodedString(manager.PERSONCODE));
}

void ManagerInfoViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // at() needs a valid index, so a tap on a row past the end of the list is ignored.
    if (indexPath.row >= m_managers.size())
        return;
    auto *web = new WebViewController;
    web->setTitle(fundInfo().fundName);
    web->setReqUrlStr(managerPageAddress(m_managers.at(indexPath.row)));
    navigationController()->pushViewController(web, true);
}
