/*
 * Shows a placed follow-buy order in a table of two sections: one summary row, then a row per
 * fund. viewDidLoad builds the views, takes a provisional time and requests the order's details;
 * processTask stores the reply in the members, and the table callbacks read them when the table is
 * reloaded. The section header and footer are single objects that the callbacks hand out again
 * each time. Leaving goes through rightAction, which uses the step handed in by the opener.
 */
#include "programmes/follow/BuyProDetailViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/RedLabel.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "programmes/follow/BuyProDetailCells.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QJsonObject>
#include <QLabel>

BuyProDetailViewController::BuyProDetailViewController() = default;
BuyProDetailViewController::~BuyProDetailViewController() = default;

void BuyProDetailViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("交易详情"));
    leftbtn()->hide();
    rightBtn()->setText(QStringLiteral("完成"));
    rightBtn()->show();
    setKeyBackButton(rightBtn());
    bool known = false;
    // Seconds since the epoch. A value handed over by the opener is used if it parses; otherwise
    // the clock's milliseconds are cut to seconds, so 1700000000999 becomes 1700000000. Either one
    // stands only until the reply brings a usable create_time.
    m_placedAt = passDic().value(QStringLiteral("placedAt")).toLongLong(&known);
    if (!known)
        m_placedAt = Clock::shared()->msecsSinceEpoch() / 1000;

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    // The section's header and footer are built once and live with the table.
    m_header = new MoreFundHeadView(m_tableView);
    m_header->hide();
    m_header->titleLB()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_footer = new WithDrawFooterView(m_tableView);
    m_footer->hide();
    m_footer->setDelegate(this);
    // The height equals what heightForFooter returns for section 1, so the two numbers have to
    // change together.
    m_footer->resize(Window::Width, 300);
    m_footer->setTopConstraints(50);
    m_footer->confirmBtn()->setText(QStringLiteral("查看全部交易记录"));

    // Comes before the request, so that the path is already registered when the outcome arrives.
    setLoadRequests({ProgrammeApi::GroupInfoPath}, [this] { requestInfo(); });
    requestInfo();
    report(QStringLiteral("oneKeyToFellowDetail"));
}

void BuyProDetailViewController::requestInfo() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(ProgrammeApi::groupInfo(passDic().value(QStringLiteral("tuserId")).toString(),
                                                 passDic().value(QStringLiteral("recordId")).toString())));
}

void BuyProDetailViewController::report(const QString &event) const {
    OrvexStatistician::event(event, {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

QString BuyProDetailViewController::timeText() const {
    return Utils::formatTimeInterval(double(m_placedAt), QStringLiteral("MM-dd HH:mm"));
}

// The base class handles the task first; a reply for another path then changes nothing here.
void BuyProDetailViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != ProgrammeApi::GroupInfoPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    const auto text = [&result](const char *key) {
        return Utils::getNotNilString(result.value(QLatin1String(key)).toVariant());
    };
    m_allAmount = text("allAmount");
    m_sum = text("sum");
    m_herName = text("her_name");
    bool known = false;
    const qint64 placedAt = text("create_time").toLongLong(&known);
    // A missing, unreadable or zero time keeps the one set in viewDidLoad, so the row does not
    // fall back to 1970.
    if (known && placedAt > 0)
        m_placedAt = placedAt;
    // A reply without the list keeps the current funds and skips the reload.
    if (!result.contains(QStringLiteral("info")))
        return;
    // Replaces the whole list, so a repeated reply does not add the funds twice.
    m_funds = ReplyModels::listOf<BuyProFundModel>(result.value(QStringLiteral("info")));
    m_tableView->reloadData();
}

int BuyProDetailViewController::numberOfSections(TableView *) {
    return 2;
}

int BuyProDetailViewController::numberOfRowsInSection(TableView *, int section) {
    // cellForRow indexes m_funds by row, so the list must not change without a reload after it.
    return section == 0 ? 1 : int(m_funds.size());
}

qreal BuyProDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 55 : 60;
}

qreal BuyProDetailViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 20 : 40;
}

QWidget *BuyProDetailViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return nullptr;
    // Set each time the table asks, because the count is known only after the reply while the
    // header exists from the start.
    m_header->titleLB()->setText(QStringLiteral("买入%1只基金").arg(m_sum));
    return m_header;
}

qreal BuyProDetailViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0.1 : 300;
}

QWidget *BuyProDetailViewController::viewForFooter(TableView *, int section) {
    if (section == 0)
        return nullptr;
    return m_footer;
}

TableViewCell *BuyProDetailViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        // The summary row is made new for each request; only the fund rows are dequeued.
        auto *cell = new BuyProDetailCell_0;
        cell->proNameLabel->setText(OutsideText::join(QStringLiteral("%1的组合"), m_herName));
        cell->timeLabel->setText(timeText());
        cell->amountLabel->setText(Utils::toFormatPriceString(m_allAmount));
        return cell;
    }
    // The cast is unchecked and relies on BuyProDetailCell_1 being the type that carries this
    // identifier. A null result passes through the cast and leads to a new cell.
    auto *cell = static_cast<BuyProDetailCell_1 *>(tableView->dequeueReusableCell(BuyProDetailCell_1::Identifier));
    if (!cell)
        cell = new BuyProDetailCell_1;
    const BuyProFundModel &fund = m_funds.at(indexPath.row);
    cell->fundNameLabel->setText(fund.fund_name);
    cell->fundCodeLabel->setText(fund.fund_code);
    cell->amountLabel->setText(Utils::toFormatPriceString(fund.amount));
    cell->stateLabel->setText(fund.status_name);
    // Compares the reply's display text, so a change of that wording would turn the label grey. A
    // reused cell still has its former colour, hence the style is set in both cases.
    const bool confirming = fund.status_name == QStringLiteral("确认中");
    cell->stateLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(confirming ? "3fae30" : "999999"));
    return cell;
}

// The step is an index into the navigation stack, counted from the bottom. With five screens,
// steps 0 to 3 pop to that screen; 4, which is the top screen itself, a negative number, or a
// missing or non-numeric step pops one screen instead.
void BuyProDetailViewController::rightAction() {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    bool ok = false;
    const int step = passDic().value(QStringLiteral("step")).toString().toInt(&ok);
    // "完成" never traps the user: a step that names no screen below this one returns one screen.
    if (ok && step >= 0 && step < nav->viewControllers().size() - 1)
        nav->popToViewController(nav->viewControllers().at(step), true);
    else
        nav->popViewController(true);
}

// Only the footer is handled here; a click from any other view goes on to the base class.
void BuyProDetailViewController::didClickInView(Button *btn, QWidget *view) {
    if (view != m_footer) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    // The event is reported only if the push succeeded, so a failed opening is not counted. This
    // screen's own parameters are handed on unchanged.
    if (pushScreen(navigationController(), QStringLiteral("DealListViewController"), {.passDic = passDic()}))
        report(QStringLiteral("viewDealRecordFromFellow"));
}
