/*
 * Confirms a purchase, a redemption or a cancellation with the trade password; the builder string
 * picks the mode and the passed dictionary holds the order. Replies for the balance and the card
 * limit fill m_terms, and reload then redraws the rows and the confirm button from it. A press on
 * confirm checks the input and goes through send, which marks the screen busy and remembers the
 * request's path. processTask and processTaskError use that path to recognise the trade's answer,
 * end the busy state and move on to the next screen.
 */
#include "trading/pay/PayMentViewController.h"

#include "account/centre/UserInfoReply.h"
#include "core/api/AccountApi.h"
#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/User.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/pay/PayMentCells.h"
#include "trading/pay/PaySelectView.h"
#include "trading/sheet/TradeDisclosure.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QEvent>
#include <QLabel>

namespace {
// Room left between "确 认" and the keypad's top edge.
constexpr int KeypadGap = 10;

// The value with its number in red and its unit as it is.
void setRedNumber(QLabel *label, const QString &text) {
    // Relies on a unit of exactly one character: "100元" has four characters, so the range is {0,
    // 3} and the unit keeps its colour.
    Utils::getMulitColorLabel(text, label, Utils::getHexColor(QStringLiteral("ef443b")), TextRange{0, text.size() - 1});
}
} // namespace

PayMentViewController::PayMentViewController() = default;
PayMentViewController::~PayMentViewController() = default;

bool PayMentViewController::isMode(const char *mode) const {
    return builder() == QLatin1String(mode);
}

// A missing key gives an empty string, so callers cannot tell it from an empty value; hasOrderId
// looks at the key itself for that reason.
QString PayMentViewController::pass(const char *key) const {
    return m_order.value(QLatin1String(key)).toString();
}

// Tests that the key is there, not that it has a value. The answer decides which request is sent,
// which key holds the amount type and where a finished trade leads.
bool PayMentViewController::hasOrderId() const {
    return m_order.contains(QStringLiteral("orderId"));
}

// Whole cents, so comparing with the balance needs no floating point.
qint64 PayMentViewController::price() const {
    return TradeAmount::centsOf(pass("price"));
}

// Null until viewDidLoad has made the footer.
Button *PayMentViewController::confirmButton() const {
    return m_footer ? m_footer->confirmBtn() : nullptr;
}

void PayMentViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Must come first: the mode checks use the builder, but price, order id and share are all read
    // from this copy.
    m_order = passDic();
    m_sheet = new TradePasswordSheet(this, false);
    // The keypad's moves are watched so that the confirm button can be kept above it; see
    // eventFilter.
    m_sheet->keyboard()->installEventFilter(this);
    m_paySelectView = PaySelectView::forHost(this, [this](TradingApi::PayType source) { choosePaySource(source); });

    if (isMode("buy"))
        setNavTitle(QStringLiteral("支付"));
    else if (isMode("sale"))
        setNavTitle(QStringLiteral("赎回"));
    else if (isMode("cancel"))
        setNavTitle(QStringLiteral("撤销"));

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_sheet->followScroll(m_tableView);
    m_footer = makeSectionView<WithDrawFooterView>(this);
    m_footer->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_footer->confirmBtn());
    // The same height as heightForFooter returns. The disclosure below starts at Height - 264 and
    // is 44 high, so it ends 6 pixels above the footer's bottom edge.
    m_footer->resize(Window::Width, Window::Height - 214);
    m_footer->setTopConstraints(150);
    m_sheet->showInView(m_footer, 15, 40);
    TradeDisclosure::label(m_footer, QRect(0, Window::Height - 264, Window::Width, 44));
    // Needs the footer in place, since refreshConfirm uses its button without a null check.
    reload();

    // The user's details may not hold the card yet; the reply copies them into the shared User and
    // reloads.
    if (User::shareInstance()->bank_card.isEmpty())
        requestUserInfo();
    if (isMode("buy")) {
        // What the card and the account can pay decides the confirm: until each has come, its failure says so.
        setLoadRequests({TradingApi::BankLimitPath, TradingApi::BalancePath}, [this] {
            checkUserBank();
            checkUserBanlance();
        });
        checkUserBank();
        checkUserBanlance();
    } else if (returnsToCard()) {
        // A cancelled card purchase names the card the money goes back to, and that name comes
        // with the balance reply.
        checkUserBanlance();
    }
}

void PayMentViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    // Leaving the screen in any direction clears the typed password and closes the pay source
    // list.
    m_sheet->leave();
    if (m_paySelectView)
        m_paySelectView->dismiss();
}

void PayMentViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the table. Using -m_lift keeps the table
    // raised if the size changes while the keypad is up.
    if (m_tableView)
        m_tableView->setGeometry(0, -m_lift, width(), height());
}

bool PayMentViewController::eventFilter(QObject *watched, QEvent *event) {
    // The move is observed, not consumed: the event still goes to the base class.
    if (m_sheet && watched == m_sheet->keyboard() && event->type() == QEvent::Move)
        liftAboveKeypad();
    return FullScreenViewController::eventFilter(watched, event);
}

void PayMentViewController::liftAboveKeypad() {
    if (!m_tableView || !m_footer)
        return;
    Button *confirm = m_footer->confirmBtn();
    // mapTo gives the position with the current lift applied, so m_lift is added back to get the
    // resting position. With a resting bottom of 400 and the keypad at 350, the lift is 400 + 10 -
    // 350 = 60. On the next move the button maps to 340, and 340 + 60 is 400 again, so repeated
    // moves do not add up. Once the keypad is low enough, qMax brings the lift back to 0.
    const int bottom = confirm->mapTo(this, QPoint(0, confirm->height())).y() + m_lift;
    m_lift = qMax(0, bottom + KeypadGap - m_sheet->keyboard()->y());
    m_tableView->move(0, -m_lift);
}

void PayMentViewController::reload() {
    m_tableView->reloadData();
    refreshConfirm();
}

// Empty means no problem is known, which includes a balance that has not arrived yet.
// refreshConfirm is stricter and keeps the button off until the figures are there.
QString PayMentViewController::payProblem() const {
    if (!isMode("buy"))
        return {};
    if (m_terms.paysCash())
        return m_terms.hasAsset && m_terms.balance() < price() ? QStringLiteral("您的账户余额不足,请充值") : QString();
    return m_terms.cardRefuses() ? m_terms.limit.error_msg : QString();
}

// Buying needs a known and sufficient source: a balance equal to the price is enough, and a card
// needs its limit loaded and not refusing. The other modes depend on busy alone.
void PayMentViewController::refreshConfirm() {
    bool enabled = !m_terms.busy;
    if (isMode("buy")) {
        if (m_terms.paysCash())
            enabled = enabled && m_terms.hasAsset && m_terms.balance() >= price();
        else
            enabled = enabled && m_terms.hasLimit && !m_terms.cardRefuses();
    }
    m_footer->confirmBtn()->setEnabled(enabled);
}

int PayMentViewController::numberOfSections(TableView *) {
    return 1;
}

int PayMentViewController::numberOfRowsInSection(TableView *, int) {
    // The third row shows payProblem, so this condition has to follow the same cases as that
    // method.
    const bool cannotPay = isMode("buy") && ((m_terms.paysCash() && m_terms.hasAsset && m_terms.balance() < price()) ||
                                             (!m_terms.paysCash() && m_terms.cardRefuses()));
    return cannotPay ? 3 : 2;
}

qreal PayMentViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 2 ? 20 : 45;
}

qreal PayMentViewController::heightForHeader(TableView *, int) {
    return 36;
}

qreal PayMentViewController::heightForFooter(TableView *, int) {
    return Window::Height - 214;
}

QWidget *PayMentViewController::viewForFooter(TableView *, int) {
    return m_footer;
}

TableViewCell *PayMentViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const bool buying = isMode("buy") || isMode("simulat_buy");
    if (indexPath.row == 0) {
        auto *cell = new PayMentTableCell;
        if (buying) {
            cell->titleLabel()->setText(QStringLiteral("购买金额"));
            setRedNumber(cell->valueLabel(), Utils::toFormatPriceString(pass("price")) + QStringLiteral("元"));
        } else if (isMode("cancel")) {
            // The amount is read from "share" in both cases; the side decides whether it is money
            // or fund shares. Cancelling a purchase concerns money, cancelling anything else
            // concerns shares.
            const bool money = ReplyCodes::as<ReplyCodes::OrderSide>(cancelledType()) == ReplyCodes::OrderSide::Buy;
            cell->titleLabel()->setText(money ? QStringLiteral("撤销金额") : QStringLiteral("撤销份额"));
            setRedNumber(cell->valueLabel(), pass("share") + (money ? QStringLiteral("元") : QStringLiteral("份")));
        } else {
            cell->titleLabel()->setText(OutsideText::join(QStringLiteral("赎回  %1"), pass("programmName")));
            // Gives the title, which includes the fund name, most of the row; the value label is
            // not needed here.
            cell->setWidthConstraint(300);
            cell->valueLabel()->hide();
        }
        return cell;
    }
    if (indexPath.row == 1 && isMode("buy")) {
        auto *cell = new PaymentBankCellTableViewCell;
        // Until the balance reply arrives neither source can be described, so the row stays
        // without bank text.
        if (!m_terms.hasAsset)
            return cell;
        if (m_terms.paysCash()) {
            cell->bankInfoLabel()->setText(
                QStringLiteral("zev (%1)").arg(Utils::toFormatPriceString(TradeAmount::text(m_terms.balance()))));
            cell->tipInfoLabel()->hide();
            // Must follow the hide above: this call lays the cell out again, now as a single line.
            cell->setTopConstraint(6);
        } else {
            cell->bankInfoLabel()->setText(m_terms.cardName(QStringLiteral("%1 (%2)")));
            // The limit has its own request and can come later than the card's name; its reply
            // reloads the table and fills this line in.
            if (m_terms.hasLimit)
                cell->tipInfoLabel()->setText(
                    QStringLiteral("单次最多支付%1").arg(Utils::toFormatPriceString(m_terms.limit.max_per_txn)));
        }
        return cell;
    }
    if (indexPath.row == 1) {
        auto *cell = new PayMentTableCell;
        cell->titleLabel()->setText(QStringLiteral("到账方式"));
        cell->valueLabel()->setText(arrival());
        return cell;
    }
    // Row 2 exists just when numberOfRowsInSection has found that the chosen source cannot pay.
    auto *cell = new PayMentTipCell;
    cell->tipLabel()->setText(payProblem());
    return cell;
}

// The two kinds of order spell this key differently, so reading it directly elsewhere would miss
// one of them.
QString PayMentViewController::cancelledType() const {
    return hasOrderId() ? pass("amountType") : pass("amount_type");
}

// True when all three hold: the mode is cancel, the cancelled order is a purchase, and it was paid
// by card. Both the balance request in viewDidLoad and the arrival row depend on it.
bool PayMentViewController::returnsToCard() const {
    return isMode("cancel") && ReplyCodes::as<ReplyCodes::OrderSide>(cancelledType()) == ReplyCodes::OrderSide::Buy &&
           pass("payType") == TradingApi::wire(TradingApi::PayType::Card);
}

QString PayMentViewController::arrival() const {
    if (!returnsToCard())
        return QStringLiteral("zev");
    // A placeholder until the card's name is known; the balance reply reloads the row.
    if (!m_terms.hasAsset)
        return QStringLiteral("--");
    return m_terms.cardName(QStringLiteral("%1 (%2)"));
}

void PayMentViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The source must not change while a trade is running, or the screen would show another one
    // than the request carries.
    if (!isMode("buy") || indexPath.row != 1 || m_terms.busy)
        return;
    m_paySelectView->offer(this, m_terms.asset, TradeAmount::text(price()));
}

void PayMentViewController::choosePaySource(TradingApi::PayType source) {
    m_terms.pay = source;
    // A new pay source needs the password typed again.
    m_sheet->clear();
    reload();
}

void PayMentViewController::requestUserInfo() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo()));
}

void PayMentViewController::checkUserBank() {
    // The limit is asked for this price, so the reply's refusal applies to this payment and not to
    // the card in general.
    DataCenter::datacenter()->requestServer(constructNetTask(TradingApi::bankLimit(TradeAmount::text(price()))));
}

void PayMentViewController::checkUserBanlance() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(TradingApi::balance()));
}

void PayMentViewController::send(const NetRequest &request) {
    // The box is emptied by every submit; a new try needs the digits again.
    m_sheet->leave();
    // Busy and the path are set before the request leaves, so that any answer finds them. Busy
    // also disables confirm and the choice of pay source.
    m_terms.busy = true;
    m_tradePath = request.path;
    refreshConfirm();
    HUD()->show(true);
    NetTask *task = constructNetTask(request);
    DataCenter::datacenter()->requestServer(task);
}

void PayMentViewController::didClickInView(Button *btn, QWidget *view) {
    // Buttons of other views belong to the base class.
    if (view != m_footer) {
        FullScreenViewController::didClickInView(btn, view);
        return;
    }
    // The submit handler tests busy itself, so a second call during a running trade does nothing.
    if (m_terms.busy)
        return;
    const QString password = m_sheet->typed();
    // Five characters are refused and six go through; the text is checked for length alone here.
    if (password.size() <= 5) {
        showAlert(QStringLiteral("请输入6位数字交易密码"));
        return;
    }
    if (isMode("buy")) {
        // A zero or negative price sends nothing.
        if (price() <= 0)
            return;
        // A limit that has not loaded blocks the payment just like one that refuses. The first has
        // no message yet, so the user is told that the query is still running.
        if (!m_terms.paysCash() && (!m_terms.hasLimit || m_terms.limit.refuses())) {
            showAlert(m_terms.limit.error_msg.isEmpty() ? QStringLiteral("正在查询银行卡限额,请稍候")
                                                        : m_terms.limit.error_msg);
            return;
        }
        if (m_terms.paysCash() && m_terms.balance() < price()) {
            showAlert(QStringLiteral("您的账户余额不足"));
            return;
        }
        // Paying one fund of the order names it; without it the server takes the whole unpaid order.
        send(hasOrderId() ? TradingApi::payProgramme(pass("orderId"), pass("fundCode"), m_terms.pay, password)
                          : TradingApi::buy(pass("fundCode"), TradeAmount::text(price()), m_terms.pay, password));
        return;
    }
    // This mode shows the purchase amount but never sends a trade.
    if (isMode("simulat_buy"))
        return;
    if (isMode("cancel")) {
        send(hasOrderId() ? TradingApi::cancel(pass("orderId"), pass("amountType"), pass("tyyid"), password)
                          : TradingApi::cancel(pass("amount_type"), pass("tyyid"), password));
        return;
    }
    // An order is redeemed by its id alone; without one the fund and the number of shares must be
    // named.
    if (hasOrderId())
        send(TradingApi::redeemOrder(pass("orderId"), password));
    else
        send(TradingApi::sale(pass("fundCode"), pass("share"), password));
}

// Any mode other than buy and cancel counts as a redemption.
QString PayMentViewController::resultBuilder() const {
    if (isMode("buy"))
        return QStringLiteral("rich");
    return isMode("cancel") ? QStringLiteral("cancel") : QStringLiteral("redeem");
}

void PayMentViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    // The three information replies each update their data and reload, without ending a running
    // trade.
    if (task->ident == AccountApi::UserInfoPath) {
        UserInfoReply::copyPaymentDetails(result.toObject(), User::shareInstance());
        reload();
        return;
    }
    if (task->ident == TradingApi::BalancePath) {
        m_terms.takeAsset(result);
        reload();
        return;
    }
    if (task->ident == TradingApi::BankLimitPath) {
        m_terms.takeLimit(result);
        reload();
        return;
    }
    // From here on the reply belongs to the trade that send started.
    if (task->ident != m_tradePath)
        return;
    // The task outlives the request, so the password is taken out before any other screen is
    // opened.
    task->params.remove(QStringLiteral("password"));
    m_terms.busy = false;
    refreshConfirm();
    if (task->ident == TradingApi::CancelPath) {
        showAlert(QStringLiteral("撤销成功"));
        if (PassValueDelegate *delegate = passDelegate())
            delegate->passValue(QVariant());
        if (NavigationController *nav = navigationController())
            nav->popViewController(true);
        return;
    }
    if (hasOrderId()) {
        ViewController *record = ScreenRegistry::shared()->create(QStringLiteral("BuyProResultViewController"));
        if (auto *full = qobject_cast<FullScreenViewController *>(record)) {
            // Mode and order are handed over before the record joins the stack, so it has both
            // when it is shown.
            full->setBuilder(isMode("buy") ? QStringLiteral("buy") : QStringLiteral("sale"));
            full->setPassDic(TradeFlow::carryOn(this));
        }
        // The record takes the used form's place, so going back never offers a finished payment again.
        NavigationController *nav = navigationController();
        QList<ViewController *> stack = nav->viewControllers();
        stack.removeOne(this);
        nav->setViewControllers(stack << record, true);
        return;
    }
    // Without an order object there are no ids to follow, so the plain result screen shows the
    // server's message with code "0".
    if (!result.isObject()) {
        TradeFlow::openResult(this, resultBuilder(), QStringLiteral("0"), task->message);
        return;
    }
    const QJsonObject order = result.toObject();
    const bool buying = isMode("buy");
    TradeFlow::openOrderProgress(
        this, buying ? AssetsApi::OrderKind::Purchase : AssetsApi::OrderKind::Sale,
        Utils::getNotNilString(order.value(QStringLiteral("third_part_order_id")).toVariant()),
        Utils::getNotNilString(
            order.value(buying ? QStringLiteral("detailId") : QStringLiteral("order_detail_id")).toVariant()));
}

void PayMentViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // Failures of the information requests stop here. The busy test also ignores an error for a
    // trade that has already been answered.
    if (task->ident != m_tradePath || !m_terms.busy)
        return;
    task->params.remove(QStringLiteral("password"));
    m_terms.busy = false;
    refreshConfirm();
    // The trade never left, so the form stays open for another try; the password has to be typed
    // again because send emptied the box.
    if (!task->sent)
        return;
    // A trade that may have reached the server must not be shown as failed, or the user might pay
    // twice. It gets its own screen, while a definite failure shows the message with code "-1".
    if (task->isOutcomeUnknown())
        TradeFlow::openUnknownOutcome(this, resultBuilder());
    else
        TradeFlow::openResult(this, resultBuilder(), QStringLiteral("-1"), task->message);
}
