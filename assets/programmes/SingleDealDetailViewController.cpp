/*
 * Shows the profit of one order as a header above a table with a row for each day. The order comes
 * in as the pass value, and its orderId is sent with the request made at each appearance. The
 * reply fills the header directly and replaces m_details, from which the table draws its rows.
 * Each change of that list is followed by reloadData, which keeps the row count and the list in
 * step.
 */
#include "assets/programmes/SingleDealDetailViewController.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/ProfitTexts.h"
#include "assets/programmes/SingleDetailHeadView.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/ProgressHUD.h"
#include "platform/TabBarController.h"
#include "programmes/models/ProgrammeOrderTitle.h"

#include <QJsonObject>

using namespace CellKit;

void SingleDealDetailViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // The header must exist before the table loads, because heightForHeader reads its height
    // without a null check.
    m_headView = makeSectionView<SingleDetailHeadView>(this);
    setNavTitle(QStringLiteral("收益明细"));
    // A pass value that can't be converted to a CaseModel gives a default-constructed one, and the
    // request then goes out with that model's orderId.
    m_caseModel = passValue().value<CaseModel>();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->reloadData();
}

void SingleDealDetailViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(true);
    // The details are read anew each time: until they have come, their failure says so.
    m_details.clear();
    // Only the rows are emptied here; the header keeps its last name and profit until a reply
    // overwrites them.
    m_tableView->reloadData();
    setLoadRequests({AssetsApi::AssetsDetailPath}, [this] { requestDetails(); });
    requestDetails();
}

void SingleDealDetailViewController::requestDetails() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::assetsDetail(m_caseModel.orderId)));
}

// Undoes the hiding done in viewWillAppear, so that the next screen has its bottom bar again.
void SingleDealDetailViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(false);
}

void SingleDealDetailViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // The base class sees every reply first; past this check only the details reply may touch the
    // header and the rows.
    if (task->ident != AssetsApi::AssetsDetailPath)
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    m_singleDetial = Utils::objectWithDictionary<SingleProfitDetialModel>(result);
    m_headView->nameLabel()->setText(ProgrammeOrderTitle::of(m_singleDetial.programmeName, m_singleDetial.orderSn));
    ProfitTexts::showProfit(m_headView->countProfitLabel(), m_singleDetial.orderProfit);
    // A cached copy and the fresh reply each replace the days.
    m_details = ReplyModels::listOf<FundModel>(result.toObject().value(QStringLiteral("detail")));
    m_tableView->reloadData();
}

int SingleDealDetailViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_details.size());
}

qreal SingleDealDetailViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal SingleDealDetailViewController::heightForHeader(TableView *, int) {
    return m_headView->height();
}

QWidget *SingleDealDetailViewController::viewForHeader(TableView *, int) {
    return m_headView;
}

// Needs a row below m_details.size(), since at() doesn't allow an index outside the list.
TableViewCell *SingleDealDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new MyRichCaseStyleThreeCell;
    const FundModel &day = m_details.at(indexPath.row);
    // Keeps the date part: "2018-05-04 10:20:30" becomes "2018-05-04", and a shorter text stays
    // whole.
    cell->titleLable()->setText(day.profit_time.left(10));
    ProfitTexts::showProfit(cell->valueLabel(), day.price);
    hline(cell, 44, 15, ScreenWidth - 15);
    return cell;
}
