/*
 * Requests the cash account's figures, keeps the last reply in members and fills a two-row table
 * from them. The first request leaves from viewWillAppear; processTask stores the reply, rebuilds
 * the chart lists and reloads the table, and cellForRow then reads the members. The chart pulls
 * its points from this page through the data source methods, so the lists have to be complete
 * before the reload. The two bottom buttons meet in btnAction, which either opens the transfer
 * page at once or sends the user through authentication first.
 */
#include "assets/cash/CurrentAccountViewController.h"

#include "assets/ProfitTexts.h"
#include "assets/cash/CurrentAccountTableViewCell.h"
#include "assets/rich/AccountTableViewCell0.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/BuyGate.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "platform/AlertView.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

const QString CurrentAccountViewController::HelpMessage = QStringLiteral(
    "账户余额自动申购Tessaline现金宝货币基金  000000 ，每日结息，随取随用。（双休日收益累计到周一计算）");

namespace {
constexpr int ButtonsHeight = 50;
const QString HeaderRow = QStringLiteral("AccountTableViewCell0");
const QString ChartRow = QStringLiteral("CurrentAccountTableViewCell");

// The tag set here is what btnAction later reads to tell the two buttons apart. The colour is
// given as bare hex digits, without a leading #.
Button *moneyButton(QWidget *parent, const QString &title, int tag, const char *color) {
    auto *button = new Button(title, parent);
    button->setTag(tag);
    button->setFont(Fonts::system(17));
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(Utils::getHexColor(QLatin1String(color)));
    return button;
}
} // namespace

void CurrentAccountViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("zev"));
    rightBtn()->setText(QStringLiteral("记录"));
    // The width is measured from the text read back from the button, so the text has to be set
    // first; 4 pixels are added to it.
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    m_table = new TableView(this);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    setMyTableView(m_table);
    setLoadRequests({AssetsApi::CashAssetsPath}, [this] { requestAssets(); });
    m_chargeButton = moneyButton(this, QStringLiteral("转入"), ChargeTag, "53a3ed");
    m_withdrawButton = moneyButton(this, QStringLiteral("转出"), WithdrawTag, "fb9402");
    // The lambda carries the button along because btnAction decides by its tag. With this page as
    // the context object, Qt drops the connection when the page is destroyed.
    for (Button *button : {m_chargeButton, m_withdrawButton})
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    // No reply has been handled yet, so the header row draws from a default CurrentAccountInfo and
    // the chart row gets no data source.
    m_table->reloadData();
}

void CurrentAccountViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // The table is null until viewDidLoad has run, and a resize that comes earlier has nothing to
    // lay out.
    if (!m_table)
        return;
    m_table->setGeometry(0, 0, width(), height() - ButtonsHeight);
    m_chargeButton->setGeometry(0, height() - ButtonsHeight, width() / 2, ButtonsHeight);
    // The second button takes what is left after the halving, so an odd width leaves no gap: at
    // 375 the first is 187 wide and this one 188.
    m_withdrawButton->setGeometry(width() / 2, height() - ButtonsHeight, width() - width() / 2, ButtonsHeight);
}

void CurrentAccountViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    requestAssets();
}

void CurrentAccountViewController::requestAssets() {
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::cashAssets()));
}

void CurrentAccountViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Replies to other requests stop here, after the base class has had its turn, and leave the
    // stored figures alone.
    if (task->ident != AssetsApi::CashAssetsPath)
        return;
    // The info object is looked up by name at whatever depth the reply holds it. QVariant::value
    // gives a default-constructed object when the variant found cannot be converted to the type.
    const QVariant info = Utils::objectInRecursionWithDictionary(QVariant(ReplyModels::result(task->datas)),
                                                                 QStringLiteral("CurrentAccountInfo"));
    m_currentAccountInfo = info.value<CurrentAccountInfo>();
    // Nothing sets this back to false, so from the first reply on the chart keeps its data source,
    // also while a later request is still running.
    m_hasInfo = true;
    // Every reply draws the chart afresh: a fresh reply after a cached one, or after a transfer.
    m_valueArray.clear();
    // Both lists are emptied and refilled together, one entry each per point, so the same index in
    // both means the same day. Clearing just one would shift the dates against the yields.
    m_subScrArray.clear();
    // as_const keeps the loop from detaching the shared list, which would copy it just to read it.
    for (const QVariant &item : std::as_const(m_currentAccountInfo.sevenyear)) {
        const Sevenyear point = item.value<Sevenyear>();
        m_valueArray.append(point.YIELD7DAY);
        // The date arrives as text and is converted to a number for formatting; text that is no
        // number becomes 0.
        m_subScrArray.append(Utils::formatTimeInterval(point.CHANGEDATE.toDouble(), QStringLiteral("MM-dd")));
    }
    m_table->reloadData();
}

int CurrentAccountViewController::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal CurrentAccountViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? 150 : 360;
}

TableViewCell *CurrentAccountViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        // The cast is not checked at run time, so this identifier must stay reserved for
        // AccountTableViewCell0. A null result means there is no cell to reuse, and a new one is
        // made.
        auto *cell = static_cast<AccountTableViewCell0 *>(tableView->dequeueReusableCell(HeaderRow));
        if (!cell)
            cell = new AccountTableViewCell0;
        // Delegate and index path are set on each fill, not just on creation, because a reused
        // cell may come from another position.
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->richChangeBtn()->hide();
        // The whole account is the cash balance; what awaits confirmation is not in this reply.
        cell->totalStateLB()->setText(ProfitTexts::money(m_currentAccountInfo.amount));
        cell->accountBlanceLB()->setText(ProfitTexts::money(m_currentAccountInfo.amount));
        ProfitTexts::showHeaderProfit(cell->lastDayProfitLB(), m_currentAccountInfo.yesincome);
        ProfitTexts::showHeaderProfit(cell->collectProfitLB(), m_currentAccountInfo.totalincome);
        return cell;
    }
    auto *cell = static_cast<CurrentAccountTableViewCell *>(tableView->dequeueReusableCell(ChartRow));
    if (!cell)
        cell = new CurrentAccountTableViewCell;
    // Set on each fill as well: a chart row first drawn without a source gets this page once a
    // reply has set m_hasInfo and reloaded the table.
    cell->trendView()->setDataSource(m_hasInfo ? this : nullptr);
    return cell;
}

// Button, view and row are ignored, so each tap reported here shows the same help text.
void CurrentAccountViewController::didClickInView(Button *, QWidget *, const IndexPath &) {
    auto *alert = new AlertView(QStringLiteral("提示"), HelpMessage, nullptr, QStringLiteral("确认"), {});
    alert->setTag(HelpAlertTag);
    alert->show();
}

// Both transfer buttons end here. An authenticated user goes straight to openCharge; anyone else
// gets an alert whose second button leads to authentication, and the chosen direction travels
// through both callbacks so that the transfer can go on afterwards.
void CurrentAccountViewController::btnAction(Button *btn) {
    // Without this check the choice below would treat any unknown tag as a withdrawal, since it
    // compares with ChargeTag alone.
    if (btn->tag() != ChargeTag && btn->tag() != WithdrawTag)
        return;
    const QString builder = btn->tag() == ChargeTag ? QStringLiteral("charge") : QStringLiteral("withdraw");
    if (BuyGate::isRealNameAuthenticated(User::shareInstance())) {
        openCharge(builder);
        return;
    }
    auto *alert = new AlertView(QStringLiteral("提示"), BuyGate::alertMessage(BuyGate::RealName), nullptr,
                                QStringLiteral("取消"), {BuyGate::alertButton(BuyGate::RealName)});
    // The callbacks run later, when the page may already be destroyed. QPointer turns null in that
    // case, whereas a captured this would dangle.
    QPointer<CurrentAccountViewController> guard(this);
    alert->setCallback([guard, builder](int index) {
        // Index 1 alone goes on to authentication. Any other index ends here, and so does a page
        // that is gone or no longer sits in a navigation controller.
        if (index != 1 || !guard || !guard->navigationController())
            return;
        auto *auth = qobject_cast<FullScreenViewController *>(
            ScreenRegistry::shared()->create(QStringLiteral("AuthMeViewController")));
        // The cast gives null both when the registry returns nothing and when the screen is of
        // another type; then nothing is pushed.
        if (!auth)
            return;
        auth->setProperty("authorStyle", QStringLiteral("step1"));
        // Once the authentication is done the transfer goes on.
        auth->setDismissProcess([guard, builder](int status) {
            // A status of 0 is not enough by itself: the user is checked again, so the transfer
            // page opens only if the authentication now holds. The guard is tested anew because
            // the page may have gone in the meantime.
            if (status == 0 && guard && BuyGate::isRealNameAuthenticated(User::shareInstance()))
                guard->openCharge(builder);
        });
        guard->navigationController()->pushViewController(auth, true);
    });
    alert->show();
}

// Reached directly from btnAction or after authentication. The builder, "charge" or "withdraw",
// tells the one shared screen which direction to take and is set before the push.
void CurrentAccountViewController::openCharge(const QString &builder) {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    ViewController *charge = ScreenRegistry::shared()->create(QStringLiteral("ChargeViewController"));
    if (auto *screen = qobject_cast<FullScreenViewController *>(charge))
        screen->setBuilder(builder);
    nav->pushViewController(charge, true);
}

void CurrentAccountViewController::rightAction() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("AmountChangeRecordViewController")),
                                true);
}

int CurrentAccountViewController::numberOfLineInTrendChartView(TrendChartViewsPlus *) {
    // There is a single line, so the methods below that take a line index can ignore it.
    return 1;
}

QColor CurrentAccountViewController::colorForTrendChartViewAtIndex(TrendChartViewsPlus *, int) {
    return Utils::getHexColor(QStringLiteral("53a3ed"));
}

QString CurrentAccountViewController::titleForTrendChartViewAtIndex(TrendChartViewsPlus *, int) {
    return QString();
}

int CurrentAccountViewController::numberOfSubScriptForTrendChartView(TrendChartViewsPlus *) {
    // Equals the number of yields, because processTask appends to both lists in the same loop.
    return m_subScrArray.size();
}

QString CurrentAccountViewController::subScriptForTrendChartViewAtIndex(TrendChartViewsPlus *, int index) {
    // value() returns an empty string for an index outside the list, where at() would assert or
    // read out of bounds.
    return m_subScrArray.value(index);
}

QString CurrentAccountViewController::titleValueForTrendChartViewAtIndex(TrendChartViewsPlus *, int) {
    return QString();
}

QStringList CurrentAccountViewController::arrayForTrendChartViewAtIndex(TrendChartViewsPlus *, int) {
    // The yields stay text as received. Returning the list by value is cheap, as Qt shares the
    // data until one side changes it.
    return m_valueArray;
}
