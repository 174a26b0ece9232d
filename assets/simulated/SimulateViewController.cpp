/*
 * Loads the simulated account in one request and shows it as two sections: the summary row, then
 * the holdings. Opening the screen, pulling down and change notices all lead to request();
 * processTask stores the reply in m_simulateAccount and reloads the table, whose callbacks read
 * from that copy. holdingCount() decides between the titled list and the empty state, so header,
 * footer and rows agree. Taps and the right button open further screens with the data they need.
 */
#include "assets/simulated/SimulateViewController.h"

#include "assets/simulated/EmptyResultView.h"
#include "assets/simulated/SimulateHeadCell.h"
#include "assets/simulated/SimulateTableViewCell1_x.h"
#include "core/api/SimulationApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/User.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/MoreFundHeadView.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"

#include <QFontMetrics>
#include <limits>

using namespace CellKit;

namespace {

constexpr int HoldingHeaderHeight = 40;

} // namespace

void SimulateViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("模拟交易"));
    rightBtn()->setText(QStringLiteral("记录"));
    rightBtn()->setFixedWidth(QFontMetrics(rightBtn()->font()).horizontalAdvance(rightBtn()->text()) + 4);
    rightBtn()->show();
    TableView *table = CellKit::table(this);
    table->addHeaderWithCallback([this] { request(); });
    setMyTableView(table);
    m_tableView = table;
    table->show();
    // Called by hand with a null event, so a resizeEvent reached from here must not read its
    // argument.
    resizeEvent(nullptr);
    // A simulated trade ends back here: the figures are those after it.
    reloadOnChange(ChangeNotice::Simulated | ChangeNotice::Session, [this] { request(); });
    setLoadRequests({SimulationApi::IndexPath}, [this] { request(); });
    request();
}

void SimulateViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

// The stored account is not cleared, so the earlier figures stay in place until a reply replaces
// them.
void SimulateViewController::request() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(SimulationApi::index()));
}

void SimulateViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Replies to other requests go to the base class only and leave the account alone.
    if (task->ident != SimulationApi::IndexPath)
        return;
    m_simulateAccount = SimulateAccount::fromResult(QVariant(ReplyModels::result(task->datas)));
    m_hasAccount = true;
    myTableView()->reloadData();
}

int SimulateViewController::numberOfSections(TableView *) {
    return 2;
}

// The summary row exists even before the first reply and is then filled from an empty account.
int SimulateViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : int(holdingCount());
}

TableViewCell *SimulateViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        // The cast relies on this identifier being used for SimulateHeadCell alone. With no cell
        // to reuse, a new one is built without a parent and returned to the table.
        auto *head = static_cast<SimulateHeadCell *>(tableView->dequeueReusableCell(SimulateHeadCell::Identifier));
        if (!head)
            head = new SimulateHeadCell;
        head->setAccount(m_simulateAccount);
        return head;
    }
    auto *row =
        static_cast<SimulateTableViewCell1_x *>(tableView->dequeueReusableCell(SimulateTableViewCell1_x::Identifier));
    if (!row)
        row = new SimulateTableViewCell1_x;
    row->setHolding(m_simulateAccount.holding(indexPath.row));
    return row;
}

qreal SimulateViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? SimulateHeadCell::RowHeight : SimulateTableViewCell1_x::RowHeight;
}

qreal SimulateViewController::heightForHeader(TableView *, int section) {
    return section == 1 ? HoldingHeaderHeight : std::numeric_limits<float>::min();
}

QWidget *SimulateViewController::viewForHeader(TableView *, int section) {
    if (section != 1)
        return nullptr;
    // Without holdings the section keeps its 40-pixel header, but a blank widget stands in for the
    // title.
    if (holdingCount() == 0) {
        if (!m_emptyHeader)
            m_emptyHeader = new QWidget;
        return m_emptyHeader;
    }
    // Section views are kept by the screen, so each is built once.
    if (!m_holdingHeader) {
        m_holdingHeader = makeSectionView<MoreFundHeadView>(this);
        m_holdingHeader->titleLB()->setText(QStringLiteral("当前持仓"));
        m_holdingHeader->titleLB()->setStyleSheet(QStringLiteral("color: #999999;"));
    }
    return m_holdingHeader;
}

// The count is also 0 before the first reply, so the empty view has its space while the account
// loads. viewForFooter tests the opposite condition to return early; change both together.
qreal SimulateViewController::heightForFooter(TableView *, int section) {
    return section == 1 && holdingCount() == 0 ? EmptyResultView::Height : std::numeric_limits<float>::min();
}

QWidget *SimulateViewController::viewForFooter(TableView *, int section) {
    if (section != 1 || holdingCount() > 0)
        return nullptr;
    if (!m_emptyFooter)
        m_emptyFooter = EmptyResultView::create(QStringLiteral("还没有买入的基金"));
    return m_emptyFooter;
}

void SimulateViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    NavigationController *nav = navigationController();
    // The summary row does not react to taps, and a row beyond the current holdings is ignored.
    if (!nav || indexPath.section != 1 || indexPath.row >= holdingCount())
        return;
    FullScreenViewController *detail = createScreen(QStringLiteral("MySimulateFoundDetailViewController"));
    if (!detail)
        return;
    // The holding is handed over before the push, so the detail screen has name, code and amounts
    // when it comes up.
    detail->setPassValue(QVariant::fromValue(MyRichFundModel::fromHolding(m_simulateAccount.holding(indexPath.row))));
    nav->pushViewController(detail, true);
}

void SimulateViewController::rightAction() {
    NavigationController *nav = navigationController();
    FullScreenViewController *records = createScreen(QStringLiteral("SimulateDealRecordViewController"));
    if (!nav || !records)
        return;
    // SimulateDealRecordViewController reads this same key when it asks for a page.
    records->setPassDic({{QStringLiteral("userId"), User::shareInstance()->userId}});
    nav->pushViewController(records, true);
}

// "step" is an index into the navigation stack, counted from the bottom: with four screens, "1"
// goes back to the second. A missing or non-numeric step, a negative one, or 4 and above falls
// back to the base class. Without a navigation controller the stack is empty, so that check also
// guards the nav call below.
void SimulateViewController::leftAction() {
    NavigationController *nav = navigationController();
    bool ok = false;
    const int step = passDic().value(QStringLiteral("step")).toString().toInt(&ok);
    const QList<ViewController *> stack = nav ? nav->viewControllers() : QList<ViewController *>();
    if (!ok || step < 0 || step >= stack.size()) {
        PagedTableViewController::leftAction();
        return;
    }
    nav->popToViewController(stack.at(step), true);
}
