/*
 * Takes the amount for buying a programme, checks it against the programme's minimum and sends the
 * order. load() asks for the minimum, processTask stores it, and each edit of the field runs
 * updateHint and refreshConfirm, which decide what the footer shows. A sent order holds m_busy
 * until its reply or failure clears it, and a successful reply opens the order's detail screen.
 * Code that changes the minimum, the agreement or m_busy has to call refreshConfirm afterwards,
 * because the button does not follow them by itself.
 */
#include "programmes/PlanMoneyInputViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/LineLabel.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "programmes/PlanMoneyInputViews.h"
#include "trading/TradeAmount.h"

#include <QJsonObject>
#include <QLineEdit>

PlanMoneyInputViewController::PlanMoneyInputViewController() = default;

PlanMoneyInputViewController::~PlanMoneyInputViewController() = default;

void PlanMoneyInputViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("购买金额"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);

    // The row and the footer are built once and live with the table.
    m_cell = new PlanMoneyInputTableViewCell(m_tableView);
    m_cell->hide();
    // The hint line says why an entry was refused until the next change rewrites it.
    TradeAmount::restrict(m_cell->buyPriceTF, [this](const QString &reason) {
        // m_footer is assigned further down, so the field's text must not change before that: this
        // handler and the two below use the footer when they run.
        m_footer->hintLB->setText(reason);
        m_footer->hintLB->show();
    });
    connect(m_cell->buyPriceTF, &QLineEdit::textChanged, m_cell, [this] {
        updateHint();
        refreshConfirm();
    });
    connect(m_cell->buyPriceTF, &QLineEdit::selectionChanged, m_cell, [this] { updateHint(); });

    m_footer = new PlanMoneyInputFotterView(m_tableView);
    m_footer->hide();
    m_footer->setDelegate(this);
    // The same height as heightForFooter returns; change both together.
    m_footer->resize(Window::Width, Window::Height - 140);
    updateHint();
    refreshConfirm();
    m_tableView->reloadData();

    load();
    // After an order, this one's or another screen's, the minimum is read afresh and the amount typed for it goes.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            // The minimum and its flag go first, because clearing the field emits textChanged,
            // which already runs updateHint and refreshConfirm. The explicit calls below cover a
            // field that was empty, for which clear() emits nothing.
            m_minPrice.clear();
            m_hasMinPrice = false;
            m_cell->buyPriceTF->clear();
            m_cell->buyPriceTF->setPlaceholderText(QString());
            updateHint();
            refreshConfirm();
            load();
        },
        OwnChanges::ReadAfresh);
}

// Nothing is ordered without the minimum: until it has come, its failure says so.
void PlanMoneyInputViewController::load() {
    setLoadRequests({ProgrammeApi::CheckMinPricePath}, [this] { requestMinPrice(); });
    requestMinPrice();
}

void PlanMoneyInputViewController::requestMinPrice() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(ProgrammeApi::checkMinPrice(passDic().value(QStringLiteral("programmeId")).toString())));
}

QString PlanMoneyInputViewController::typed() const {
    return m_cell->buyPriceTF->text();
}

qint64 PlanMoneyInputViewController::minimumCents() const {
    return TradeAmount::centsOf(m_minPrice);
}

// Rewrites the hint text each time, which also replaces a refusal reason. It shows only for a
// non-empty amount below the minimum: with a minimum of 1000, typing 500 shows it, while 1000 or
// an empty field hides it.
void PlanMoneyInputViewController::updateHint() {
    m_footer->hintLB->setText(QStringLiteral("最低起购金额%1元").arg(QString::number(m_minPrice.toDouble(), 'f', 2)));
    const QString text = typed();
    m_footer->hintLB->setVisible(!text.isEmpty() && TradeAmount::cents(text) < minimumCents());
}

// Works in whole cents, so an amount equal to the minimum passes without rounding trouble. The
// test for more than zero still matters when the minimum is 0, as an empty order would otherwise
// meet it.
void PlanMoneyInputViewController::refreshConfirm() {
    const qint64 amount = TradeAmount::cents(typed());
    // Nothing is ordered before the minimum is known.
    m_footer->button->setEnabled(!m_busy && m_hasMinPrice && amount > 0 && amount >= minimumCents() &&
                                 TradeAmount::isSendable(amount) && m_footer->agreeBtn->isSelected());
}

void PlanMoneyInputViewController::agreeBtnAction() {
    m_footer->agreeBtn->setSelected(!m_footer->agreeBtn->isSelected());
    refreshConfirm();
}

int PlanMoneyInputViewController::numberOfSections(TableView *) {
    return 1;
}

int PlanMoneyInputViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

// The same cell is handed out on each reload, so the typed amount survives reloadData and m_cell
// stays the field the other methods read.
TableViewCell *PlanMoneyInputViewController::cellForRow(TableView *tableView, const IndexPath &) {
    if (TableViewCell *reused = tableView->dequeueReusableCell(PlanMoneyInputTableViewCell::Identifier))
        return reused;
    return m_cell;
}

qreal PlanMoneyInputViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal PlanMoneyInputViewController::heightForHeader(TableView *, int) {
    return 35;
}

QWidget *PlanMoneyInputViewController::viewForHeader(TableView *, int) {
    if (!m_header)
        m_header = makeSectionView<PlanMoneyInputHeaderView>(this);
    return m_header;
}

qreal PlanMoneyInputViewController::heightForFooter(TableView *, int) {
    // As tall as the footer's own frame, so its disclosure at the bottom stays on the screen.
    return Window::Height - 140;
}

QWidget *PlanMoneyInputViewController::viewForFooter(TableView *, int) {
    updateHint();
    return m_footer;
}

// Clicks from other views go on to the base class; the footer's two buttons are told apart by
// pointer.
void PlanMoneyInputViewController::didClickInView(Button *btn, QWidget *view) {
    if (view != m_footer) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    if (btn == m_footer->agreeBtn)
        agreeBtnAction();
    else if (btn == m_footer->button)
        buyProgramme();
}

void PlanMoneyInputViewController::buyProgramme() {
    // Brings the button up to date with the current field before its state is used as the final
    // check.
    refreshConfirm();
    if (m_busy || !m_footer->button->isEnabled())
        return;
    // Set before the request goes out, so a second tap returns early instead of placing another
    // order.
    m_busy = true;
    refreshConfirm();
    const QString buyPrice = typed();
    NetTask *task = constructNetTask(ProgrammeApi::buy(passDic().value(QStringLiteral("programmeId")).toString(),
                                                       TradeAmount::text(TradeAmount::cents(buyPrice))));
    // The typed text travels with the task, so the detail screen gets the amount this order was
    // sent with even if the field changes before the reply. The request itself carries the text
    // rebuilt from cents.
    task->backs.insert(QStringLiteral("buyPrice"), buyPrice);
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

void PlanMoneyInputViewController::openOrderDetail(const QJsonObject &order, const QString &buyPrice) {
    const auto text = [&order](const char *key) {
        return Utils::getNotNilString(order.value(QLatin1String(key)).toVariant());
    };
    pushScreen(navigationController(), QStringLiteral("PurchasePlanDetailViewController"),
               {.passDic = {{QStringLiteral("programmeOrderId"), text("programmeOrderId")},
                            {QStringLiteral("programmeName"), text("programmeName")},
                            {QStringLiteral("step"), passDic().value(QStringLiteral("step")).toString()},
                            {QStringLiteral("buyPrice"), buyPrice}}});
}

void PlanMoneyInputViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == ProgrammeApi::BuyPath) {
        // Released before the detail screen opens, so the button works again when the user comes
        // back.
        m_busy = false;
        refreshConfirm();
        openOrderDetail(result.toObject(), task->backs.value(QStringLiteral("buyPrice")).toString());
        return;
    }
    if (task->ident != ProgrammeApi::CheckMinPricePath)
        return;
    m_minPrice = Utils::getNotNilString(result.toObject().value(QStringLiteral("minPrice")).toVariant());
    // Unlocks the amount check in refreshConfirm, so it has to be set before the call below.
    m_hasMinPrice = true;
    m_cell->buyPriceTF->setPlaceholderText(
        QStringLiteral("%1元起购").arg(QString::number(m_minPrice.toDouble(), 'f', 2)));
    updateHint();
    refreshConfirm();
    m_tableView->reloadData();
}

// Only a failed order clears m_busy; a failed minimum request must not release an order still
// under way. m_hasMinPrice is left as it is, so the button stays disabled if no minimum has
// arrived.
void PlanMoneyInputViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == ProgrammeApi::BuyPath)
        m_busy = false;
    updateHint();
    refreshConfirm();
    m_tableView->reloadData();
}
