/*
 * Shows one filtered, paged list of orders, with the filter chosen by the builder string.
 * requestPage asks for the current page and has its rows mapped to DealItemModel; processTask then
 * hands them to the inherited paging code, which keeps the rows that the table callbacks read
 * through dataArray(). When showNoData() is true, the rows give way to a footer as high as the
 * page. Tapping a buy or a sale opens one of two detail pages, depending on whether the order
 * belongs to a programme.
 */
#include "assets/records/DealDetailViewController.h"

#include "assets/records/DealDetailStyleOneCell.h"
#include "assets/records/DealState.h"
#include "assets/records/RecordNavigation.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "trading/models/DealItemModel.h"

#include <limits>

// Any string other than the three tested here, an empty one included, means sales; that is how
// "clo" gets its list.
AssetsApi::DealList DealDetailViewController::dealList() const {
    if (builder() == QLatin1String("all"))
        return AssetsApi::DealList::All;
    if (builder() == QLatin1String("ing"))
        return AssetsApi::DealList::Confirming;
    if (builder() == QLatin1String("fin"))
        return AssetsApi::DealList::Buys;
    return AssetsApi::DealList::Sales;
}

void DealDetailViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = addPagedTable();
    setLoadRequests({AssetsApi::OrdersPath}, [this] { refresh(); });
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] { refresh(); });
    refresh();
}

void DealDetailViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    RecordNavigation::hideBottomBar(this);
}

void DealDetailViewController::requestPage() {
    NetTask *task = constructNetTask(AssetsApi::orders(dealList(), currentPage(), pageSize()));
    // Must be set before the task is sent. cellForRow and didSelectRow unpack each row as a
    // DealItemModel, so the type named here has to match theirs.
    task->rowMapping = RowMapping::of<DealItemModel>(ReplyModels::ResultPath);
    DataCenter::datacenter()->requestServer(task);
}

void DealDetailViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AssetsApi::OrdersPath)
        return;
    // An empty page goes through the same paging rules as a full one: the end of a list reached by load-more
    // keeps the rows shown, only an empty first page means there is nothing.
    if (configPagedInfo(task->rows, task))
        m_tableView->reloadData();
    else
        appendPage(task->rows, task);
}

int DealDetailViewController::numberOfRowsInSection(TableView *, int) {
    // Has to use the same test as the two footer methods: with no rows, the footer fills the page
    // with the no-data view.
    return showNoData() ? 0 : int(dataArray().size());
}

qreal DealDetailViewController::heightForRow(TableView *, const IndexPath &) {
    return 75;
}

qreal DealDetailViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *DealDetailViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

TableViewCell *DealDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new DealDetailStyleOneCell;
    // A row beyond the list gives an empty variant and so a default model, rather than an
    // out-of-range access.
    const DealItemModel deal = dataArray().value(indexPath.row).value<DealItemModel>();
    // The side decides both unit and picture. Sales are counted in shares (份) and everything else
    // in yuan (元); a side that is neither buy nor sale keeps the default icon set by the cell's
    // constructor.
    const ReplyCodes::OrderSide side = ReplyCodes::as<ReplyCodes::OrderSide>(deal.amountType);
    cell->timeLabel()->setText(deal.createDate);
    const QString amount = Utils::toFormatPriceString(deal.amount);
    cell->amountLabel()->setText(side == ReplyCodes::OrderSide::Sale ? QStringLiteral("%1份").arg(amount)
                                                                     : QStringLiteral("%1元").arg(amount));
    // The order's kind, in its picture and in words.
    if (side == ReplyCodes::OrderSide::Buy)
        cell->setStateIconName(QStringLiteral("交易记录-买入"), QStringLiteral("买入"));
    else if (side == ReplyCodes::OrderSide::Sale)
        cell->setStateIconName(QStringLiteral("交易记录-卖出"), QStringLiteral("卖出"));
    cell->programNameLabel()->setText(deal.fundName);
    DealState::apply(deal.isFinish, cell->stateLabel());
    return cell;
}

void DealDetailViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // at() below requires a valid index, so a tap on a row that is no longer in the list is
    // dropped.
    if (indexPath.row < 0 || indexPath.row >= dataArray().size())
        return;
    const DealItemModel deal = dataArray().at(indexPath.row).value<DealItemModel>();
    const ReplyCodes::OrderSide side = ReplyCodes::as<ReplyCodes::OrderSide>(deal.amountType);
    NavigationController *nav = navigationController();
    // Orders of another kind have no page to open, so a tap on them does nothing.
    if ((side != ReplyCodes::OrderSide::Buy && side != ReplyCodes::OrderSide::Sale) || !nav)
        return;
    // Text that is empty, "0" or not a number converts to 0 and opens the purchase page; " 12 " is
    // trimmed to 12 and opens the programme page.
    const bool programme = deal.programmeId.trimmed().toInt() != 0;
    ViewController *page = ScreenRegistry::shared()->create(programme ? QStringLiteral("DealRecordViewController")
                                                                      : QStringLiteral("PurchaseRecordViewController"));
    // Builder and order are set before the push, because the programme page reads its passed value
    // in viewDidLoad and picks its request by the builder, where "buy" is the one value told
    // apart.
    if (auto *full = qobject_cast<FullScreenViewController *>(page)) {
        if (programme)
            full->setBuilder(side == ReplyCodes::OrderSide::Buy ? QStringLiteral("buy") : QStringLiteral("sale"));
        full->setPassValue(QVariant::fromValue(deal));
    }
    nav->pushViewController(page, true);
}
