/*
 * Runs the withdrawal page: it fetches the cash balance, takes an amount and a password, and sends
 * the transfer. Replies come back through processTask and processTaskError, which update m_terms;
 * the table and the confirm button are then refreshed from it. The typed amount reaches m_typed
 * through the field's text signal, and both the button state and the submit read that copy.
 * m_terms.busy spans the time from submit to answer and keeps a second transfer from starting. The
 * subclass varies title, wording, balance format and footer height through virtual methods, and
 * handles the buttons inside the cells.
 */
#include "trading/cash/WithDrawViewController.h"

#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/cash/ChargeResultViewController.h"
#include "trading/cash/WithDrawCells.h"
#include "trading/sheet/TradeDisclosure.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLabel>

namespace {
// Used both to ask the table for the amount cell and to create it; the two must match or the cell
// is never found again.
const QString WithdrawAmountRow = QStringLiteral("WithDrawAmountRow");

} // namespace

WithDrawViewController::WithDrawViewController() = default;

int WithDrawViewController::footerHeight() const {
    return Window::Height - 140;
}

QString WithDrawViewController::belowOneMessage() const {
    return QStringLiteral("请输入不少于1元不大于%1元的金额").arg(m_terms.asset.amount);
}

void WithDrawViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(screenTitle());
    m_sheet = new TradePasswordSheet(this, true);
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_sheet->followScroll(m_tableView);
    m_footer = makeSectionView<WithDrawFooterView>(this);
    m_footer->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_footer->confirmBtn());
    m_footer->resize(Window::Width, footerHeight());
    m_footer->setTopConstraints(130);
    m_sheet->showInView(m_footer, 10, 45);
    // Placed from the footer's bottom edge, so the resize above has to come first. It starts 90
    // above that edge and is 44 high, which leaves 46 below it.
    TradeDisclosure::label(m_footer, QRect(0, m_footer->height() - 90, Window::Width, 44));
    refreshConfirm();
    m_tableView->reloadData();
    load();
    // After a transfer, this one's or another screen's, the balance is read afresh and nothing typed for it stays.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            m_terms.forget();
            if (m_moneyTF)
                m_moneyTF->clear();
            // Clearing a field that is already empty sends no textChanged, so the button is
            // refreshed here as well, now that the balance is forgotten.
            refreshConfirm();
            m_tableView->reloadData();
            load();
        },
        OwnChanges::ReadAfresh);
}

// Until the balance has come, its failure says so.
void WithDrawViewController::load() {
    setLoadRequests({TradingApi::BalancePath}, [this] { requestBalance(); });
    requestBalance();
}

void WithDrawViewController::requestBalance() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(TradingApi::balance()));
}

void WithDrawViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    // Drops the typed password when the page goes off screen, so coming back means typing it
    // again.
    m_sheet->leave();
}

// Section 0 is the balance row. Section 1 is the card row and the amount row, and its footer
// carries the password box and the confirm button.
int WithDrawViewController::numberOfSections(TableView *) {
    return 2;
}

int WithDrawViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : 2;
}

qreal WithDrawViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 70 : 45;
}

qreal WithDrawViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 35 : 20;
}

qreal WithDrawViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0.01 : footerHeight();
}

QWidget *WithDrawViewController::viewForFooter(TableView *, int section) {
    // The one footer built in viewDidLoad serves each reload, so reloading the table does not
    // rebuild the password box.
    return section == 0 ? nullptr : m_footer;
}

TableViewCell *WithDrawViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        auto *cell = new WithDrawTableViewCell0_0;
        cell->setIndexPath(indexPath);
        cell->setDelegate(this);
        cell->amountLabel()->setText(amountText());
        cell->balanceLabel()->setText(FigureText::orUnknown(m_terms.asset.freezing_amount));
        return cell;
    }
    if (indexPath.row == 0) {
        auto *cell = new WithDrawTableViewCell1_0;
        // The card is named once the balance has brought it.
        cell->rightTitleLB()->setText(m_terms.cardName(QStringLiteral("%1 (%2)")));
        return cell;
    }
    // The amount cell is looked up before one is made because it holds the user's input: a fresh
    // cell would start with an empty field. Its field is also wired up just once, on creation.
    auto *cell = static_cast<WithDrawTableViewCell1_1 *>(tableView->dequeueReusableCell(WithdrawAmountRow));
    if (!cell) {
        cell = new WithDrawTableViewCell1_1(WithdrawAmountRow);
        cell->setDelegate(this);
        m_moneyTF = cell->amountTF();
        TradeAmount::restrict(m_moneyTF);
        // The base screen rewires text signals aimed at the screen itself; this one stays with its field.
        connect(m_moneyTF, &QLineEdit::textChanged, m_moneyTF, [this](const QString &text) {
            m_typed = text;
            refreshConfirm();
        });
    }
    cell->setIndexPath(indexPath);
    // Set on each pass, not just on creation, because the cell is first built before the balance
    // has arrived.
    cell->amountTF()->setPlaceholderText(
        QStringLiteral("最多可转出%1").arg(FigureText::orUnknown(m_terms.asset.amount)));
    return cell;
}

// Nothing can leave before the balance has come, nor while nothing is typed; the amount's bounds are checked on the
// tap, which says them.
void WithDrawViewController::refreshConfirm() {
    // The button does not watch these values, so this has to be called after each change to
    // m_typed, the balance or the busy flag.
    m_footer->confirmBtn()->setEnabled(TradeAmount::confirmable(m_typed, m_terms.hasAsset) && !m_terms.busy);
}

// Clicks from the footer submit without a look at which button was tapped; clicks from other views
// go to the base class.
void WithDrawViewController::didClickInView(Button *btn, QWidget *view) {
    if (view != m_footer) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    requestWithDraw();
}

void WithDrawViewController::requestWithDraw() {
    if (m_terms.busy)
        return;
    // Read before m_sheet->leave() below empties the box.
    const QString password = m_sheet->typed();
    if (password.size() < 6) {
        showAlert(QStringLiteral("请输入6位数字密码"));
        return;
    }
    // Amounts are compared as whole cents, which avoids rounding trouble. "0.99" gives 99 and is
    // refused, "1" gives 100 and passes; with a balance of 50.00, "50.01" gives 5001 against 5000
    // and is refused.
    const qint64 amount = TradeAmount::cents(m_typed);
    if (amount < 100) {
        showAlert(belowOneMessage());
        return;
    }
    if (amount > m_terms.balance()) {
        // belowOneMessage() would not do here, since the subclass's version names no upper limit.
        showAlert(QStringLiteral("请输入不少于1元不大于%1元的金额").arg(m_terms.asset.amount));
        return;
    }
    // Every submit empties the box; another try needs the digits again.
    m_sheet->leave();
    // Set before the request goes out, so that an answer, however quick, finds the flag set and
    // clears it.
    m_terms.busy = true;
    refreshConfirm();
    HUD()->show(true);
    // The amount is written out again from the checked cents, so the server gets the value that
    // was tested and not the raw text.
    NetTask *task = constructNetTask(TradingApi::withdraw(TradeAmount::text(amount), password));
    DataCenter::datacenter()->requestServer(task);
}

void WithDrawViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == TradingApi::BalancePath) {
        m_terms.takeAsset(ReplyModels::result(task->datas));
        refreshConfirm();
        m_tableView->reloadData();
    } else if (task->ident == TradingApi::WithdrawPath) {
        // The password has done its work once the reply is in, so it is taken out of the task,
        // which others may still hold.
        task->params.remove(QStringLiteral("pwd"));
        m_terms.busy = false;
        refreshConfirm();
        showAlert(QStringLiteral("提现成功"));
        auto *result = new ChargeResultViewController;
        result->setBuilder(QStringLiteral("withdraw"));
        // Built while m_typed still holds the amount; the reload registered in viewDidLoad clears
        // the field and m_typed with it.
        result->setPassDic({{QStringLiteral("price"), m_typed},
                            {QStringLiteral("bank"), m_terms.cardName(QStringLiteral("%1 (%2)"))}});
        navigationController()->pushViewController(result, true);
    }
}

void WithDrawViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident != TradingApi::WithdrawPath)
        return;
    task->params.remove(QStringLiteral("pwd"));
    m_terms.busy = false;
    refreshConfirm();
    // Here the money may already have moved, so a plain failure message is not enough and
    // TradeFlow takes over.
    if (task->isOutcomeUnknown())
        TradeFlow::openUnknownOutcome(this, QStringLiteral("withdraw"));
}

QString WithDrawedViewController::amountText() const {
    return FigureText::decimals(userAsset().amount, 2);
}

int WithDrawedViewController::footerHeight() const {
    // 90 less than the base screen. The footer's own size and the table's footer height both come
    // from this method, so they stay equal.
    return Window::Height - 230;
}

// Button tag 1 fills in the whole balance with two decimals, "1234.5" becoming "1234.50"; it does
// nothing while the balance is unknown. Setting the text fires textChanged, which updates m_typed
// and the confirm button. Other buttons show the notice below.
void WithDrawedViewController::didClickInView(Button *btn, QWidget *, const IndexPath &) {
    if (btn->tag() == 1) {
        if (moneyTF() && !userAsset().amount.isEmpty())
            moneyTF()->setText(QString::number(userAsset().amount.toDouble(), 'f', 2));
        return;
    }
    auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("当日充值金额次日可提现"), nullptr,
                                QStringLiteral("确认"), {});
    alert->setTag(1000);
    alert->show();
}
