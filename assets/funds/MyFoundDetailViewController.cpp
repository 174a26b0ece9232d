/*
 * Runs the page of one held fund as a table of three sections: the head, a row of figures, and a
 * chart or a list of orders chosen by a segment. The fund handed over in viewDidLoad names what to
 * ask for; replies come back through processTask, which stores them in the model, the chart arrays
 * or the record list and reloads the table. The table and chart callbacks then read that stored
 * state. Trades and the fund's own page are opened with the same model.
 */
#include "assets/funds/MyFoundDetailViewController.h"

#include "assets/funds/DealRecordsTableViewCell.h"
#include "assets/funds/FundDetailTableCell.h"
#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/funds/MyfundDetailTrendTableViewCell.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/PercentLB.h"
#include "funds/models/FundMoneyType.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

#include <QLabel>

#include <limits>

namespace {
// The state of an order as its row shows it; failed, cancelled and unknown orders stay grey.
std::pair<QString, QString> stateText(const QString &isFinish) {
    using ReplyCodes::Confirmation;
    // Each pair is the text and its colour as bare hex digits; cellForRow adds the "#" when it
    // builds the style sheet.
    switch (ReplyCodes::as<Confirmation>(isFinish)) {
    case Confirmation::Failed:
        return {QStringLiteral("交易失败"), QStringLiteral("999999")};
    case Confirmation::Cancelled:
        return {QStringLiteral("已撤销"), QStringLiteral("999999")};
    case Confirmation::Confirming:
        return {QStringLiteral("确认中"), QStringLiteral("ef443b")};
    case Confirmation::Confirmed:
        return {QStringLiteral("确认成功"), QStringLiteral("3fae30")};
    default:
        return {QString(), QStringLiteral("999999")};
    }
}
} // namespace

// The rows, their height, taps and both pull actions ask this one test, so they agree on what
// section 2 holds. It is false until viewForHeader has made the segment, so the page opens on the
// chart.
bool MyFoundDetailViewController::showsRecords() const {
    return m_segment && m_segment->selectedSegmentIndex() == 1;
}

void MyFoundDetailViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // The handed model must carry the code, which both requests are built from. If passValue()
    // holds something else, value() gives a default model with an empty code.
    m_fundModel = passValue().value<MyFundModel>();
    m_headView = makeSectionView<MyFoundDetailHeadView>(this);
    setNavTitle(m_fundModel.name);
    rightBtn()->setText(QStringLiteral("基金详情"));
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    m_tradeBar = std::make_unique<HeldFundTradeBar>(this);
    for (Button *button : {buyButton(), saleButton()})
        connect(button, &Button::clicked, this, [this, button] { clickAction(button); });
    m_table = new TableView(this);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->addHeaderWithCallback([this] { refrashAction(); });
    m_table->addFooterWithCallback([this] { loadeMoreAction(); });
    setMyTableView(m_table);
    setLoadRequests({AssetsApi::FundDetailPath}, [this] { requestDetail(); });
    // The head view and the table must exist by now, since the callbacks use them. This first pass
    // shows the handed model before the detail has come.
    m_table->reloadData();
}

void MyFoundDetailViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // A resize can come before viewDidLoad has built the page. The trade bar is made before the
    // table, so this one test covers both.
    if (!m_table)
        return;
    m_table->setGeometry(0, 0, width(), height() - HeldFundTradeBar::Height);
    m_tradeBar->layout(width(), height());
}

void MyFoundDetailViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    requestDetail();
}

void MyFoundDetailViewController::requestDetail() {
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::fundDetail(m_fundModel.code)));
}

// Asks for the page that currentPage() names, so callers store the new page number before calling
// this.
void MyFoundDetailViewController::requestRecords() {
    DataCenter::datacenter()->requestServer(
        constructNetTask(AssetsApi::fundOrders(m_fundModel.code, currentPage(), RecordsPageSize)));
}

void MyFoundDetailViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == AssetsApi::FundOrdersPath) {
        // A result that is not a list leaves the records already shown as they are.
        if (!result.isArray())
            return;
        QVariantList records;
        for (const DealItemModel &record : ReplyModels::listOf<DealItemModel>(result))
            records.append(QVariant::fromValue(record));
        // The paging helpers work on a local page number, which is stored back even when the reply
        // needs nothing more here.
        int page = currentPage();
        const bool done = configPagedInfo(records, m_dealRecordArray, surplusArray(), pageSizeCacheArray(), page, task,
                                          &m_recordsAtEnd);
        setCurrentPage(page);
        if (done)
            return;
        m_dealRecordArray.append(records);
        // A short page is remembered apart as well: a reply of 5 records goes into surplusArray()
        // too, one of 20 does not. Pages from the cache are likewise noted in
        // pageSizeCacheArray().
        if (records.size() < RecordsPageSize)
            surplusArray().append(records);
        if (task->isDataFromCache)
            pageSizeCacheArray().append(records);
        m_table->reloadData();
        return;
    }
    if (task->ident != AssetsApi::FundDetailPath)
        return;
    // The reply replaces the whole model, so the name, money type and code are carried over from
    // the one before. Later requests, the titles and the trade screens depend on them, whatever
    // the reply says in those fields.
    const MyFundModel handed = m_fundModel;
    m_fundModel = Utils::objectWithDictionary<MyFundModel>(result);
    m_fundModel.name = handed.name;
    m_fundModel.fund_money_type = handed.fund_money_type;
    m_fundModel.code = handed.code;
    // Both arrays are emptied and refilled in one loop, so index i of the values and index i of
    // the dates belong to the same point, and a second reply does not double the chart.
    m_valueArray.clear();
    m_subScrArray.clear();
    for (const MyFundProfitChartInfo &point :
         ReplyModels::listOf<MyFundProfitChartInfo>(result.toObject().value(QStringLiteral("profitChart")))) {
        m_valueArray.append(point.YIELD7DAY);
        m_subScrArray.append(Utils::formatTimeInterval(point.DATE.toDouble(), QStringLiteral("MM-dd")));
    }
    // The buttons follow the new status and share, so a holding that has dropped to 0 shuts
    // selling.
    m_tradeBar->setFund(m_fundModel.fundStatus, m_fundModel.share);
    m_table->reloadData();
}

QList<DealItemModel> MyFoundDetailViewController::dealRecords() const {
    QList<DealItemModel> list;
    for (const QVariant &item : m_dealRecordArray)
        list.append(item.value<DealItemModel>());
    return list;
}

// Runs whenever the table asks for the first header, so new figures reach the head through
// reloadData and need no call of their own.
void MyFoundDetailViewController::fillHead() {
    m_headView->left_label()->setText(Utils::getNotNilString(m_fundModel.profitDate, QStringLiteral("昨日收益")));
    m_headView->ProfitLB()->setText(m_fundModel.lastProfit);
    m_headView->ProfitLB()->toProfitLableWihtZeroColor(Utils::getHexColor(QStringLiteral("C1CDD9")));
    m_headView->totalLabel()->setText(Utils::toFormatPriceString(m_fundModel.countAmount));
    m_headView->ownerLabel()->setText(Utils::toFormatPriceString(m_fundModel.haveAmount));
    m_headView->waitLabel()->setText(Utils::toFormatPriceString(m_fundModel.unconfirm));
}

void MyFoundDetailViewController::fillFundRow(FundDetailTableCell *cell) {
    // Other funds keep the cell's own caption. A reused cell needs no reset, because the page
    // shows one fund and its money type is carried over from reply to reply.
    if (FundMoneyType::isMoneyFund(m_fundModel.fund_money_type))
        cell->dayYearLabel()->setText(QStringLiteral("七日年化"));
    cell->shareLabel()->setText(Utils::toFormatPriceString(m_fundModel.share));
    cell->countAmountLabe()->setText(m_fundModel.countProfit);
    cell->countAmountLabe()->toProfitLableWihtZeroColor(Utils::getHexColor(QStringLiteral("333333")));
    cell->fundNetLabel()->setText(Utils::toFormatPrice4String(m_fundModel.fundNet));
    // The number is taken as a percentage already: "1.234" shows as "1.23%", and an empty text as
    // "0.00%".
    cell->lastRiseLabel()->setText(QString::asprintf("%.2f%%", m_fundModel.lastRise.toDouble()));
    cell->timeLabel()->setText(
        QStringLiteral("最新净值(%1)")
            .arg(Utils::formatTimeInterval(double(m_fundModel.fundNetTime.toLongLong()), QStringLiteral("MM-dd"))));
}

// Section 0 exists for its header, which is the head view, and its row has no height. Section 1 is
// the row of figures. Section 2 has the segment as its header, over one chart row or a row for
// each order.
int MyFoundDetailViewController::numberOfSections(TableView *) {
    return 3;
}

int MyFoundDetailViewController::numberOfRowsInSection(TableView *, int section) {
    if (section < 2)
        return 1;
    return showsRecords() ? int(m_dealRecordArray.size()) : 1;
}

qreal MyFoundDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case 0:
        return 0;
    case 1:
        return 110;
    default:
        return showsRecords() ? 60 : 324;
    }
}

qreal MyFoundDetailViewController::heightForHeader(TableView *tableView, int section) {
    if (section == 0)
        return m_headView->height();
    if (section == 2)
        return 40;
    return PagedTableViewController::heightForHeader(tableView, section);
}

QWidget *MyFoundDetailViewController::viewForHeader(TableView *, int section) {
    if (section == 0) {
        fillHead();
        return m_headView;
    }
    if (section != 2)
        return nullptr;
    // The segment is made once and handed out again on later reloads, so the chosen side survives
    // them. Its titles are settled here from the money type. If it is deleted elsewhere, the
    // QPointer turns null and a new one is built.
    if (!m_segment) {
        const QStringList titles = FundMoneyType::isMoneyFund(m_fundModel.fund_money_type)
                                       ? QStringList{QStringLiteral("七日年化"), QStringLiteral("交易记录")}
                                       : QStringList{QStringLiteral("累计收益走势"), QStringLiteral("交易记录")};
        m_segment = new Ribbonel(titles);
        m_segment->resize(Window::Width, 40);
        m_segment->setTextColor(Utils::getHexColor(QStringLiteral("666666")));
        m_segment->setFont(Fonts::system(14));
        m_segment->setSelectedTextColor(Utils::getHexColor(QStringLiteral("53a3ed")));
        m_segment->setSelectionIndicatorColor(Utils::getHexColor(QStringLiteral("53a3ed")));
        m_segment->setSelectionIndicatorLocation(Ribbonel::LocationDown);
        m_segment->setSelectionStyle(Ribbonel::TextWidthStripe);
        m_segment->setShowVerticalDivider(true);
        m_segment->setAutoFillBackground(true);
        WhiteSurface::apply(m_segment);
        connect(m_segment, &Ribbonel::valueChanged, this, &MyFoundDetailViewController::segmentedControlChangedValue);
    }
    return m_segment;
}

qreal MyFoundDetailViewController::heightForFooter(TableView *tableView, int section) {
    return section == 0 ? 20 : PagedTableViewController::heightForFooter(tableView, section);
}

TableViewCell *MyFoundDetailViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return new TableViewCell;
    if (indexPath.section == 1) {
        // The static_cast rests on the reuse name, which must belong to this one cell class; the
        // two other kinds of cell below follow the same rule.
        auto *cell =
            static_cast<FundDetailTableCell *>(tableView->dequeueReusableCell(QStringLiteral("FundDetailTableCell")));
        if (!cell)
            cell = new FundDetailTableCell;
        fillFundRow(cell);
        return cell;
    }
    if (!showsRecords()) {
        auto *cell = static_cast<MyfundDetailTrendTableViewCell *>(
            tableView->dequeueReusableCell(QStringLiteral("MyfundDetailTrendTableViewCell")));
        if (!cell)
            cell = new MyfundDetailTrendTableViewCell;
        // Set on reused cells too, since the points may have come or gone since the cell was last
        // filled. Without points the chart gets no data source.
        cell->trendView()->setDataSource(m_valueArray.isEmpty() ? nullptr : this);
        return cell;
    }
    auto *cell = static_cast<DealRecordsTableViewCell *>(
        tableView->dequeueReusableCell(QStringLiteral("DealRecordsTableViewCell")));
    if (!cell)
        cell = new DealRecordsTableViewCell;
    const DealItemModel record = m_dealRecordArray.value(indexPath.row).value<DealItemModel>();
    cell->saleOrBuyLB()->setText(ReplyCodes::as<ReplyCodes::OrderSide>(record.amountType) == ReplyCodes::OrderSide::Buy
                                     ? QStringLiteral("买入")
                                     : QStringLiteral("卖出"));
    cell->amountLB()->setText(record.amount);
    cell->timeLB()->setText(record.createDate);
    const auto [state, color] = stateText(record.isFinish);
    cell->stateLB()->setText(state);
    cell->stateLB()->setStyleSheet(QStringLiteral("color: #%1;").arg(color));
    return cell;
}

void MyFoundDetailViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // Rows of the other sections and the chart row do nothing. The index is checked against the
    // list because at() must not be called beyond its end.
    if (indexPath.section != 2 || !showsRecords() || indexPath.row >= m_dealRecordArray.size())
        return;
    const DealItemModel record = m_dealRecordArray.at(indexPath.row).value<DealItemModel>();
    NavigationController *nav = navigationController();
    // A failed order has no progress to show.
    if (ReplyCodes::as<ReplyCodes::Confirmation>(record.isFinish) == ReplyCodes::Confirmation::Failed || !nav)
        return;
    ViewController *progress = ScreenRegistry::shared()->create(QStringLiteral("PurchaseRecordViewController"));
    // The record is handed over before the push, so the screen has it by the time it is shown.
    if (auto *screen = qobject_cast<FullScreenViewController *>(progress))
        screen->setPassValue(QVariant::fromValue(record));
    nav->pushViewController(progress, true);
}

void MyFoundDetailViewController::segmentedControlChangedValue(int index) {
    // Records are asked for when their side is opened with an empty list; otherwise the ones
    // already held are shown again. The page number is reset and stored before the request reads
    // it.
    if (index == 1 && m_dealRecordArray.isEmpty()) {
        int page = currentPage();
        refreshActionWithCurrentPage(page);
        setCurrentPage(page);
        requestRecords();
    }
    m_table->reloadData();
}

void MyFoundDetailViewController::refrashAction() {
    if (!showsRecords()) {
        // On the chart side no request goes out, so no reply would end the pull; it is ended here.
        m_table->headerEndRefreshing();
        return;
    }
    int page = currentPage();
    refreshActionWithCurrentPage(page);
    setCurrentPage(page);
    requestRecords();
}

void MyFoundDetailViewController::loadeMoreAction() {
    if (!showsRecords()) {
        m_table->footerEndRefreshing();
        return;
    }
    int page = currentPage();
    // The helper decides from the short pages and the end flag whether there is more to ask for.
    // When there is not, the footer is ended here, as no reply will follow.
    const bool more = loadMoreActionWithCurrentPage(page, surplusArray(), m_recordsAtEnd);
    setCurrentPage(page);
    if (more)
        requestRecords();
    else
        m_table->footerEndRefreshing();
}

void MyFoundDetailViewController::clickAction(Button *btn) {
    const TradeScreenOpener::Trade trade =
        btn->tag() == HeldFundTradeBar::BuyTag ? TradeScreenOpener::Buy : TradeScreenOpener::Sale;
    // Buying and selling pass the one money gate: signed in, real name, risk level.
    MoneyGate::pass(this, [this, trade] { openTrade(trade); },
                    {MoneyGate::SignIn::SignInScreen, MoneyGate::Open::Push});
}

void MyFoundDetailViewController::openTrade(TradeScreenOpener::Trade trade) {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // The step is the index of the top screen before the trade screen is opened: with 3 screens in
    // the stack it is 2.
    TradeScreenOpener::open(nav, trade,
                            {.code = m_fundModel.code,
                             .name = m_fundModel.name,
                             .fundMoneyType = m_fundModel.fund_money_type,
                             .step = int(nav->viewControllers().size()) - 1});
}

void MyFoundDetailViewController::rightAction() {
    FundPageOpener::open(navigationController(), m_fundModel.code, m_fundModel.name, m_fundModel.fund_money_type);
}

// The chart draws one line and has no titles, so the callbacks below ignore the line index they
// are given.
int MyFoundDetailViewController::numberOfLineInTrendChartView(TrendChartProfitViews *) {
    return 1;
}

QColor MyFoundDetailViewController::colorForTrendChartViewAtIndex(TrendChartProfitViews *, int) {
    return Utils::getHexColor(QStringLiteral("53a3ed"));
}

QString MyFoundDetailViewController::titleForTrendChartViewAtIndex(TrendChartProfitViews *, int) {
    return QString();
}

int MyFoundDetailViewController::numberOfSubScriptForTrendChartView(TrendChartProfitViews *) {
    return m_subScrArray.size();
}

QString MyFoundDetailViewController::subScriptForTrendChartViewAtIndex(TrendChartProfitViews *, int index) {
    // value() gives an empty text for an index past the end, where at() would not be allowed.
    return m_subScrArray.value(index);
}

QString MyFoundDetailViewController::titleValueForTrendChartViewAtIndex(TrendChartProfitViews *, int) {
    return QString();
}

QStringList MyFoundDetailViewController::arrayForTrendChartViewAtIndex(TrendChartProfitViews *, int) {
    // The values stand in the same order as the dates given by the subscript callbacks.
    return m_valueArray;
}
