/*
 * Shows one simulated holding in a two-section table above a bar with buy and sell buttons. The
 * opener hands over a fund model, which fills the rows at once; each appearance then asks the
 * server for the holding by its code, and processTask replaces the model and reloads the table.
 * The rows are built anew from m_fundModel on every reload, so the model is the one place to
 * change what is shown. The buttons pass its values to the money input screen, and the name bar
 * passes them to the fund page.
 */
#include "assets/simulated/MySimulateFoundDetailViewController.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/ProfitTexts.h"
#include "assets/funds/FundDetailTableCell.h"
#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/simulated/SimulateTableViewCell0.h"
#include "core/api/SimulationApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "funds/charts/PercentLB.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <limits>

using namespace CellKit;

namespace {

// Used for the row height and for the line and the arrow inside the row, which must agree.
constexpr int NameBarHeight = 45;
constexpr int FiguresHeight = 110;

} // namespace

void MySimulateFoundDetailViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // The model must be in place before the table reloads and before requestHolding reads its
    // code.
    m_fundModel = passValue().value<MyRichFundModel>();
    setNavTitle(QStringLiteral("模拟交易-持仓明细"));
    // Comes before the loop below, because buyButton and saleButton reach through this pointer.
    m_tradeBar = std::make_unique<HeldFundTradeBar>(this);
    for (Button *button : {buyButton(), saleButton()}) {
        // The button is captured so that btnClick can tell by its tag which side was pressed.
        connect(button, &Button::clicked, this, [this, button] { btnClick(button); });
        button->show();
    }
    m_tableView = CellKit::table(this);
    m_tableView->show();
    // Until the first reply the rows show what the opener handed over; its failure says so and offers to ask again.
    m_tableView->reloadData();
    setLoadRequests({SimulationApi::UserFundPath}, [this] { requestHolding(); });
    // Resizes that came before the table existed did nothing, so the layout is done once by hand.
    // The handler must therefore accept a null event in this class and its base.
    resizeEvent(nullptr);
}

void MySimulateFoundDetailViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad. The trade bar is created before the table, so a
    // table that exists means the bar does too.
    if (!m_tableView)
        return;
    // The table gives up the bar's height at the bottom; otherwise its last rows would lie under
    // the buttons.
    m_tableView->setGeometry(0, 0, width(), height() - HeldFundTradeBar::Height);
    m_tradeBar->layout(width(), height());
}

void MySimulateFoundDetailViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    // This is the first request as well, as viewDidLoad only registers the path and the way to
    // retry. Coming back from a trade input asks again and brings the new figures.
    requestHolding();
}

void MySimulateFoundDetailViewController::requestHolding() {
    if (HUD())
        HUD()->show(true);
    // The code is the only key sent, which is why it has to outlive each reply.
    DataCenter::datacenter()->requestServer(constructNetTask(SimulationApi::userFund(m_fundModel.code)));
}

void MySimulateFoundDetailViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != SimulationApi::UserFundPath)
        return;
    // The reply overwrites the whole model, so the old one is kept and its name, money type and
    // code are put back. Without them the name bar, the next request and the trade inputs would
    // depend on the reply carrying these fields.
    const MyRichFundModel handed = m_fundModel;
    m_fundModel = Utils::objectWithDictionary<MyRichFundModel>(QVariant(ReplyModels::result(task->datas)));
    m_fundModel.name = handed.name;
    m_fundModel.fund_money_type = handed.fund_money_type;
    m_fundModel.code = handed.code;
    // The bar learns the fund's status and held share only here, from the reply; the handed-over
    // values are not passed to it.
    m_tradeBar->setFund(m_fundModel.fundStatus, m_fundModel.share);
    m_tableView->reloadData();
}

void MySimulateFoundDetailViewController::btnClick(Button *sender) {
    NavigationController *nav = navigationController();
    ViewController *input = ScreenRegistry::shared()->create(QStringLiteral("FundMoneyInputViewController"));
    auto *screen = qobject_cast<FullScreenViewController *>(input);
    if (!nav || !screen) {
        // The page was created but not pushed, so nobody else owns it. Deleting a null pointer
        // does nothing, so this also covers a failed creation.
        delete input;
        return;
    }
    // Zero-based position of this screen, read before the push and sent as text.
    const QString step = QString::number(nav->viewControllers().indexOf(this));
    // Any tag other than BuyTag is treated as a sale.
    if (sender->tag() == HeldFundTradeBar::BuyTag) {
        screen->setBuilder(QStringLiteral("simulat_buy"));
        screen->setPassDic({{QStringLiteral("code"), m_fundModel.code},
                            {QStringLiteral("name"), m_fundModel.name},
                            {QStringLiteral("state"), QStringLiteral("virtual")},
                            {QStringLiteral("money_type"), m_fundModel.fund_money_type},
                            {QStringLiteral("step"), step}});
    } else {
        screen->setBuilder(QStringLiteral("simulat_sale"));
        // A sale takes along the share held, where a buy takes the money type and the "virtual"
        // state.
        screen->setPassDic({{QStringLiteral("share"), m_fundModel.share},
                            {QStringLiteral("code"), m_fundModel.code},
                            {QStringLiteral("name"), m_fundModel.name},
                            {QStringLiteral("step"), step}});
    }
    nav->pushViewController(screen, true);
}

int MySimulateFoundDetailViewController::numberOfSections(TableView *) {
    return 2;
}

int MySimulateFoundDetailViewController::numberOfRowsInSection(TableView *, int section) {
    // Section 0 holds the name bar and the head, section 1 the figures.
    return section == 0 ? 2 : 1;
}

qreal MySimulateFoundDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 1)
        return FiguresHeight;
    return indexPath.row == 0 ? NameBarHeight : SimulateTableViewCell0::RowHeight;
}

qreal MySimulateFoundDetailViewController::heightForHeader(TableView *, int section) {
    // The smallest positive float takes no visible room, yet is not zero. Only the figures section
    // gets a real gap, of 20.
    return section == 1 ? 20 : std::numeric_limits<float>::min();
}

qreal MySimulateFoundDetailViewController::heightForFooter(TableView *, int) {
    return std::numeric_limits<float>::min();
}

TableViewCell *MySimulateFoundDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 1)
        return figuresRow();
    return indexPath.row == 0 ? nameBar() : headRow();
}

TableViewCell *MySimulateFoundDetailViewController::nameBar() {
    auto *cell = new MyRichCaseStyleThreeCell;
    cell->setAutoFillBackground(true);
    cell->setPalette(QPalette(Utils::getHexColor(QStringLiteral("282D3E"))));
    cell->setSeparatorVisible(false);
    cell->valueLabel()->hide();
    cell->setTrailConstraints(0);
    // The isolated texts are stored first because the coloured range below is counted on them,
    // including anything isolated may add.
    const QString name = OutsideText::isolated(m_fundModel.name);
    const QString code = OutsideText::isolated(m_fundModel.code);
    cell->titleLable()->setTextColor(Utils::getHexColor(QStringLiteral("C1CDD9")));
    // The grey part starts after the name and one space and covers the code with its two brackets.
    // With 4 and 6 characters it starts at 5 and is 8 long, up to the end of the 13.
    Utils::getMulitColorLabel(QStringLiteral("%1 (%2)").arg(name, code), cell->titleLable(),
                              Utils::getHexColor(QStringLiteral("999999")),
                              TextRange{name.size() + 1, code.size() + 2});
    cell->titleLable()->setFixedWidth(300);
    caption(cell, QStringLiteral("›"), QRect(ScreenWidth - 30, 0, 20, NameBarHeight), 22, "999999", Qt::AlignCenter);
    // Half a pixel above the bottom edge, at 44.5, so the line stays inside the row.
    auto *line = hline(cell, NameBarHeight - 0.5, 15, ScreenWidth);
    line->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));
    return cell;
}

TableViewCell *MySimulateFoundDetailViewController::headRow() {
    auto *cell = new SimulateTableViewCell0;
    MyFoundDetailHeadView *head = cell->headView();
    // Figures the hand-over does not carry read "--" until the reply brings them.
    ProfitTexts::showHeaderProfit(head->ProfitLB(), m_fundModel.fund_last_profit);
    // In this screen the head's total is the amount, its owner label the holding price and its
    // wait label the price awaiting confirmation.
    head->totalLabel()->setText(ProfitTexts::money(m_fundModel.amount));
    head->ownerLabel()->setText(ProfitTexts::money(m_fundModel.hold_price));
    head->waitLabel()->setText(ProfitTexts::money(m_fundModel.confirm_price));
    return cell;
}

TableViewCell *MySimulateFoundDetailViewController::figuresRow() {
    auto *cell = new FundDetailTableCell;
    cell->setSeparatorVisible(false);
    cell->shareLabel()->setText(ProfitTexts::money(m_fundModel.share));
    RedLabel *profit = cell->countAmountLabe();
    ProfitTexts::showHeaderProfit(profit, m_fundModel.sum_profit);
    // A profit that rounds to nothing reads as plain text, not as the zero colour of the dark head.
    const QString rounded = QString::asprintf("%0.2f", m_fundModel.sum_profit.toDouble());
    // This must follow showHeaderProfit, whose colour it replaces. The sign survives rounding, so
    // both forms are compared: 0.004 gives "0.00" and -0.004 gives "-0.00". An empty profit
    // converts to 0 but is named on its own too.
    if (m_fundModel.sum_profit.isEmpty() || rounded == QLatin1String("0.00") || rounded == QLatin1String("-0.00"))
        profit->setTextColor(Utils::getHexColor(QStringLiteral("333333")));
    // Tested for empty first, so that an unknown net value does not read as a number.
    cell->fundNetLabel()->setText(m_fundModel.fund_net.isEmpty() ? QStringLiteral("--")
                                                                 : Utils::toFormatPrice4String(m_fundModel.fund_net));
    cell->lastRiseLabel()->setText(m_fundModel.last_profit_rate);
    const QString netDate =
        m_fundModel.funt_net_date.isEmpty()
            ? QStringLiteral("--")
            : Utils::formatTimeInterval(double(m_fundModel.funt_net_date.toLongLong()), QStringLiteral("MM-dd"));
    cell->timeLabel()->setText(QStringLiteral("最新净值(%1)").arg(netDate));
    hline(cell, 0);
    hline(cell, FiguresHeight - 0.5);
    return cell;
}

void MySimulateFoundDetailViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // Only the name bar reacts; the head and the figures ignore a tap.
    if (indexPath.section == 0 && indexPath.row == 0)
        FundPageOpener::open(navigationController(), m_fundModel.code, m_fundModel.name, m_fundModel.fund_money_type);
}
