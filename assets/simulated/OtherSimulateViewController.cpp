/*
 * Shows another user's simulated account in one table, with a strip that switches between holdings
 * and trade records. m_changeState says which list is meant, and refreshing, paging, counting and
 * drawing all branch on it. Holdings arrive in one reply together with the head figures, while
 * records come in pages; each list has its own loaded flag, so switching asks the server only for
 * a list that has not come yet. Every item is a section of its own, after one section for the head
 * and one for the strip, so an item's index is its section less 2.
 */
#include "assets/simulated/OtherSimulateViewController.h"

#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/simulated/EmptyResultView.h"
#include "assets/simulated/SimulateRecordCellTableViewCell.h"
#include "assets/simulated/SimulateTableViewCell0.h"
#include "assets/simulated/SimulateTableViewCell1_x.h"
#include "core/api/SimulationApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "home/funds/PageItems.h"
#include "platform/WhiteSurface.h"

#include <QMetaProperty>

#include <limits>

using namespace CellKit;

namespace {

constexpr int HoldingHeight = 75;
constexpr int StripHeight = 35;
constexpr int HeadGap = 20;

// The value already counts in percent and is not multiplied: "1.234" gives "1.23%".
QString percent(const QString &value) {
    return QString::asprintf("%.2f%%", value.toDouble());
}

} // namespace

QString OtherSimulateViewController::userId() const {
    // The reference is the community's user record; only its `user_id` is read here.
    const QVariant reference = passValue();
    // The property is looked up by name through the meta-object, so the record's type need not be
    // known here. A type without a meta-object or without user_id gives an empty id.
    const QMetaObject *meta = reference.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty("user_id") : -1;
    // Reads from the value stored in the variant, so the opener must pass the gadget itself and
    // not a pointer to it.
    return index < 0 ? QString() : meta->property(index).readOnGadget(reference.constData()).toString();
}

void OtherSimulateViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("TA的模拟交易"));
    m_segment = new Ribbonel({QStringLiteral("TA的持仓"), QStringLiteral("TA的交易记录")});
    m_segment->resize(ScreenWidth, StripHeight);
    m_segment->setFont(Fonts::system(14));
    m_segment->setTextColor(QColor(0x666666));
    m_segment->setSelectedTextColor(QColor(0x53a3ed));
    m_segment->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_segment->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_segment->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_segment->setShowVerticalDivider(true);
    WhiteSurface::apply(m_segment);
    hline(m_segment, 0);
    connect(m_segment, &Ribbonel::valueChanged, this, &OtherSimulateViewController::segmentChanged);
    TableView *table = CellKit::table(this);
    // Pulling at either end goes through refresh and loadMore, which pick the request for the
    // segment shown.
    table->addHeaderWithCallback([this] { refresh(); });
    table->addFooterWithCallback([this] { loadMore(); });
    // The base class gets the table as well, since the code below reaches it through myTableView.
    setMyTableView(table);
    m_tableView = table;
    table->show();
    resizeEvent(nullptr);
    // The expected path is registered before the request for it is sent.
    expectSegment();
    refresh();
}

// The segment shown fills the screen; until its list has come, its failure says so.
void OtherSimulateViewController::expectSegment() {
    // Only the path of the visible segment is expected, so this has to be called again when the
    // segment changes to a list not yet loaded.
    setLoadRequests({m_changeState ? SimulationApi::RecordListPath : SimulationApi::IndexPath}, [this] { refresh(); });
}

void OtherSimulateViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void OtherSimulateViewController::refresh() {
    if (!m_changeState) {
        requestAccount();
        return;
    }
    // Runs before the request, which reads m_recordsPage afterwards.
    refreshActionWithCurrentPage(m_recordsPage);
    requestRecords();
}

void OtherSimulateViewController::loadMore() {
    // The holdings come in one reply: there is no next page to ask for.
    if (!m_changeState) {
        // The footer has started its loading state by itself and must be told to stop, even though
        // nothing was asked for.
        myTableView()->footerEndRefreshing();
        return;
    }
    // The request goes out only if the paging code agrees; otherwise no reply will come to end the
    // footer, so it is ended here.
    if (loadMoreActionWithCurrentPage(m_recordsPage, m_recordsSurplus, m_recordsAtEnd))
        requestRecords();
    else
        myTableView()->footerEndRefreshing();
}

void OtherSimulateViewController::segmentChanged(int index) {
    // Set first, because everything called below reads it. Index 1 is the records.
    m_changeState = index == 1;
    // A list whose request failed still has its flag unset, so choosing its segment again makes a
    // new attempt.
    if (m_changeState ? !m_recordsLoaded : !m_hasAccount) {
        expectSegment();
        refresh();
    }
    // Needed in both cases: the number of sections and the kind of rows differ between the
    // segments, even while the new list is still on its way.
    myTableView()->reloadData();
}

void OtherSimulateViewController::requestAccount() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(SimulationApi::index(userId())));
}

void OtherSimulateViewController::requestRecords() {
    // PageSize must be the same here and in processTask, which judges by it whether a page was
    // full.
    DataCenter::datacenter()->requestServer(
        constructNetTask(SimulationApi::otherRecordList(userId(), m_recordsPage, PageSize)));
}

void OtherSimulateViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == SimulationApi::IndexPath) {
        m_simulateAccount = SimulateAccount::fromResult(QVariant(result));
        // Set before the reload, because shownCount gives 0 for the holdings until then.
        m_hasAccount = true;
        myTableView()->reloadData();
        return;
    }
    if (task->ident != SimulationApi::RecordListPath)
        return;
    // Set before the list is checked, so a reply without a list also counts as loaded. With no
    // records held, the empty picture then appears instead of a blank space.
    m_recordsLoaded = true;
    const QJsonValue list = result.toObject().value(QStringLiteral("data_list"));
    if (!list.isArray()) {
        myTableView()->reloadData();
        return;
    }
    const QVariantList items = pageItems<SimulateDealItem>(list);
    // True means that the paging code has dealt with the items, so they must not be appended again
    // below.
    if (configPagedInfo(items, m_recordsAry, m_recordsSurplus, m_recordsCache, m_recordsPage, task, &m_recordsAtEnd)) {
        myTableView()->reloadData();
        return;
    }
    m_recordsAry.append(items);
    // A page that is not full is also kept in m_recordsSurplus, which loadMore hands to the paging
    // code with the page number.
    if (items.size() < PageSize)
        m_recordsSurplus.append(items);
    // Items that came from the cache are noted separately as well, for configPagedInfo to use with
    // a later reply.
    if (task->isDataFromCache)
        m_recordsCache.append(items);
    myTableView()->reloadData();
}

qsizetype OtherSimulateViewController::shownCount() const {
    // Counts the visible segment only, and so drives the sections, the empty picture and the tap
    // check together.
    if (m_changeState)
        return m_recordsAry.size();
    return m_hasAccount ? m_simulateAccount.fund_list.size() : 0;
}

bool OtherSimulateViewController::showsEmpty() const {
    // No items is not enough: before the first reply the list is merely unknown, and the picture
    // would claim that it is empty.
    return (m_changeState ? m_recordsLoaded : m_hasAccount) && shownCount() == 0;
}

int OtherSimulateViewController::numberOfSections(TableView *) {
    // Three holdings make five sections: 0 for the head, 1 for the strip and 2 to 4 for the items.
    return int(2 + shownCount());
}

int OtherSimulateViewController::numberOfRowsInSection(TableView *, int section) {
    // Section 1 has no row, as the strip is its header and the empty picture its footer.
    return section == 1 ? 0 : 1;
}

qreal OtherSimulateViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return SimulateTableViewCell0::RowHeight;
    return m_changeState ? SimulateRecordCellTableViewCell::RowHeight : HoldingHeight;
}

qreal OtherSimulateViewController::heightForHeader(TableView *, int section) {
    return section == 1 ? StripHeight : std::numeric_limits<float>::min();
}

QWidget *OtherSimulateViewController::viewForHeader(TableView *, int section) {
    return section == 1 ? m_segment : nullptr;
}

qreal OtherSimulateViewController::heightForFooter(TableView *, int section) {
    // The gap under the head is the footer of section 0. Section 1 gets the picture's height only
    // while viewForFooter returns it, so both must use the same test.
    if (section == 0)
        return HeadGap;
    return section == 1 && showsEmpty() ? EmptyResultView::Height : std::numeric_limits<float>::min();
}

QWidget *OtherSimulateViewController::viewForFooter(TableView *, int section) {
    if (section != 1 || !showsEmpty())
        return nullptr;
    // Created on first need and then kept, so reloads do not build another one.
    if (!m_emptyFooter)
        m_emptyFooter = EmptyResultView::create(QStringLiteral("暂无数据"));
    return m_emptyFooter;
}

TableViewCell *OtherSimulateViewController::headRow() {
    auto *cell = new SimulateTableViewCell0;
    MyFoundDetailHeadView *head = cell->headView();
    // The head view is the one used for a single holding, so its captions are replaced here. Its
    // label names do not fit this use: totalLabel shows yesterday's profit, ownerLabel the month's
    // and waitLabel the overall one.
    head->left_label()->setText(QStringLiteral("资产(元)"));
    head->ProfitLB()->setText(Utils::toFormatPriceString(m_simulateAccount.assets));
    head->right_label()->setText(QStringLiteral("昨日收益"));
    head->totalLabel()->setText(Utils::toFormatPriceString(m_simulateAccount.last_profit));
    head->left_bottom_label()->setText(QStringLiteral("月收益"));
    head->ownerLabel()->setText(percent(m_simulateAccount.month_profit));
    head->right_bottom_label()->setText(QStringLiteral("总收益"));
    head->waitLabel()->setText(percent(m_simulateAccount.count_profit));
    return cell;
}

TableViewCell *OtherSimulateViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return headRow();
    // Section 1 has no rows, so a row past the head belongs to an item and this is zero or more:
    // section 4 is item 2.
    const int item = indexPath.section - 2;
    if (m_changeState) {
        auto *cell = new SimulateRecordCellTableViewCell;
        // QList's value gives an empty variant for an index out of range, so the row would show a
        // default deal instead of failing.
        cell->setDeal(m_recordsAry.value(item).value<SimulateDealItem>());
        return cell;
    }
    const SimulateFundModel holding = m_simulateAccount.holding(item);
    auto *cell = new SimulateTableViewCell1_x;
    cell->fundNameLB->setText(holding.fund_name);
    cell->fundCodeLB->setText(holding.fund_code);
    cell->amountLB->setText(Utils::toFormatPriceString(holding.amount));
    cell->gainLostLB->setText(percent(holding.profit_rate));
    // Shown as the server sent it, while the amount and the rate are formatted here.
    cell->lastProfitLB->setText(holding.fund_last_profit);
    cell->unconfimLabel->setVisible(holding.isUnconfirmed());
    return cell;
}

void OtherSimulateViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const int item = indexPath.section - 2;
    // The head gives -2 and is turned away. The upper bound matters too, because at below needs a
    // valid index.
    if (item < 0 || item >= shownCount())
        return;
    if (m_changeState) {
        const SimulateDealItem deal = m_recordsAry.at(item).value<SimulateDealItem>();
        FundPageOpener::open(navigationController(), deal.fund_code, deal.fund_name, deal.fund_money_type);
        return;
    }
    // Holdings and records are different types, but both lead to the same fund page with code,
    // name and money type.
    const SimulateFundModel holding = m_simulateAccount.holding(item);
    FundPageOpener::open(navigationController(), holding.fund_code, holding.fund_name, holding.fund_money_type);
}
