/*
 * Turns one typed amount into a split over another user's portfolio and hands the order on.
 * requestPlan fetches the portfolio and its minimum; processTask stores them, marks the form
 * loaded and runs amountChanged, which each change of the field runs too. amountChanged sets the
 * button, the tip and, for an accepted amount, the parts in m_funds, from which the rows are
 * drawn. confirm checks the amount once more and passes both totals to the next screen. Amounts
 * are compared and split in whole cents, not in floating point.
 */
#include "programmes/follow/BuyProInputViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FormCells.h"
#include "core/widgets/RedLabel.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "programmes/follow/BuyProViews.h"
#include "programmes/follow/FollowBuySplit.h"
#include "trading/TradeAmount.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString AmountRow = QStringLiteral("BuyProAmountRow");
} // namespace

BuyProInputViewController::BuyProInputViewController() = default;
BuyProInputViewController::~BuyProInputViewController() = default;

// Reaches through the amount row, so it may be called only after viewDidLoad has built that row.
QLineEdit *BuyProInputViewController::buyTF() const {
    return m_inputCell->valueInput();
}

void BuyProInputViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);

    // The amount row, the header and the footer are built once and live with the table.
    m_inputCell = new AuthorStyleOneCell(AmountRow, m_tableView);
    m_inputCell->hide();
    m_inputCell->titleLabel()->setText(QStringLiteral("购买金额"));
    m_inputCell->setValueConstraint(100 - 80 - 15);
    m_inputCell->setLabelWidthConstraint(80);
    QLineEdit *field = m_inputCell->valueInput();
    field->setClearButtonEnabled(true);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    TradeAmount::restrict(field);
    // The cell is the context object, so the connection ends with it. Unlike textEdited,
    // textChanged also fires when code changes the text, which the clear() further down relies on.
    connect(field, &QLineEdit::textChanged, m_inputCell, [this] { amountChanged(); });

    m_tipView = new BuyProTipView(m_tableView);
    m_tipView->hide();
    m_footerView = new WithDrawFooterView(m_tableView);
    m_footerView->hide();
    m_footerView->setDelegate(this);
    // The height of 100 is repeated in heightForFooter and has to stay equal to it.
    m_footerView->resize(Window::Width, 100);
    m_footerView->setTopConstraints(40);
    m_footerView->confirmBtn()->setText(QStringLiteral("下一步"));
    m_footerView->confirmBtn()->setBackgroundImage(
        Brassel::buttonImageFromColor(m_footerView->confirmBtn(), QColor(0x999999)), Button::Disabled);
    // Starts disabled, since no amount can be accepted before the portfolio has arrived.
    m_footerView->confirmBtn()->setEnabled(false);

    // The opener names whose portfolio this is; the reply names her again.
    const QString handedName = passDic().value(QStringLiteral("tusername")).toString();
    if (!handedName.isEmpty())
        setNavTitle(QStringLiteral("购买%1的组合").arg(handedName));
    // Comes after the views are built, because processTask writes to the field, the tip and the
    // button.
    load();
    // After the order its confirmation placed, or any other, the portfolio is read afresh and the amount typed for it
    // goes; while nothing was ordered the amount stays.
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] {
        // Reset before the field is cleared: clear() runs amountChanged, which then finds the form
        // not loaded and turns the button off. Typing during the reload cannot turn it on either.
        m_loaded = false;
        buyTF()->clear();
        load();
    });
    OrvexStatistician::event(QStringLiteral("buyGroupPage"), analytics());
}

// The portfolio and its minimum fill the form: until they have come, their failure says so.
void BuyProInputViewController::load() {
    setLoadRequests({ProgrammeApi::OtherPlanPath}, [this] { requestPlan(); });
    requestPlan();
}

void BuyProInputViewController::requestPlan() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(ProgrammeApi::otherPlan(passDic().value(QStringLiteral("tuserId")).toString())));
}

QVariantMap BuyProInputViewController::analytics() {
    return {{QStringLiteral("userID"), User::shareInstance()->userId},
            {QStringLiteral("fellowee_userID"), passDic().value(QStringLiteral("tuserId"))}};
}

// The check, the split and the order all read the field through this method, so they work on the
// same number of cents.
qint64 BuyProInputViewController::typedCents() const {
    return TradeAmount::cents(buyTF()->text());
}

bool BuyProInputViewController::reachesMinimum() const {
    // Nothing is bought before the portfolio and its minimum are known.
    const qint64 amount = typedCents();
    // With a minimum of 100.00, which is 10000 cents, 99.99 gives 9999 and fails while 100.00
    // passes. The separate test for a positive amount matters when the minimum itself is zero.
    return m_loaded && amount > 0 && amount >= TradeAmount::centsOf(m_minPic) && TradeAmount::isSendable(amount);
}

// Runs on each change of the text and again when a portfolio arrives, so an amount typed early is
// split as soon as the funds are known.
void BuyProInputViewController::amountChanged() {
    m_footerView->confirmBtn()->setEnabled(reachesMinimum());
    refreshTip();
    // Below the minimum the funds keep the parts of the last amount that reached it.
    if (!reachesMinimum())
        return;
    // Updates the model first, then rewrites the labels in place without a table reload. A row
    // that has no cell at the moment is skipped and gets its part from m_funds when cellForRow
    // fills it.
    FollowBuySplit::apply(m_funds, typedCents());
    for (int row = 0; row < m_funds.size(); ++row) {
        if (auto *cell = qobject_cast<BuyProFundListCell *>(m_tableView->cellForRow({1, row})))
            cell->amountLabel->setText(Utils::toFormatPriceString(m_funds.at(row).amount));
    }
}

// Called from amountChanged and from viewForHeader, so the texts are current whether the reply or
// the drawing comes first. The count stays blank, not zero, while there are no funds.
void BuyProInputViewController::refreshTip() {
    m_tipView->tipLabel->setText(QStringLiteral("最低买入金额"));
    m_tipView->amountLabel->setText(Utils::toFormatPriceString(m_minPic));
    m_tipView->countLabel->setText(m_funds.isEmpty() ? QString() : QStringLiteral("买入%1只基金").arg(m_funds.size()));
}

void BuyProInputViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != ProgrammeApi::OtherPlanPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    const auto text = [&result](const char *key) {
        return Utils::getNotNilString(result.value(QLatin1String(key)).toVariant());
    };
    m_minPic = text("min_pic");
    m_herName = text("her_name");
    setNavTitle(OutsideText::join(QStringLiteral("购买%1的组合"), m_herName));
    // A second delivery of the reply stands for the first: the portfolio is replaced, never doubled.
    m_funds = ReplyModels::listOf<BuyProFundModel>(result.value(QStringLiteral("fund_list")));
    // Gives each row an amount to show before one is accepted; amountChanged below puts in the
    // parts if the field already holds enough.
    for (BuyProFundModel &fund : m_funds)
        fund.amount = QStringLiteral("0");
    // The order carries this single code, taken from the last fund in the list. The empty case is
    // split off because last() must not be called on an empty list.
    m_aCode = m_funds.isEmpty() ? QString() : m_funds.last().fund_code;
    // Has to be set before amountChanged, which would otherwise reject any amount. The reload
    // comes last, so that the rows are drawn with the new parts.
    m_loaded = true;
    buyTF()->setPlaceholderText(QStringLiteral("最低买入金额%1元").arg(m_minPic));
    amountChanged();
    m_tableView->reloadData();
}

int BuyProInputViewController::numberOfSections(TableView *) {
    return 2;
}

int BuyProInputViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : int(m_funds.size());
}

qreal BuyProInputViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 55 : 85;
}

qreal BuyProInputViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 20 : 65;
}

QWidget *BuyProInputViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return nullptr;
    refreshTip();
    return m_tipView;
}

qreal BuyProInputViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0.1 : 100;
}

QWidget *BuyProInputViewController::viewForFooter(TableView *, int section) {
    if (section == 0)
        return nullptr;
    // Applies the same test as amountChanged whenever the table asks for the footer, so a rebuilt
    // footer cannot show an outdated button.
    m_footerView->confirmBtn()->setEnabled(reachesMinimum());
    return m_footerView;
}

TableViewCell *BuyProInputViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        // m_inputCell is the one cell built here with this identifier, so a reload goes on using
        // the same field and keeps the typed text.
        if (TableViewCell *reused = tableView->dequeueReusableCell(AmountRow))
            return reused;
        return m_inputCell;
    }
    auto *cell = static_cast<BuyProFundListCell *>(tableView->dequeueReusableCell(BuyProFundListCell::Identifier));
    if (!cell)
        cell = new BuyProFundListCell;
    const BuyProFundModel &fund = m_funds.at(indexPath.row);
    cell->fundNameLabel->setText(fund.fund_name);
    cell->fundCodeLabel->setText(fund.fund_code);
    cell->amountLabel->setText(Utils::toFormatPriceString(fund.amount));
    // Shown with two decimals, so "33.3" becomes 33.30%; a rate that does not parse shows as
    // 0.00%.
    cell->rateLabel->setText(QStringLiteral("%1%").arg(QString::number(fund.hold_rate.toDouble(), 'f', 2)));
    // A missing fee rate is shown as dashes, so that it is not mistaken for a fee of zero.
    cell->amoutRateLabel->setText(fund.fee_rate.isEmpty() ? QStringLiteral("--")
                                                          : QStringLiteral("%1%").arg(fund.fee_rate));
    return cell;
}

void BuyProInputViewController::didClickInView(Button *btn, QWidget *view) {
    if (view == m_footerView)
        confirm();
    else
        PagedTableViewController::didClickInView(btn, view);
}

void BuyProInputViewController::confirm() {
    // Tests the amount again, so the order does not depend on the button having been in the right
    // state.
    if (!reachesMinimum()) {
        showAlert(QStringLiteral("输入金额小于最低购买金额"));
        return;
    }
    const qint64 total = typedCents();
    // The price is the whole amount and ppAmount the same less the cash fund's part: for 1000.00
    // with 20% in the cash fund they stand for 1000.00 and 800.00. The step is only passed along,
    // for the way back after the order.
    const QVariantMap order{
        {QStringLiteral("ppAmount"), TradeAmount::text(FollowBuySplit::cashCharged(m_funds, total))},
        {QStringLiteral("price"), TradeAmount::text(total)},
        {QStringLiteral("code"), m_aCode},
        {QStringLiteral("vuserId"), passDic().value(QStringLiteral("tuserId")).toString()},
        {QStringLiteral("step"), passDic().value(QStringLiteral("step")).toString()}};
    // Counted only when the confirmation screen was really pushed.
    if (pushScreen(navigationController(), QStringLiteral("BuyProCommitOrderViewController"), {.passDic = order}))
        OrvexStatistician::event(QStringLiteral("groupPageConfirmToBuy"), analytics());
}
