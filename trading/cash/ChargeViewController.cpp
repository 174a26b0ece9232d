/*
 * Takes a transfer between the card and the cash account from the typed amount to the record page.
 * The replies fill m_terms, and the card row, the two text lines and the confirm button are drawn
 * from it. A withdrawal goes straight from confirm to the password panel, while a top-up first
 * asks for the limit again with its amount and opens the panel if the reply does not refuse.
 * Answers return through processTask() or processTaskError(), matched by path, and m_terms.busy
 * keeps the confirm button off until then.
 */
#include "trading/cash/ChargeViewController.h"

#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/cash/ChargeCells.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/models/AmountRecordInfo.h"
#include "trading/pay/PaySelectCells.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradeDisclosure.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLineEdit>
#include <QUrl>

namespace {
// In cents: 50000 is the 500 yuan also written out in the alert of checkCharge() and in the rule
// line of refreshInfo(), so the three must change together.
constexpr qint64 MinCharge = 50000;
const QString BankRow = QStringLiteral("ChargeBankRow");
const QString AmountRow = QStringLiteral("ChargeAmountRow");

} // namespace

ChargeViewController::ChargeViewController() = default;

void ChargeViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(builder() == QLatin1String("charge") ? QStringLiteral("转入") : QStringLiteral("转出"));
    m_sheet = new TradePasswordSheet(this, true);

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_sheet->followScroll(m_tableView);

    // The header and footer of section 1 are made once and handed out by viewForHeader() and
    // viewForFooter(), so they must exist before reloadData() below.
    m_infoView = makeSectionView<QWidget>(this);
    auto *icon = new ImageView(m_infoView);
    icon->setGeometry(15, 9, 12, 12);
    icon->setImage(Image::named(QStringLiteral("未知"), QSize(12, 12)));
    m_infoLabel = new Label(m_infoView);
    m_infoLabel->setGeometry(30, 9, 300, 14);
    m_infoLabel->setFont(Fonts::system(12));
    m_infoLabel->setStyleSheet(QStringLiteral("color: #999999;"));

    m_footerView = makeSectionView<WithDrawFooterView>(this);
    m_footerView->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_footerView->confirmBtn());
    // heightForFooter() returns this same height; change both together.
    m_footerView->resize(Window::Width, Window::Height - 214);
    m_footerView->setTopConstraints(46);
    m_ruleLabel = new Label(m_footerView);
    m_ruleLabel->setGeometry(15, 15, 345, 18);
    m_ruleLabel->setFont(Fonts::system(14));
    m_ruleLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    TradeDisclosure::label(m_footerView, QRect(0, m_footerView->height() - 50, Window::Width, 44));

    m_tableView->reloadData();
    refreshInfo();
    load();
    // A transfer, this one's or another screen's, leaves the balance and the limit as they were: the form reads them
    // afresh, without the amount typed for it.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            // The terms are forgotten first, because clearing a filled field fires textChanged,
            // which empties m_typed and runs refreshConfirm() against m_terms.
            m_terms.forget();
            if (m_moneyTF)
                m_moneyTF->clear();
            m_tableView->reloadData();
            refreshInfo();
            load();
        },
        OwnChanges::ReadAfresh);
}

void ChargeViewController::load() {
    // The card's limit and the account's balance fill the form: until each has come, its failure says so.
    setLoadRequests(isWithdraw() ? QStringList{TradingApi::BalancePath}
                                 : QStringList{TradingApi::BankLimitPath, TradingApi::BalancePath},
                    [this] {
                        if (!isWithdraw())
                            checkUserBank();
                        checkUserBanlance();
                    });
    checkUserBank();
    checkUserBanlance();
}

void ChargeViewController::viewDidAppear(bool animated) {
    PagedTableViewController::viewDidAppear(animated);
    // The field is made in cellForRow(), so it is null until the table has built the amount row.
    if (m_moneyTF)
        m_moneyTF->setFocus();
}

void ChargeViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    m_sheet->leave();
}

// Every request of this screen goes through here. The backs map travels on the task and is there
// again when the answer comes, which is how processTask() tells the limit check made on confirm
// from the one that loads the form.
void ChargeViewController::send(const NetRequest &request, const QVariantMap &backs) {
    HUD()->show(true);
    NetTask *task = constructNetTask(request);
    task->backs = backs;
    DataCenter::datacenter()->requestServer(task);
}

void ChargeViewController::checkUserBank() {
    // "1" stands where checkCharge() puts the typed amount. No backs are sent, so the answer only
    // fills in the terms and opens no panel.
    send(TradingApi::bankLimit(QStringLiteral("1")).posted());
}

void ChargeViewController::checkUserBanlance() {
    send(TradingApi::balance().posted());
}

int ChargeViewController::numberOfSections(TableView *) {
    return 2;
}

int ChargeViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal ChargeViewController::heightForRow(TableView *, const IndexPath &) {
    return 55;
}

qreal ChargeViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0.01 : 30;
}

QWidget *ChargeViewController::viewForHeader(TableView *, int section) {
    return section == 0 ? nullptr : m_infoView;
}

qreal ChargeViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0 : Window::Height - 214;
}

QWidget *ChargeViewController::viewForFooter(TableView *, int section) {
    return section == 0 ? nullptr : m_footerView;
}

TableViewCell *ChargeViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        // The cast relies on the identifier: each of the two row names is used for one cell type
        // only.
        auto *cell = static_cast<ChargeBankCell *>(tableView->dequeueReusableCell(BankRow));
        if (!cell)
            cell = new ChargeBankCell(BankRow);
        const QPixmap card = Image::named(QStringLiteral("银行卡"), QSize(30, 30));
        // Without a logo the bundled card picture is shown; with one, the same picture is passed
        // along as the placeholder.
        const QString logo = Utils::URLDecodedString(m_terms.asset.logo);
        if (logo.isEmpty())
            cell->bankIcon()->setImage(card);
        else
            cell->bankIcon()->setImageWithURL(QUrl(logo), card);
        cell->bankNameAndTrailNumLB()->setText(m_terms.asset.payment_name);
        // A missing tail number leaves the label blank instead of showing empty brackets; 1234
        // gives 尾号(1234).
        cell->trailNumLB()->setText(
            m_terms.asset.tail_nuber.isEmpty() ? QString() : QStringLiteral("尾号(%1)").arg(m_terms.asset.tail_nuber));
        return cell;
    }
    auto *cell = static_cast<ChargeTableViewCell0_1 *>(tableView->dequeueReusableCell(AmountRow));
    // The field is set up only when the cell is made, so a reused cell is not connected a second
    // time.
    if (!cell) {
        cell = new ChargeTableViewCell0_1(AmountRow);
        TradeAmount::restrict(cell->amountValueTF());
        // m_typed follows each change of the field, the clear() after a reload included. The
        // checks and the orders read m_typed, not the widget.
        connect(cell->amountValueTF(), &QLineEdit::textChanged, cell->amountValueTF(), [this](const QString &text) {
            m_typed = text;
            refreshConfirm();
        });
        m_moneyTF = cell->amountValueTF();
        // The amount is what the form is for: the keyboard lands there, past the card above it.
        FocusLanding::setLanding(this, m_moneyTF);
    }
    return cell;
}

// Rewrites both lines from m_terms and ends with refreshConfirm(), so code that changes the terms
// needs to call only this.
void ChargeViewController::refreshInfo() {
    const QColor red = Utils::getHexColor(QStringLiteral("ef443b"));
    // A limit, an amount or a date not come yet is not written at all.
    if (!m_terms.hasAsset || (!isWithdraw() && !m_terms.hasLimit)) {
        m_infoLabel->clear();
        m_ruleLabel->clear();
    } else if (isWithdraw()) {
        const QString date =
            Utils::formatTimeInterval(m_terms.asset.income_time.toDouble(), QStringLiteral("MM-dd HH:mm"));
        // The range must fit the wording: 预计 takes 2 characters and a date such as 05-12 09:30
        // takes 11, so exactly the date turns red.
        Utils::getMulitColorLabel(QStringLiteral("预计%1到账").arg(date), m_infoLabel, red, TextRange{2, 11});
        const QString rule = QStringLiteral("最多可转出金额%1元").arg(m_terms.asset.amount);
        // The words before the figure are 7 characters long. For 12.50 the text has 13, so the red
        // part is the last 6, with 元 included.
        Utils::getMulitColorLabel(rule, m_ruleLabel, red, TextRange{7, rule.size() - 7});
    } else {
        // Nine characters come before the limit, and the length is that of the limit alone, so 元
        // stays out of the red here.
        Utils::getMulitColorLabel(QStringLiteral("该卡本次最多可转入%1元").arg(m_terms.limit.max_per_txn), m_infoLabel,
                                  red, TextRange{9, m_terms.limit.max_per_txn.size()});
        // The card's refusal takes the place of the minimum and the arrival date, and is red from
        // end to end.
        if (m_terms.cardRefuses()) {
            Utils::getMulitColorLabel(m_terms.limit.error_msg, m_ruleLabel, red,
                                      TextRange{0, m_terms.limit.error_msg.size()});
        } else {
            const QString rule =
                QStringLiteral("最少转入500元,预计收益到账时间%1")
                    .arg(Utils::formatTimeInterval(m_terms.asset.income_time.toDouble(), QStringLiteral("MM-dd")));
            // The text before the date counts 17 characters, the digits of 500 and the comma among
            // them, which leaves the 5 of a date such as 05-12. Rewording the sentence means
            // counting again.
            Utils::getMulitColorLabel(rule, m_ruleLabel, red, TextRange{17, rule.size() - 17});
        }
    }
    refreshConfirm();
}

void ChargeViewController::refreshConfirm() {
    const qint64 amount = TradeAmount::cents(m_typed);
    // All bounds are in cents and inclusive. For a top-up, 500 becomes 50000 and passes while
    // 499.99 becomes 49999 and fails; for a withdrawal, a balance of 12.50 allows 12.50 but not
    // 12.51.
    const bool taken =
        isWithdraw() ? amount > 0 && amount <= m_terms.balance() : amount >= MinCharge && amount <= m_terms.cardMost();
    // A pending request overrides a good amount, so each change of busy has to be followed by a
    // call to this method.
    m_footerView->confirmBtn()->setEnabled(TradeAmount::confirmable(m_typed, taken) && !m_terms.busy);
}

// Tests the same bounds as the button, with an alert for each, and then puts this very amount to
// the server. The password panel opens from the reply, not from here.
void ChargeViewController::checkCharge() {
    const qint64 amount = TradeAmount::cents(m_typed);
    if (m_typed.isEmpty() || amount < MinCharge) {
        showAlert(QStringLiteral("请输入不少于500元的金额"));
        return;
    }
    if (amount > m_terms.cardMost()) {
        showAlert(QStringLiteral("输入金额不能超过最高可支付金额"));
        return;
    }
    m_terms.busy = true;
    refreshConfirm();
    // Only the presence of backs matters, not the value. Without it processTask() would take the
    // reply for a plain load, leaving busy set and the panel closed.
    send(TradingApi::bankLimit(TradeAmount::text(amount)).posted(), {{QStringLiteral("back"), QStringLiteral("back")}});
}

// Has no range check of its own: it counts on checkCharge() having passed the amount before the
// panel opened.
void ChargeViewController::requestCharge(const QString &password) {
    if (password.size() < 6) {
        showAlert(QStringLiteral("请输入正确密码"));
        return;
    }
    m_terms.busy = true;
    refreshConfirm();
    // Turning the text into cents and back gives the order the same form of amount that the limit
    // check was sent.
    send(TradingApi::recharge(TradeAmount::text(TradeAmount::cents(m_typed)), password));
}

void ChargeViewController::requestWithDraw(const QString &password) {
    if (password.size() < 6) {
        showAlert(QStringLiteral("请输入6位数字密码"));
        return;
    }
    const qint64 amount = TradeAmount::cents(m_typed);
    // No server check comes before a withdrawal, so the bounds are tested here. 100 cents is the 1
    // yuan of the alert: 99 is refused, and the whole balance may be taken.
    if (amount < 100 || amount > m_terms.balance()) {
        showAlert(QStringLiteral("请输入不少于1元不大于%1元的金额").arg(m_terms.asset.amount));
        return;
    }
    m_terms.busy = true;
    refreshConfirm();
    send(TradingApi::withdraw(TradeAmount::text(amount), password));
}

// Handles the footer's confirm button and the buttons of the password panel; a click from any
// other view goes to the base class.
void ChargeViewController::didClickInView(Button *btn, QWidget *view) {
    if (view == m_footerView) {
        // A second confirm while a check or an order is pending does nothing.
        if (m_terms.busy)
            return;
        if (isWithdraw())
            m_sheet->showPasswordView(this);
        else
            checkCharge();
        return;
    }
    if (view != m_sheet->passwordInputView()) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    // Each order refuses a short password in its own words; the panel closes either way.
    if (btn->tag() == PasswordView::FireTag && !m_terms.busy) {
        if (isWithdraw())
            requestWithDraw(m_sheet->typed());
        else
            requestCharge(m_sheet->typed());
    }
    // Comes last, after typed() has been read for the order. Any other button of the panel, or a
    // tap while busy, leads straight here.
    m_sheet->hidePasswordView();
}

void ChargeViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == TradingApi::BankLimitPath) {
        // Both kinds of limit reply update the terms, so the lines show the latest limit even
        // after a refusal.
        m_terms.takeLimit(result);
        // Only the check made on confirm carries backs. It releases busy, then either opens the
        // panel or shows the refusal and goes on to the redraw below.
        if (!task->backs.isEmpty()) {
            m_terms.busy = false;
            if (!m_terms.limit.refuses()) {
                refreshInfo();
                m_sheet->showPasswordView(this);
                return;
            }
            showAlert(m_terms.limit.error_msg);
        }
        refreshInfo();
    } else if (task->ident == TradingApi::BalancePath) {
        // The card's name, tail number and logo come with the balance, so the card row is reloaded
        // along with the text lines.
        m_terms.takeAsset(result);
        m_tableView->reloadData();
        refreshInfo();
    } else if (task->ident == TradingApi::RechargePath || task->ident == TradingApi::WithdrawPath) {
        // The password is taken off the task once the answer is in, so the task does not go on
        // carrying it; the error path does the same.
        task->params.remove(QStringLiteral("pwd"));
        m_terms.busy = false;
        refreshConfirm();
        showAlert(task->ident == TradingApi::RechargePath ? QStringLiteral("充值成功") : QStringLiteral("提现成功"));
        // A reply without "data" gives an empty object and no failure, so the record page is still
        // opened.
        const QJsonObject record = result.toObject().value(QStringLiteral("data")).toObject();
        AmountRecordInfo info;
        info.recordId = Utils::getNotNilString(record.value(QStringLiteral("id")).toVariant());
        info.create_date = Utils::getNotNilString(record.value(QStringLiteral("createDate")).toVariant());
        ViewController *page = ScreenRegistry::shared()->create(QStringLiteral("DemandRecordViewController"));
        // Only a FullScreenViewController can be given the record; a page of another type would be
        // pushed without it.
        if (auto *full = qobject_cast<FullScreenViewController *>(page))
            full->setPassValue(QVariant::fromValue(info));
        navigationController()->pushViewController(page, true);
    }
}

void ChargeViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // A failed load has no backs and never set busy, so it must not release a confirm that is
    // still waiting.
    if (task->ident == TradingApi::BankLimitPath && !task->backs.isEmpty()) {
        m_terms.busy = false;
        refreshConfirm();
    } else if (task->ident == TradingApi::RechargePath || task->ident == TradingApi::WithdrawPath) {
        task->params.remove(QStringLiteral("pwd"));
        m_terms.busy = false;
        refreshConfirm();
        // When it is not known whether the money moved, the user is taken to a separate page, with
        // builder() telling it which direction was asked for.
        if (task->isOutcomeUnknown())
            TradeFlow::openUnknownOutcome(this, builder());
    }
}
