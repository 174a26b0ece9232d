/*
 * Takes an amount of one fund to buy or sell, checks it against a limit and sends it as a trade.
 * viewDidLoad builds the rows and footer and then asks for the limits; replies return through
 * processTask or processTaskError, which tell the requests apart by task->ident. Each edit is
 * stored in m_typed, from which liveCheck sets the state of the confirm button, and a tap is
 * checked once more before send. m_busy is set from the send until the trade's reply and holds
 * back a second one.
 */
#include "trading/simulate/FundMoneyInputViewController.h"

#include "account/centre/UserInfoReply.h"
#include "core/api/AccountApi.h"
#include "core/api/SimulationApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FormCells.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/sheet/TradeDisclosure.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A figure of the server as text; missing or empty becomes "0".
QString figure(const QJsonObject &result, const char *key) {
    return Utils::getNotNilString(result.value(QLatin1String(key)).toVariant(), QStringLiteral("0"));
}
} // namespace

FundMoneyInputViewController::FundMoneyInputViewController() = default;

void FundMoneyInputViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_fundCode = passDic().value(QStringLiteral("code")).toString();
    m_share = Utils::getNotNilString(passDic().value(QStringLiteral("share")), QStringLiteral("0"));
    // When selling, m_minPrice holds the shares held, not a minimum. processTask keeps it that way
    // by taking the server's minimum only for a purchase.
    if (!isBuying())
        m_minPrice = m_share;
    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(TradeFlow::shortFundName(passDic().value(QStringLiteral("name")).toString()));
    m_titleView->subTtitleLB()->setText(m_fundCode);
    navigationItem()->setTitleView(m_titleView);

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);

    // The two cells are built once and kept, since their line edits hold the form's state. Row 0
    // is the read-only figure and row 1 the input; fillRows casts them back by these positions, so
    // order and type must stay as they are.
    for (int row = 0; row < 2; ++row) {
        auto *cell = new AuthorStyleOneCell(QStringLiteral("simulate%1").arg(row));
        cell->setLabelWidthConstraint(80);
        cell->setValueConstraint(10);
        cell->setParent(this);
        m_rows.append(cell);
    }
    auto *balanceRow = static_cast<AuthorStyleOneCell *>(m_rows.at(0));
    m_balanceTF = balanceRow->valueInput();
    m_balanceTF->setEnabled(false);
    auto *inputRow = static_cast<AuthorStyleOneCell *>(m_rows.at(1));
    m_buyTF = inputRow->valueInput();
    TradeAmount::restrict(m_buyTF);
    // The field is also the context object, so the connection ends with it. Text set by code
    // arrives here too, which keeps m_typed in step after the sell-all button or a clear().
    connect(m_buyTF, &QLineEdit::textChanged, m_buyTF, [this](const QString &text) {
        m_typed = text;
        liveCheck();
    });
    if (!isBuying()) {
        m_allSaleButton = new Button(QStringLiteral("全部赎回"), inputRow);
        m_allSaleButton->setGeometry(Window::Width - 75, 10, 60, 25);
        Brassel::blueClickStyle(m_allSaleButton);
        m_allSaleButton->setFont(Fonts::system(12));
        // Keeps long input from running under the button that lies over the right end of the
        // field.
        m_buyTF->setTextMargins(0, 0, 64, 0);
        connect(m_allSaleButton, &Button::clicked, this,
                [this] { m_buyTF->setText(TradeAmount::text(TradeAmount::centsOf(m_share))); });
    }

    m_footerView = makeSectionView<WithDrawFooterView>(this);
    m_footerView->setDelegate(this);
    // This height must match the one heightForFooter returns. It is set before the disclosure
    // label is added, because the label is placed 70 above the footer's bottom edge.
    m_footerView->resize(Window::Width, Window::Height - 140);
    m_footerView->setTopConstraints(45);
    m_confirmBtn = m_footerView->confirmBtn();
    m_confirmBtn->setText(QStringLiteral("确认"));
    TradeDisclosure::label(m_footerView, QRect(0, m_footerView->height() - 70, Window::Width, 44));

    fillRows();
    m_tableView->reloadData();
    liveCheck();
    // The limits the amount is checked against fill the form: until they have come, their failure says so.
    setLoadRequests({SimulationApi::MinPricePath}, [this] { checkMinPrice(); });
    requestUserInfo();
    checkMinPrice();
}

void FundMoneyInputViewController::viewDidAppear(bool animated) {
    PagedTableViewController::viewDidAppear(animated);
    m_buyTF->setFocus();
}

// Writes titles, the balance and the placeholder but not the input's text, so a limits reply that
// comes late leaves a half-typed amount in place.
void FundMoneyInputViewController::fillRows() {
    auto *balanceRow = static_cast<AuthorStyleOneCell *>(m_rows.at(0));
    auto *inputRow = static_cast<AuthorStyleOneCell *>(m_rows.at(1));
    if (isBuying()) {
        balanceRow->titleLabel()->setText(QStringLiteral("账户余额"));
        m_balanceTF->setText(Utils::toFormatPriceString(m_balance));
        inputRow->titleLabel()->setText(QStringLiteral("购买金额"));
        m_buyTF->setPlaceholderText(QStringLiteral("最低买入金额%1元").arg(Utils::toFormatPriceString(m_minPrice)));
    } else {
        balanceRow->titleLabel()->setText(QStringLiteral("持有份额"));
        m_balanceTF->setText(m_share);
        inputRow->titleLabel()->setText(QStringLiteral("赎回份额"));
        m_buyTF->setPlaceholderText(QStringLiteral("最多赎回%1份").arg(m_share));
    }
}

int FundMoneyInputViewController::numberOfSections(TableView *) {
    return 1;
}

int FundMoneyInputViewController::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal FundMoneyInputViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

// The result of the dequeue is ignored: the row's own cell from m_rows is returned, so the typed
// text outlives a reload.
TableViewCell *FundMoneyInputViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    TableViewCell *cell = m_rows.at(indexPath.row);
    tableView->dequeueReusableCell(cell->reuseIdentifier());
    return cell;
}

qreal FundMoneyInputViewController::heightForFooter(TableView *, int) {
    return Window::Height - 140;
}

QWidget *FundMoneyInputViewController::viewForFooter(TableView *, int) {
    return m_footerView;
}

// Both limits are inclusive and compared as whole numbers. With a minimum of 100, buying exactly
// 100 enables the button and 99 does not; with 80 shares held, selling 80 passes and 81 does not.
// It must run again whenever m_typed, m_busy or a limit changes.
void FundMoneyInputViewController::liveCheck() {
    const qint64 value = TradeAmount::cents(m_typed);
    const bool valid = isBuying() ? value >= TradeAmount::centsOf(m_minPrice) : value <= TradeAmount::centsOf(m_share);
    m_confirmBtn->setEnabled(!m_busy && !m_typed.isEmpty() && value > 0 && valid && TradeAmount::isSendable(value));
}

void FundMoneyInputViewController::requestUserInfo() {
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo().posted()));
}

// Runs at load and also as the callback given to setLoadRequests, so it shows the progress
// indicator itself.
void FundMoneyInputViewController::checkMinPrice() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(SimulationApi::minPrice(m_fundCode)));
}

void FundMoneyInputViewController::send() {
    // Set before liveCheck, which then disables the button before the request leaves.
    m_busy = true;
    liveCheck();
    HUD()->show(true);
    // The amount is written back from the parsed number, so the server gets one uniform form
    // instead of the raw typing.
    const QString amount = TradeAmount::text(TradeAmount::cents(m_typed));
    DataCenter::datacenter()->requestServer(constructNetTask(isBuying() ? SimulationApi::buy(m_fundCode, amount)
                                                                        : SimulationApi::sale(m_fundCode, amount)));
}

void FundMoneyInputViewController::didClickInView(Button *btn, QWidget *view) {
    if (view != m_footerView) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    if (m_busy)
        return;
    // send does no checking of its own, so the limits are applied again here, this time with a
    // message. Empty is tested before zero so that a blank field gets its own wording.
    const qint64 value = TradeAmount::cents(m_typed);
    if (isBuying()) {
        if (m_typed.isEmpty())
            showAlert(QStringLiteral("请输入金额"));
        else if (value == 0)
            showAlert(QStringLiteral("输入金额不能为0"));
        else if (value < TradeAmount::centsOf(m_minPrice))
            showAlert(QStringLiteral("金额已低于最低购买金额"));
        else if (TradeAmount::isSendable(value))
            send();
        return;
    }
    if (m_typed.isEmpty())
        showAlert(QStringLiteral("请输入份额"));
    else if (value == 0)
        showAlert(QStringLiteral("输入份额不能为0"));
    else if (value > TradeAmount::centsOf(m_share))
        showAlert(QStringLiteral("已超出持有份额"));
    else
        send();
}

void FundMoneyInputViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (task->ident == SimulationApi::MinPricePath) {
        m_balance = figure(result, "balance");
        if (isBuying())
            m_minPrice = figure(result, "min_price");
        // An amount typed earlier was judged by the old limit. For example, 50 passes while the
        // minimum is still "0" and has to fail once the reply brings 100.
        fillRows();
        liveCheck();
    } else if (task->ident == AccountApi::UserInfoPath) {
        UserInfoReply::copyPaymentDetails(result, User::shareInstance());
    } else if (task->ident == SimulationApi::BuyPath || task->ident == SimulationApi::SalePath) {
        m_busy = false;
        liveCheck();
        showAlert(QStringLiteral("操作成功"));
        backToSimulatedAccount();
    }
}

void FundMoneyInputViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    const bool trade = task->ident == SimulationApi::BuyPath || task->ident == SimulationApi::SalePath;
    // Only the trade's own failure ends the busy state. If the limits or user request fails while
    // a trade is under way, m_busy stays set and the button stays disabled.
    if (trade)
        m_busy = false;
    // Sent but unanswered: the trade may be booked, so it is not offered again as if refused.
    if (trade && task->isOutcomeUnknown()) {
        liveCheck();
        TradeFlow::openUnknownOutcome(this, builder());
        return;
    }
    // A refused trade starts over from an empty field, as the rows are drawn afresh.
    m_buyTF->clear();
    fillRows();
    m_tableView->reloadData();
    liveCheck();
}

// Prefers a simulated account screen already on the stack, so that no second copy is opened, and
// pushes a new one only when none is found. Without a navigation controller it does nothing.
void FundMoneyInputViewController::backToSimulatedAccount() {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    for (ViewController *screen : nav->viewControllers()) {
        if (ScreenRegistry::screenName(screen) != QLatin1String("SimulateViewController"))
            continue;
        // Empties the parameters left on the existing screen before going back to it. The cast
        // gives null for a screen of another kind, which is then shown unchanged.
        if (auto *full = qobject_cast<FullScreenViewController *>(screen))
            full->setPassDic({});
        nav->popToViewController(screen, true);
        return;
    }
    // The new screen receives this screen's own "step", or "0" if there was none.
    ViewController *account = ScreenRegistry::shared()->create(QStringLiteral("SimulateViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(account))
        full->setPassDic({{QStringLiteral("step"),
                           Utils::getNotNilString(passDic().value(QStringLiteral("step")), QStringLiteral("0"))}});
    nav->pushViewController(account, true);
}
