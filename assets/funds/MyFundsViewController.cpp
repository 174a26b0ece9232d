/*
 * Shows the account's fund holdings as a one-section table whose header carries the asset totals.
 * Loading, a retry, or a money or session change goes through requestFirstPage(), which resets the
 * page number and sends the request. The reply comes back to processTask(), which stores the
 * totals, fills the header and passes the rows to the inherited paging code. The table callbacks
 * then read dataArray() and the no-data flag, so those two must be settled before the table
 * reloads. Selecting a row hands that row's model to the detail screen.
 */
#include "assets/funds/MyFundsViewController.h"

#include "assets/ProfitTexts.h"
#include "assets/funds/MyFundHeadView.h"
#include "assets/funds/MyFundsTableCell.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/NoDataView.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"

#include <limits>

// The head view and both footers are made before the first reloadData(), because the table
// callbacks use them without a null check. That first reload shows the screen before a reply has
// come.
void MyFundsViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("基金"));
    setPageSize(10);
    m_headView = makeSectionView<MyFundHeadView>(this);
    m_noDataFooter = makeSectionView<NoDataView>(this);
    m_emptyFooter = makeSectionView<QWidget>(this);
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    rightBtn()->setText(QStringLiteral("记录"));
    // The width is measured from the text just set, plus 4 pixels of room, so the text has to be
    // set first. A longer caption widens the button by itself.
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    m_tableView->reloadData();
    setLoadRequests({AssetsApi::FundAssetsPath}, [this] { requestFirstPage(); });
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] { requestFirstPage(); });
    requestFirstPage();
}

// The page number goes through a local: the refresh call gets it, and the result is written back
// before request() reads currentPage(). Sending first would ask for whichever page was current
// before.
void MyFundsViewController::requestFirstPage() {
    int page = currentPage();
    refreshActionWithCurrentPage(page);
    setCurrentPage(page);
    request();
}

// Hiding the bar here is paired with showing it in viewWillDisappear(). Both do nothing when the
// tab bar controller is absent or of another class, since the cast then gives null.
void MyFundsViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void MyFundsViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void MyFundsViewController::request() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::fundAssets(currentPage(), pageSize())));
}

// Replies to other requests stop at the path check, after the base class has seen them. A result
// that is not an object becomes an empty one, which has no "list" and so ends in the no-data
// state.
void MyFundsViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AssetsApi::FundAssetsPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    m_userAsset = Utils::objectWithDictionary<UserAsset>(result.value(QStringLiteral("assets")));
    // The header is filled before the list is looked at, so the totals also follow a reply that
    // carries no list.
    fillHead();
    if (!result.contains(QStringLiteral("list"))) {
        setShowNoData(true);
        m_tableView->reloadData();
        return;
    }
    // The shared paging code works on QVariant, so the models are wrapped here and unwrapped again
    // in cellForRow() and funds().
    QVariantList funds;
    for (const MyFundModel &fund : ReplyModels::listOf<MyFundModel>(result.value(QStringLiteral("list"))))
        funds.append(QVariant::fromValue(fund));
    int page = currentPage();
    const bool done = configPagedInfo(funds, dataArray(), surplusArray(), pageSizeCacheArray(), page, task);
    // Written back before the test on done, so the page number is stored whichever way the paging
    // call ends. Rows are appended here only when that call has not dealt with them itself.
    setCurrentPage(page);
    if (done)
        return;
    appendPage(funds, task);
}

void MyFundsViewController::fillHead() {
    Button *total = m_headView->totalPriceButton();
    total->setTitleColor(Utils::getHexColor(QStringLiteral("ef443b")));
    total->setText(ProfitTexts::money(m_userAsset.countAmount));
    // The width follows the new text, so this comes after setText(); the height stays as the head
    // view laid it out.
    total->resize(total->sizeHint().width(), total->height());
    ProfitTexts::showHeaderProfit(m_headView->lastProfitLabel(), m_userAsset.lastProfit);
    ProfitTexts::showHeaderProfit(m_headView->countProfitLabel(), m_userAsset.countProfit);
    // Text that is empty or not a number reads as 0, so the waiting amount and its tip are hidden
    // together unless money is really on its way.
    const bool buying = m_userAsset.buying.toDouble() > 0;
    m_headView->waitAmount()->setVisible(buying);
    m_headView->waitTip()->setVisible(buying);
    if (buying)
        m_headView->waitAmount()->setText(Utils::toFormatPriceString(m_userAsset.buying));
}

QList<MyFundModel> MyFundsViewController::funds() {
    QList<MyFundModel> list;
    // The const view keeps the loop from detaching, and so copying, the shared Qt list. The
    // returned models are copies; changing them does not touch the table.
    for (const QVariant &item : std::as_const(dataArray()))
        list.append(item.value<MyFundModel>());
    return list;
}

int MyFundsViewController::numberOfRowsInSection(TableView *, int) {
    // The no-data flag wins over the stored rows: with it set the table has no rows even if
    // dataArray() still holds some.
    return showNoData() ? 0 : int(dataArray().size());
}

qreal MyFundsViewController::heightForRow(TableView *, const IndexPath &) {
    return 65;
}

qreal MyFundsViewController::heightForHeader(TableView *, int) {
    return m_headView->height();
}

QWidget *MyFundsViewController::viewForHeader(TableView *, int) {
    return m_headView;
}

qreal MyFundsViewController::heightForFooter(TableView *, int) {
    // Without data the footer takes the screen height less 140 for the no-data view. Otherwise it
    // gets the smallest normal positive float, which takes no visible space yet is not zero.
    return showNoData() ? Window::Height - 140 : std::numeric_limits<float>::min();
}

QWidget *MyFundsViewController::viewForFooter(TableView *, int) {
    return showNoData() ? static_cast<QWidget *>(m_noDataFooter) : m_emptyFooter;
}

TableViewCell *MyFundsViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The static cast relies on this identifier being used for MyFundsTableCell alone. A recycled
    // cell still has its last fund's texts, so both branches below set the title, the amount and
    // the lead.
    auto *cell = static_cast<MyFundsTableCell *>(tableView->dequeueReusableCell(QStringLiteral("MyFundsTableCell")));
    if (!cell)
        cell = new MyFundsTableCell;
    const MyFundModel fund = dataArray().value(indexPath.row).value<MyFundModel>();
    const QString shownName = fund.name.isEmpty() ? QStringLiteral("--") : OutsideText::isolated(fund.name);
    const QString name = QStringLiteral("%1(%2)").arg(shownName, OutsideText::isolated(fund.code));
    // The grey range starts where the shown name ends and runs to the end of the text. With the
    // placeholder "--" the bracket is at 2, so the name keeps its own colour and "(code)" turns
    // grey. The length is taken after isolated(), because that is the string really placed in
    // front.
    const int bracket = int(shownName.size());
    Utils::getMulitColorLabel(name, cell->nameLabel(), Utils::getHexColor(QStringLiteral("999999")),
                              TextRange{bracket, int(name.size()) - bracket});
    const QColor orange = Utils::getHexColor(QStringLiteral("fb9402"));
    // Any non-zero unconfirmed amount puts the row in its waiting form, ahead of the market value.
    // An empty string reads as 0 and falls to the other branch.
    if (fund.unconfirm.toDouble() != 0) {
        // The amount is built apart from its bracketed note so that its length gives the orange
        // range. "12.00元" has 6 characters, so the range is 0 to 6 and the note keeps the label's
        // colour.
        const QString money = QStringLiteral("%1元").arg(Utils::toFormatPriceString(fund.unconfirm));
        Utils::getMulitColorLabel(QStringLiteral("%1(%2)").arg(money, QStringLiteral("份额待确认")),
                                  cell->amountLabel(), orange, TextRange{0, int(money.size())});
        cell->JeLabel()->setText(QStringLiteral("购买金额:"));
        cell->setAmountLeadCont(82);
    } else {
        cell->JeLabel()->setText(QStringLiteral("当前市值:"));
        const QString money = QStringLiteral("%1元").arg(Utils::toFormatPriceString(fund.countAmount));
        // A fund sold in full keeps its row while yesterday's profit is still its own, which its category counts.
        const bool sold = !fund.share.isEmpty() && fund.share.toDouble() == 0;
        Utils::getMulitColorLabel(sold ? QStringLiteral("%1(%2)").arg(money, QStringLiteral("已卖出")) : money,
                                  cell->amountLabel(), orange, TextRange{0, int(money.size())});
        cell->setAmountLeadCont(70);
    }
    cell->hintLB()->setText(Utils::getNotNilString(fund.proStr, QStringLiteral("昨日收益")));
    cell->profitLabel()->setText(fund.lastProfit);
    cell->profitLabel()->toProfitLableWihtZeroColor(Utils::getHexColor(QStringLiteral("333333")));
    return cell;
}

void MyFundsViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    NavigationController *nav = navigationController();
    // The table may report a row that the list no longer has, so the index is checked before at()
    // reads it.
    if (!nav || indexPath.row >= dataArray().size())
        return;
    ViewController *detail = ScreenRegistry::shared()->create(QStringLiteral("MyFoundDetailViewController"));
    if (auto *screen = qobject_cast<FullScreenViewController *>(detail)) {
        // Builder and value are set before the push, so the detail screen has them by the time it
        // is shown.
        screen->setBuilder(QStringLiteral("real"));
        screen->setPassValue(dataArray().at(indexPath.row));
    }
    nav->pushViewController(detail, true);
}

void MyFundsViewController::rightAction() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("DealListViewController")), true);
}
