/*
 * Runs the redemption of one fund, from typing the shares to the page that tells the outcome.
 * Loading the holding fills m_saleFundMin and sets m_shareKnown; from then on each edit of the
 * field updates m_typed and runs liveCheck, which refreshes the warning, the button and the
 * estimate. The confirm button checks the figure again and opens the password sheet, whose answer
 * leads to sendSaleReqest. m_busy is set there and cleared by the order's reply or error, so one
 * order is under way at a time.
 */
#include "trading/redeem/SaleFundInputViewController.h"

#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/User.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FormCells.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QString ShareRow = QStringLiteral("SaleShareRow");
const QString EstimateRow = QStringLiteral("SaleEstimateRow");
constexpr int HeaderHeight = 20;
constexpr int RowHeight = 55;
constexpr int RowCount = 2;
// The footer, the button and the disclosure at its foot, fills what the bar and the rows leave, so the screen
// does not scroll.
constexpr int FooterHeight = Window::Height - NavigationBar::Height - HeaderHeight - RowCount * RowHeight;
} // namespace

SaleFundInputViewController::SaleFundInputViewController() = default;

void SaleFundInputViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_viewFooter = makeSectionView<SaleFundFooter>(this);
    m_viewFooter->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_viewFooter->sureButton());
    m_sheet = new TradePasswordSheet(this, true);
    m_sheet->followScroll(m_tableView);

    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(TradeFlow::shortFundName(passDic().value(QStringLiteral("name")).toString()));
    m_titleView->subTtitleLB()->setText(passDic().value(QStringLiteral("code")).toString());
    navigationItem()->setTitleView(m_titleView);
    m_tableView->reloadData();
    load();
    // After an order, this one's or another screen's, the shares held are read afresh and the shares typed go.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            m_saleFundMin = {};
            // This must be false before the table reloads, as cellForRow takes the state of
            // \"全部赎回\" from it and the estimate falls back to its unknown text.
            m_shareKnown = false;
            // The field exists only once the first row has been built. Clearing it runs liveCheck
            // through textChanged, but an already empty field sends no signal, hence the explicit
            // call below.
            if (m_buyTF)
                m_buyTF->clear();
            m_tableView->reloadData();
            liveCheck();
            load();
        },
        OwnChanges::ReadAfresh);
}

// The shares held fill the form: until they have come, their failure says so.
void SaleFundInputViewController::load() {
    setLoadRequests({TradingApi::FundSharePath}, [this] { checkFundShare(); });
    checkFundShare();
}

void SaleFundInputViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    m_sheet->leave();
}

void SaleFundInputViewController::checkFundShare() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(TradingApi::fundShare(passDic().value(QStringLiteral("code")).toString())));
}

void SaleFundInputViewController::sendSaleReqest(const QString &password) {
    // Set before liveCheck, which reads it to disable the button; the other way round the button
    // would stay open to a second order while this one is on its way.
    m_busy = true;
    liveCheck();
    HUD()->show(true);
    // The typed text is turned into whole hundredths and back, so the order carries the same
    // figure that shareProblem checked, not the raw text.
    NetTask *task = constructNetTask(TradingApi::sale(passDic().value(QStringLiteral("code")).toString(),
                                                      TradeAmount::text(TradeAmount::cents(m_typed)), password));
    DataCenter::datacenter()->requestServer(task);
    report(QStringLiteral("sureRedemption "));
}

void SaleFundInputViewController::report(const QString &event) const {
    OrvexStatistician::event(event, {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

void SaleFundInputViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == TradingApi::FundSharePath) {
        m_saleFundMin = Utils::objectWithDictionary<SaleFundMin>(QVariant(result));
        // Set before the reload and liveCheck below, since both the row's button and the estimate
        // depend on it.
        m_shareKnown = true;
        // With nothing held the button says so, and it stays disabled because shareProblem allows
        // no positive figure above the holding.
        m_viewFooter->sureButton()->setText(TradeAmount::centsOf(m_saleFundMin.share) == 0
                                                ? QStringLiteral("未持有该基金")
                                                : QStringLiteral("确认赎回"));
        m_viewFooter->tipLabel()->setText(m_saleFundMin.depict);
        m_tableView->reloadData();
        liveCheck();
    } else if (task->ident == TradingApi::SalePath) {
        // The password is taken out of the task as soon as the order is answered, so it does not
        // stay in the parameters; the error path does the same.
        task->params.remove(QStringLiteral("password"));
        m_busy = false;
        liveCheck();
        // An object carries the ids that the progress page needs. Any other result has none to
        // follow, so the plain result page opens with the server's message.
        if (result.isObject()) {
            const QJsonObject order = result.toObject();
            TradeFlow::openOrderProgress(
                this, AssetsApi::OrderKind::Sale,
                Utils::getNotNilString(order.value(QStringLiteral("third_part_order_id")).toVariant()),
                Utils::getNotNilString(order.value(QStringLiteral("order_detail_id")).toVariant()));
        } else {
            TradeFlow::openResult(this, QStringLiteral("redeem"), QStringLiteral("0"), task->message);
        }
        report(QStringLiteral("redemptionSuccess"));
    }
}

void SaleFundInputViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // A failed load of the holding needs nothing beyond the base handling; what follows concerns
    // the order alone.
    if (task->ident != TradingApi::SalePath)
        return;
    task->params.remove(QStringLiteral("password"));
    m_busy = false;
    liveCheck();
    // A request that never left placed no order, so no result page opens. The typed shares are
    // still there and the button is free again for another try.
    if (!task->sent)
        return;
    // The order may have been accepted even though no clear answer came. It gets its own page and
    // is not reported as a failure, because telling the user it failed could lead to a second
    // redemption.
    if (task->isOutcomeUnknown()) {
        TradeFlow::openUnknownOutcome(this, QStringLiteral("redeem"));
        return;
    }
    TradeFlow::openResult(this, QStringLiteral("redeem"), QStringLiteral("-1"), task->message);
    report(QStringLiteral("redemptionFail"));
}

int SaleFundInputViewController::numberOfSections(TableView *) {
    return 1;
}

int SaleFundInputViewController::numberOfRowsInSection(TableView *, int) {
    return RowCount;
}

qreal SaleFundInputViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal SaleFundInputViewController::heightForHeader(TableView *, int) {
    return HeaderHeight;
}

qreal SaleFundInputViewController::heightForFooter(TableView *, int) {
    return FooterHeight;
}

QWidget *SaleFundInputViewController::viewForFooter(TableView *, int) {
    m_viewFooter->resize(Window::Width, FooterHeight);
    return m_viewFooter;
}

TableViewCell *SaleFundInputViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        // The row is built once and then dequeued, which keeps the typed text across reloads.
        // m_buyTF and m_allSaleButton point into this cell.
        auto *cell = static_cast<AuthorStyleOneCell *>(tableView->dequeueReusableCell(ShareRow));
        if (!cell) {
            cell = new AuthorStyleOneCell(ShareRow);
            cell->titleLabel()->setText(QStringLiteral("卖出份额"));
            cell->setLabelWidthConstraint(80);
            cell->setValueConstraint(5);
            QLineEdit *field = cell->valueInput();
            field->setClearButtonEnabled(true);
            // The right margin keeps the text and the clear button out from under \"全部赎回\", which
            // lies over the end of the field.
            field->setTextMargins(0, 0, 64, 0);
            TradeAmount::restrict(field, [this](const QString &reason) { showWarning(reason); });
            // The base screen rewires text signals aimed at the screen itself; these stay with their field.
            connect(field, &QLineEdit::textChanged, field, [this](const QString &text) {
                // The checks and the order read this copy, so they do not depend on the row having
                // been built.
                m_typed = text;
                liveCheck();
            });
            m_allSaleButton = new Button(QStringLiteral("全部赎回"), cell);
            m_allSaleButton->setGeometry(Window::Width - 75, 15, 60, 25);
            Brassel::blueClickStyle(m_allSaleButton);
            m_allSaleButton->setFont(Fonts::system(12));
            connect(m_allSaleButton, &Button::clicked, this, [this] { allSaleEvent(); });
            m_buyTF = field;
        }
        // All of what is held is known only once the holding has come.
        m_allSaleButton->setEnabled(m_shareKnown);
        // A minimum of zero means there is none to mention, so the plain prompt is used.
        const bool minimum = TradeAmount::centsOf(m_saleFundMin.minShare) != 0;
        m_buyTF->setPlaceholderText(minimum ? QStringLiteral("最少赎回份额%1份").arg(m_saleFundMin.minShare)
                                            : QStringLiteral("输入赎回份额"));
        return cell;
    }
    auto *cell = static_cast<BuyFundTipCell *>(tableView->dequeueReusableCell(EstimateRow));
    if (!cell)
        cell = new BuyFundTipCell(EstimateRow);
    fillEstimate(cell);
    return cell;
}

void SaleFundInputViewController::fillEstimate(BuyFundTipCell *cell) const {
    QString date = FigureText::Unknown;
    // One arg call replaces every %1, so the date, the shares and the amount all show the unknown
    // text.
    QString text = QStringLiteral("预计%1前到账  最多可赎回份额%1份(预估到账金额%1元)").arg(FigureText::Unknown);
    if (m_shareKnown) {
        date = Utils::formatTimeInterval(m_saleFundMin.yDate.toDouble(), QStringLiteral("MM-dd HH:mm"));
        // Shares turn into money at the fund's net value; the range allows for its move until confirmation.
        const double value = TradeAmount::cents(m_typed) / 100.0 * m_saleFundMin.fund_net.toDouble();
        // For 100 shares at a net value of 1.5 the value is 150, shown as 135.00 to 165.00. The
        // four texts go in with one arg call, so a percent sign inside one of them is not taken
        // for a place to fill.
        text = QStringLiteral("预计%1前到账  最多可赎回份额%2份(预估到账金额%3元-%4元)")
                   .arg(date, m_saleFundMin.share, QString::number(value * 0.9, 'f', 2),
                        QString::number(value * 1.1, 'f', 2));
    }
    ParagraphStyle style;
    style.lineSpacing = 4;
    // The coloured range skips the two characters \"预计\" and covers the date. Changing the start
    // of either text means changing this offset.
    Utils::getMulitColorWithStyleLabel(text, cell->tipLabel(), Utils::getHexColor(QStringLiteral("ef443b")),
                                       TextRange{2, date.size()}, style, 0, 0);
}

void SaleFundInputViewController::allSaleEvent() {
    // Setting the text fires textChanged, so the figure goes through the same checks as a typed
    // one. Redeeming the whole holding passes even above maxShare, because shareProblem makes an
    // exception for it.
    if (m_buyTF)
        m_buyTF->setText(TradeAmount::text(TradeAmount::centsOf(m_saleFundMin.share)));
}

// Compares the figure with the holding and the fund's limits, all in hundredths of a share, and
// gives two answers: the text to show and, in allowed, whether the order may go. An empty text is
// not permission: with 100 held and a maximum of 950, typing 500 returns no text but leaves
// allowed false. Callers must read both.
QString SaleFundInputViewController::shareProblem(bool *allowed) const {
    const qint64 x = TradeAmount::cents(m_typed);
    const qint64 held = TradeAmount::centsOf(m_saleFundMin.share);
    const qint64 most = TradeAmount::centsOf(m_saleFundMin.maxShare);
    const qint64 least = TradeAmount::centsOf(m_saleFundMin.minShare);
    // Nothing can be redeemed without shares, whatever the limits say.
    *allowed = x > 0 && x <= held && x >= least && (x <= most || x == held);
    // With 1000 held and a maximum of 950, typing 970 would leave 30 behind, so the text asks to
    // redeem those too; typing 1000 is allowed.
    if (most < x && x < held)
        return QStringLiteral("剩余%1份,已小于最低持有份额,需一起赎回").arg(TradeAmount::text(held - x));
    if (x < least && least != 0)
        return QStringLiteral("最低赎回%1份").arg(m_saleFundMin.minShare);
    // A figure between the maximum and the holding has already returned above, so this is reached
    // by one beyond both, such as 1200 in that example.
    if (x > most && x != held)
        return QStringLiteral("输入份额大于最大赎回份额%1份").arg(m_saleFundMin.maxShare);
    return {};
}

void SaleFundInputViewController::showWarning(const QString &warning) {
    m_viewFooter->warningLabel()->setText(warning);
    m_viewFooter->warningLabel()->setVisible(!warning.isEmpty());
    // The larger value moves the button and the note down to make room for the warning line; the
    // smaller one closes the gap again.
    m_viewFooter->setTipConstraint(warning.isEmpty() ? 10 : 42);
}

void SaleFundInputViewController::liveCheck() {
    bool allowed = false;
    const QString problem = shareProblem(&allowed);
    showWarning(TradeAmount::warning(m_typed, problem));
    // A valid figure is not enough while an order is under way, which is why both places that
    // change m_busy call this method afterwards.
    m_viewFooter->sureButton()->setEnabled(TradeAmount::confirmable(m_typed, allowed) && !m_busy);
    // The estimate is rewritten in place, so typing does not reload the table that holds the
    // field. The row may not exist yet; the cast then gives null and nothing is filled.
    if (auto *estimate = qobject_cast<BuyFundTipCell *>(m_tableView->cellForRow({0, 1})))
        fillEstimate(estimate);
}

void SaleFundInputViewController::footerBtnDidClick(Button *) {
    if (m_busy)
        return;
    bool allowed = false;
    const QString problem = TradeAmount::warning(m_typed, shareProblem(&allowed));
    // The figure is judged afresh here, so the sheet opens on the current text whatever state the
    // button was left in.
    if (!TradeAmount::confirmable(m_typed, allowed)) {
        // A figure can be refused without a warning text, for instance when there is nothing to
        // say about it yet; the alert then asks for the shares.
        showAlert(problem.isEmpty() ? QStringLiteral("请输入赎回份额") : problem);
        return;
    }
    m_sheet->showPasswordView(this);
}

void SaleFundInputViewController::didClickInView(Button *btn, QWidget *view) {
    // The sheet gets the click first, along with m_busy and the block that sends the order. When
    // it returns false the click was not its own and goes to the base screen.
    if (!m_sheet->answerPanel(this, btn, view, m_busy, [this](const QString &password) { sendSaleReqest(password); }))
        PagedTableViewController::didClickInView(btn, view);
}
