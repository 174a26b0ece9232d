/*
 * Confirms and pays an order passed in as a map. Three requests bring the balance, the card's
 * limit and the fund terms; the pay button stays off until they have come, the agreement is ticked
 * and no order is under way. A tap then checks the amount against the chosen pay source and opens
 * the password sheet, whose password is sent with the order. A reply opens the detail screen; an
 * error frees the button again, and an unknown outcome is handed to TradeFlow.
 */
#include "programmes/follow/BuyProCommitOrderViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "programmes/follow/BuyProCommitOrderCells.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/pay/PaySelectView.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

BuyProCommitOrderViewController::BuyProCommitOrderViewController() = default;
BuyProCommitOrderViewController::~BuyProCommitOrderViewController() = default;

// A key the order lacks gives an empty string, not an error.
QString BuyProCommitOrderViewController::pass(const char *key) const {
    return m_order.value(QLatin1String(key)).toString();
}

void BuyProCommitOrderViewController::viewDidLoad() {
    // Taken ahead of the base class, so pass() already works for whatever that calls while
    // loading.
    m_order = passDic();
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("确认订单"));
    m_paySelectView = PaySelectView::forHost(this, [this](TradingApi::PayType source) { choosePaySource(source); });

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    m_sheet = new TradePasswordSheet(this, true);
    m_sheet->followScroll(m_tableView);

    // The footer is built once and lives with the table.
    m_viewFooter = new BuyFundFooter(m_tableView);
    m_viewFooter->hide();
    m_viewFooter->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_viewFooter->sureButton());
    m_viewFooter->resize(Window::Width, Window::Height - 195);
    m_footerTipLabel = new Label(m_viewFooter);
    m_footerTipLabel->setGeometry(15, 170, Window::Width - 30, 40);
    m_footerTipLabel->setWordWrap(true);
    m_footerTipLabel->setFont(Fonts::system(12));
    m_footerTipLabel->setStyleSheet(QStringLiteral("color: #fb9402;"));
    // Written once: ppAmount comes from the passed order, which is not changed after this.
    m_footerTipLabel->setText(QStringLiteral("使用zev支付,将只购买组合相应比例的基金,不再重复购买zev,实际支付金额%1元")
                                  .arg(Utils::toFormatPriceString(pass("ppAmount"))));
    // The rows and the footer are first drawn without terms, with the pay button off; the replies
    // to load() fill them in.
    m_tableView->reloadData();
    refreshFooter();
    load();
    // After an order, this one's or another screen's, the balance, the card's limit and the terms are read afresh.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            m_terms.forget();
            // This alone makes hasTerms() false, so refreshFooter turns the pay button off until
            // the fund terms have come again.
            m_hasFundMin = false;
            m_tableView->reloadData();
            refreshFooter();
            load();
        },
        OwnChanges::ReadAfresh);
}

// The balance, the card's limit and the terms fill the order: until each has come, its failure says so.
void BuyProCommitOrderViewController::load() {
    // These are the three paths requestTerms posts. A further request has to be added here, there
    // and in hasTerms().
    setLoadRequests({TradingApi::BalancePath, TradingApi::BankLimitPath, ProgrammeApi::FundMinPricePath},
                    [this] { requestTerms(); });
    requestTerms();
}

void BuyProCommitOrderViewController::requestTerms() {
    // Turned into cents and back, so the limit is asked for with the same text that sendOrder
    // later sends as the price.
    const QString price = TradeAmount::text(TradeAmount::centsOf(pass("price")));
    HUD()->show(true);
    post(TradingApi::balance().posted());
    post(TradingApi::bankLimit(price).posted());
    post(ProgrammeApi::fundMinPrice(pass("code")));
}

// The replies may come in whichever order. The balance serves the cash check in sure(), the limit
// serves the card check, and the fund terms fill the footer's tips.
bool BuyProCommitOrderViewController::hasTerms() const {
    return m_terms.hasAsset && m_terms.hasLimit && m_hasFundMin;
}

void BuyProCommitOrderViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    // The sheet and the pay panel belong to this order, so both are put away when the screen goes.
    m_sheet->leave();
    if (m_paySelectView)
        m_paySelectView->dismiss();
}

void BuyProCommitOrderViewController::post(const NetRequest &request) {
    NetTask *task = constructNetTask(request);
    DataCenter::datacenter()->requestServer(task);
}

void BuyProCommitOrderViewController::report(const QString &event) const {
    OrvexStatistician::event(event, {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

int BuyProCommitOrderViewController::numberOfSections(TableView *) {
    return 1;
}

int BuyProCommitOrderViewController::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal BuyProCommitOrderViewController::heightForRow(TableView *, const IndexPath &) {
    return 55;
}

qreal BuyProCommitOrderViewController::heightForHeader(TableView *, int) {
    return 20;
}

qreal BuyProCommitOrderViewController::heightForFooter(TableView *, int) {
    // As tall as the footer's own frame, so its disclosure at the bottom stays on the screen.
    return Window::Height - 195;
}

QWidget *BuyProCommitOrderViewController::viewForFooter(TableView *, int) {
    // Brings the tips and the button up to date whenever the table asks for the footer.
    refreshFooter();
    return m_viewFooter;
}

TableViewCell *BuyProCommitOrderViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 1) {
        auto *cell = new BuyProCommitOrderCell_1;
        cell->amoutLabel->setText(Utils::toFormatPriceString(pass("price")));
        return cell;
    }
    // Built anew at each call and never reused, so the cash branch can rely on the tip the cell
    // starts with; only the card branch replaces it.
    auto *cell = new BuyProCommitOrderCell_0;
    if (m_terms.paysCash()) {
        cell->payMethodName->setText(QStringLiteral("zev"));
        cell->blanceLabel->setText(FigureText::money(m_terms.asset.amount));
    } else {
        // The card is named once the balance has brought it.
        cell->payMethodName->setText(m_terms.cardName(QStringLiteral("%1(%2)")));
        cell->tipLabel->setText(QStringLiteral("单次支付限额"));
        cell->blanceLabel->setText(FigureText::money(m_terms.limit.max_per_txn));
    }
    return cell;
}

void BuyProCommitOrderViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // Only the pay source can be chosen. It is locked while an order is under way, so the row
    // keeps showing the source that was sent.
    if (indexPath.row != 0 || m_terms.busy)
        return;
    m_paySelectView->offer(this, m_terms.asset, TradeAmount::text(TradeAmount::centsOf(pass("price"))));
}

void BuyProCommitOrderViewController::choosePaySource(TradingApi::PayType source) {
    // Choosing the same source again starts the password over.
    if (source == m_terms.pay)
        m_sheet->clear();
    // m_terms holds the balance and the card's limit side by side, so a change of source needs a
    // redraw but no new request.
    m_terms.pay = source;
    m_tableView->reloadData();
}

// The one place that decides whether the pay button is on; it has to be called after each change
// to the busy flag, the terms or the tick.
void BuyProCommitOrderViewController::refreshFooter() {
    m_viewFooter->hideWarning();
    m_viewFooter->sureButton()->setText(QStringLiteral("确认支付"));
    QLabel *tips[] = {m_viewFooter->tipOneLabel(), m_viewFooter->tipTwoLabel(), m_viewFooter->tipThreeLabel()};
    // value(i) gives an empty variant past the end, so with fewer than three lines in depict the
    // remaining tips are blank.
    for (int i = 0; i < 3; ++i)
        tips[i]->setText(m_buyFundMin.depict.value(i).toString());
    m_viewFooter->sureButton()->setEnabled(!m_terms.busy && hasTerms() && m_viewFooter->agreeBtn()->isSelected());
}

void BuyProCommitOrderViewController::footerBtnDidClick(Button *btn) {
    // A button with another tag is taken to be the pay button.
    if (btn->tag() == BuyFundFooter::AgreeTag) {
        btn->setSelected(!btn->isSelected());
        refreshFooter();
        return;
    }
    sure();
}

void BuyProCommitOrderViewController::sure() {
    // Repeats the conditions refreshFooter puts on the button, so an order cannot start from a
    // call that comes by another way.
    if (m_terms.busy || !hasTerms() || !m_viewFooter->agreeBtn()->isSelected())
        return;
    // Amounts are compared in cents and an equal one passes: with a limit of 5000.00, a price of
    // 5000.00 goes on and 5000.01 stops. Cash is measured by ppAmount instead, so a price of 1000
    // with a ppAmount of 800 passes on a balance of 850.
    if (!m_terms.paysCash() && TradeAmount::centsOf(pass("price")) > m_terms.cardMost()) {
        showAlert(QStringLiteral("已超出银行单次支付限额"));
        return;
    }
    // The cash account is charged the order less the cash fund's part.
    if (m_terms.paysCash() && TradeAmount::centsOf(pass("ppAmount")) > m_terms.balance()) {
        showAlert(QStringLiteral("zev余额不足请选择银行卡支付"));
        return;
    }
    // Nothing is sent yet; the order goes out from didClickInView once the sheet hands over a
    // password.
    m_sheet->showPasswordView(this);
}

// The sheet is asked first, and a click it does not answer goes on to the base class.
void BuyProCommitOrderViewController::didClickInView(Button *btn, QWidget *view) {
    if (!m_sheet->answerPanel(this, btn, view, m_terms.busy, [this](const QString &password) { sendOrder(password); }))
        PagedTableViewController::didClickInView(btn, view);
}

void BuyProCommitOrderViewController::sendOrder(const QString &password) {
    // Set, and shown on the button, before the order is posted, so a second tap cannot send the
    // order twice.
    m_terms.busy = true;
    refreshFooter();
    HUD()->show(true);
    post(ProgrammeApi::buyFundGroup(pass("vuserId"), TradeAmount::text(TradeAmount::centsOf(pass("price"))),
                                    m_terms.pay, password));
    report(QStringLiteral("surePay "));
}

void BuyProCommitOrderViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == ProgrammeApi::BuyFundGroupPath) {
        // The password has done its work once the reply is here, so it does not stay in the task's
        // parameters.
        task->params.remove(QStringLiteral("password"));
        // Freed before the detail screen opens, so this screen can be used again on return.
        m_terms.busy = false;
        refreshFooter();
        openDetail(result.toObject());
        return;
    }
    if (task->ident == TradingApi::BalancePath) {
        m_terms.takeAsset(result);
    } else if (task->ident == TradingApi::BankLimitPath) {
        m_terms.takeLimit(result);
    } else if (task->ident == ProgrammeApi::FundMinPricePath) {
        const QJsonObject terms = result.toObject();
        m_buyFundMin = Utils::objectWithDictionary<BuyFundMin>(QVariant(terms.value(QStringLiteral("fundMinPrice"))));
        // depict lies beside fundMinPrice in the reply, not inside it. The line above replaces the
        // whole model, so depict must be filled in after it.
        m_buyFundMin.depict = terms.value(QStringLiteral("depict")).toArray().toVariantList();
        m_hasFundMin = true;
    } else {
        // A reply for another path changes nothing shown here, so the redraw below is skipped.
        return;
    }
    refreshFooter();
    m_tableView->reloadData();
}

void BuyProCommitOrderViewController::openDetail(const QJsonObject &order) {
    // placedAt is in whole seconds: a clock at 5999 milliseconds gives 5.
    const QVariantMap detail{
        {QStringLiteral("tuserId"), pass("vuserId")},
        {QStringLiteral("recordId"), Utils::getNotNilString(order.value(QStringLiteral("orderFunds")).toVariant())},
        {QStringLiteral("step"), pass("step")},
        // When the order was placed, in case its detail does not say.
        {QStringLiteral("placedAt"), Clock::shared()->msecsSinceEpoch() / 1000}};
    // Success is reported only if the detail screen was really opened.
    if (pushScreen(navigationController(), QStringLiteral("BuyProDetailViewController"), {.passDic = detail}))
        report(QStringLiteral("paySuccess"));
}

void BuyProCommitOrderViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    report(QStringLiteral("payFail"));
    // A failed request for the terms ends here: it raises no flag of hasTerms() and leaves the
    // busy flag to the order it belongs to.
    if (task->ident != ProgrammeApi::BuyFundGroupPath)
        return;
    // Taken out after a failure just as after a reply, and before the task is looked at further.
    task->params.remove(QStringLiteral("password"));
    // Lets the user try again after a refused order.
    m_terms.busy = false;
    refreshFooter();
    // Sent but unanswered: the order may exist; the records page tells.
    if (task->isOutcomeUnknown())
        TradeFlow::openUnknownOutcome(this, QStringLiteral("rich"));
}
