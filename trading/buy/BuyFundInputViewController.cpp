/*
 * Runs the buy form: one merged request brings the asset, card limit and fund terms, which fill
 * the table rows and the footer. Edits to the amount, pay source or agreement lead back to the
 * footer checks, which choose the warning and enable the confirm button. Confirming with the cash
 * source opens the password sheet at once, while a card first has its limit asked for that amount.
 * The password then goes out with the order, and the reply opens a progress or result screen. The
 * busy flag spans the limit check and the order, so neither can be started twice.
 */
#include "trading/buy/BuyFundInputViewController.h"

#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/FormCells.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/TradeFlow.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/pay/PaySelectCells.h"
#include "trading/pay/PaySelectView.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QUrl>

namespace {
// Each reuse name belongs to one cell class. cellForRow() casts dequeued cells statically, so
// sharing a name between classes would make those casts invalid.
const QString PayRow = QStringLiteral("BuyFundPayRow");
const QString AmountRow = QStringLiteral("BuyFundAmountRow");
const QString TipRow = QStringLiteral("BuyFundTipRow");

// Empty or unreadable text gives 0, which the fee code treats as having no rate.
double asNumber(const QString &text) {
    return text.toDouble();
}
} // namespace

BuyFundInputViewController::BuyFundInputViewController() = default;

BuyFundInputViewController::~BuyFundInputViewController() = default;

void BuyFundInputViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_paySelectView = PaySelectView::forHost(this, [this](TradingApi::PayType source) { choosePaySource(source); });

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // viewForFooter() and refreshFooter() use this footer without a null check, so it has to exist
    // before the table is reloaded below.
    m_viewFooter = makeSectionView<BuyFundFooter>(this);
    m_viewFooter->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_viewFooter->sureButton());
    m_sheet = new TradePasswordSheet(this, true);
    m_sheet->followScroll(m_tableView);

    load();

    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(TradeFlow::shortFundName(passDic().value(QStringLiteral("name")).toString()));
    m_titleView->subTtitleLB()->setText(passDic().value(QStringLiteral("code")).toString());
    navigationItem()->setTitleView(m_titleView);
    // The amount handed to the screen is settled before the first reload, because the amount cell
    // copies m_inputMoney only when it is created. Text that is not a valid amount is dropped,
    // leaving the field empty.
    m_inputMoney = TradeAmount::normalised(passDic().value(QStringLiteral("amount")).toString());
    if (!TradeAmount::isValidText(m_inputMoney))
        m_inputMoney.clear();
    m_tableView->reloadData();
    refreshFooter();
    // After an order, this one's or another screen's, the balance and the card's limit are read afresh and the amount
    // typed for it goes; the pay source chosen stays.
    reloadOnChange(
        ChangeNotice::Money | ChangeNotice::Session,
        [this] {
            m_terms.forget();
            m_cardRefused = false;
            // A limit reply still on its way belongs to the old amount; with this at 0 it updates
            // the form but no longer opens the password sheet.
            m_checkTime = 0;
            m_inputMoney.clear();
            // The field exists only once the amount row has been built. It must be cleared itself,
            // since a reload reuses the cell without setting its text again.
            if (m_buyTF)
                m_buyTF->clear();
            m_tableView->reloadData();
            refreshFooter();
            load();
        },
        OwnChanges::ReadAfresh);
}

// The password sheet and the pay source chooser are both put away when the screen goes, so neither
// outlasts the form it belongs to.
void BuyFundInputViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    m_sheet->leave();
    if (m_paySelectView)
        m_paySelectView->dismiss();
}

// The fund's terms, the card and the balance fill the form: until they have come, their failure says so.
void BuyFundInputViewController::load() {
    // The retry action repeats only checkBuyInfo(), so registering the load request is not done
    // again on each retry.
    setLoadRequests({TradingApi::MergeBuyPath}, [this] { checkBuyInfo(); });
    checkBuyInfo();
}

void BuyFundInputViewController::checkBuyInfo() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(TradingApi::mergeBuy(passDic().value(QStringLiteral("code")).toString())));
}

// Takes cents and sends them as amount text. The reply comes back to processTask() under
// BankLimitPath, where m_checkTime decides whether it continues a purchase.
void BuyFundInputViewController::checkUserBank(qint64 cents) {
    DataCenter::datacenter()->requestServer(constructNetTask(TradingApi::bankLimit(TradeAmount::text(cents)).posted()));
}

// Busy is set before the request leaves and is cleared in both processTask() and
// processTaskError(). A new way out of the order must clear it too, or the confirm button stays
// disabled.
void BuyFundInputViewController::sendBuyReqest(const QString &password) {
    m_terms.busy = true;
    refreshSureButton();
    HUD()->show(true);
    NetTask *task =
        constructNetTask(TradingApi::buy(passDic().value(QStringLiteral("code")).toString(),
                                         TradeAmount::text(TradeAmount::cents(m_inputMoney)), m_terms.pay, password));
    DataCenter::datacenter()->requestServer(task);
}

void BuyFundInputViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == TradingApi::MergeBuyPath) {
        const QJsonObject merged = result.toObject();
        // The asset and limit go into m_terms before the reload and footer refresh, since both the
        // pay row and the amount checks read them from there.
        m_terms.takeAsset(merged.value(QStringLiteral("withdraw")));
        m_terms.takeLimit(merged.value(QStringLiteral("getBankLimit")));
        m_cardRefused = m_terms.limit.refuses();
        const QJsonObject terms = merged.value(QStringLiteral("fundMinPrice")).toObject();
        m_buyFundMin = Utils::objectWithDictionary<BuyFundMin>(QVariant(terms));
        // The tips are taken straight from the JSON array, replacing whatever the general
        // dictionary conversion put in this field.
        m_buyFundMin.depict = terms.value(QStringLiteral("depict")).toArray().toVariantList();
        m_tableView->reloadData();
        refreshFooter();
    } else if (task->ident == TradingApi::BankLimitPath) {
        m_terms.busy = false;
        m_terms.takeLimit(result);
        m_cardRefused = m_terms.limit.refuses();
        // A value of 1 means the confirm button asked for this limit. It is reset before going on,
        // so one press opens the password sheet at most once. If the card refuses, control falls
        // through to the refresh below, which shows the refusal in the footer.
        if (m_checkTime == 1) {
            m_checkTime = 0;
            if (!m_terms.limit.refuses()) {
                refreshSureButton();
                showPasswordView();
                return;
            }
        }
        m_tableView->reloadData();
        refreshFooter();
    } else if (task->ident == TradingApi::BuyPath) {
        // The password is removed from the finished task's parameters, here and on failure, so
        // that it does not stay with the task after the order is answered.
        task->params.remove(QStringLiteral("password"));
        m_terms.busy = false;
        refreshSureButton();
        // An object carries the order's ids and leads to the progress screen. Any other result has
        // no ids to follow, so the result screen shows the reply's message instead.
        if (result.isObject()) {
            const QJsonObject order = result.toObject();
            TradeFlow::openOrderProgress(
                this, AssetsApi::OrderKind::Purchase,
                Utils::getNotNilString(order.value(QStringLiteral("third_part_order_id")).toVariant()),
                Utils::getNotNilString(order.value(QStringLiteral("detailId")).toVariant()));
        } else {
            TradeFlow::openResult(this, QStringLiteral("rich"), QStringLiteral("0"), task->message);
        }
    }
}

void BuyFundInputViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == TradingApi::BankLimitPath) {
        m_terms.busy = false;
        refreshSureButton();
    } else if (task->ident == TradingApi::BuyPath) {
        task->params.remove(QStringLiteral("password"));
        m_terms.busy = false;
        refreshSureButton();
        // An order that never left cannot have been placed, so the user stays on the form and can
        // confirm again.
        if (!task->sent)
            return;
        // With an unknown outcome the order may have gone through, so it gets its own screen
        // rather than being reported as failed.
        if (task->isOutcomeUnknown())
            TradeFlow::openUnknownOutcome(this, QStringLiteral("rich"));
        else
            TradeFlow::openResult(this, QStringLiteral("rich"), QStringLiteral("-1"), task->message);
    }
}

int BuyFundInputViewController::numberOfSections(TableView *) {
    return 1;
}

int BuyFundInputViewController::numberOfRowsInSection(TableView *, int) {
    // The fee row appears only once a fee rate has come; until then the table has just the pay
    // source and amount rows.
    return m_buyFundMin.fee_rate.isEmpty() ? 2 : 3;
}

qreal BuyFundInputViewController::heightForRow(TableView *, const IndexPath &) {
    return 55;
}

qreal BuyFundInputViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 20 : 0.01;
}

QWidget *BuyFundInputViewController::viewForHeader(TableView *, int) {
    // Built on the first request and then handed out again, so reloads do not pile up header
    // widgets.
    if (!m_header) {
        m_header = makeSectionView<QWidget>(this);
        m_header->setAutoFillBackground(true);
        m_header->setPalette(QPalette(Utils::getHexColor(QStringLiteral("EFEFF4"))));
    }
    return m_header;
}

// Must equal the height set in viewForFooter(): the footer places its disclosure from its own
// height, so a mismatch would put that line outside the space given or short of its end.
qreal BuyFundInputViewController::heightForFooter(TableView *, int) {
    return Window::Height - 250;
}

QWidget *BuyFundInputViewController::viewForFooter(TableView *, int) {
    m_viewFooter->resize(Window::Width, Window::Height - 250);
    return m_viewFooter;
}

// Cells are reused, so each branch sets or clears both texts; otherwise switching the pay source
// could leave the other source's text behind. The cash balance shows as unknown until the asset
// has arrived.
void BuyFundInputViewController::fillPaySourceCell(TableViewCell *cell) const {
    auto *row = static_cast<ChargeBankCell *>(cell);
    row->setDisclosureIndicator(true);
    row->bankIcon()->setAccessibleName(m_terms.paysCash() ? QString() : QStringLiteral("银行卡"));
    if (m_terms.paysCash()) {
        row->bankIcon()->setImage(Image::named(QStringLiteral("购买基金-zev"), QSize(30, 30)));
        row->bankNameAndTrailNumLB()->setText(QStringLiteral("zev"));
        row->trailNumLB()->setText(
            QStringLiteral("可用余额%1")
                .arg(m_terms.hasAsset ? TradeAmount::text(m_terms.balance()) : FigureText::Unknown));
        return;
    }
    if (!m_terms.hasAsset) {
        row->bankNameAndTrailNumLB()->clear();
        row->trailNumLB()->clear();
        return;
    }
    const QPixmap card = Image::named(QStringLiteral("银行卡"), QSize(30, 30));
    const QString logo = Utils::URLDecodedString(m_terms.asset.logo);
    if (logo.isEmpty())
        row->bankIcon()->setImage(card);
    else
        row->bankIcon()->setImageWithURL(QUrl(logo), card);
    const QString bank = OutsideText::isolated(m_terms.asset.payment_name);
    const QString tail = OutsideText::isolated(m_terms.asset.tail_nuber);
    // Colours the tail part: the range starts after the bank name and one space, and covers the
    // two characters before the number as well. A name of 4 and a tail of 4 give start 5 and
    // length 6. Sizes are measured on the isolated strings, so any characters isolated() adds are
    // counted.
    Utils::getMulitColorLabel(QStringLiteral("%1 尾号%2").arg(bank, tail), row->bankNameAndTrailNumLB(),
                              Utils::getHexColor(QStringLiteral("999999")),
                              TextRange{bank.size() + 1, tail.size() + 2});
    if (m_terms.hasLimit)
        row->trailNumLB()->setText(
            QStringLiteral("单次最多支付%1").arg(Utils::toFormatPriceString(m_terms.limit.max_per_txn)));
    else
        row->trailNumLB()->clear();
}

// Rates are percentages. For 1000.00 at a fee rate of 0.15 and an old rate of 1.5, the fee is 1000
// * 0.15 / 100 = 1.50 and the saving is (1.5 - 0.15) / 100 * 1000 = 13.50. A zero amount or fee
// rate gives no estimate, and the texts then show the rates alone.
std::optional<std::pair<QString, QString>> BuyFundInputViewController::feeEstimate() const {
    const double amount = TradeAmount::cents(m_inputMoney) / 100.0;
    const double fee = asNumber(m_buyFundMin.fee_rate);
    const double old = asNumber(m_buyFundMin.old_rate);
    if (amount * fee == 0)
        return std::nullopt;
    return std::pair{QString::number(amount * fee / 100, 'f', 2), QString::number((old - fee) / 100 * amount, 'f', 2)};
}

// fillTipCell() colours parts of this text by character position, so a change to its wording or
// spacing before the discount needs the same change there.
QString BuyFundInputViewController::feeText() const {
    const QString rates =
        QStringLiteral("费率:%1% %2% %3").arg(m_buyFundMin.old_rate, m_buyFundMin.fee_rate, m_buyFundMin.discount);
    const auto estimate = feeEstimate();
    return estimate ? rates + QStringLiteral("(估算费用%1元 省%2元)").arg(estimate->first, estimate->second) : rates;
}

// Uses the same estimate as feeText(), so the spoken and visible figures agree, but names the old
// and current rates in words.
QString BuyFundInputViewController::spokenFeeText() const {
    const QString rates =
        QStringLiteral("原费率%1%, 现%2%, %3").arg(m_buyFundMin.old_rate, m_buyFundMin.fee_rate, m_buyFundMin.discount);
    const auto estimate = feeEstimate();
    return estimate ? rates + QStringLiteral(", 估算费用%1元, 省%2元").arg(estimate->first, estimate->second) : rates;
}

TableViewCell *BuyFundInputViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = static_cast<ChargeBankCell *>(tableView->dequeueReusableCell(PayRow));
        if (!cell)
            cell = new ChargeBankCell(PayRow);
        fillPaySourceCell(cell);
        return cell;
    }
    if (indexPath.row == 1) {
        auto *cell = static_cast<AuthorStyleOneCell *>(tableView->dequeueReusableCell(AmountRow));
        if (!cell) {
            cell = new AuthorStyleOneCell(AmountRow);
            cell->titleLabel()->setText(QStringLiteral("购买金额"));
            cell->setValueConstraint(100 - 80 - 15);
            cell->setLabelWidthConstraint(80);
            QLineEdit *field = cell->valueInput();
            field->setClearButtonEnabled(true);
            field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            // The amount is what the form is for: the keyboard lands there, past the pay source above it.
            FocusLanding::setLanding(this, field);
            TradeAmount::restrict(field, [this](const QString &reason) { m_viewFooter->showWarning(reason); });
            // Set before textChanged is connected, so filling in the starting amount does not run
            // liveCheck() while the cell is still being built.
            field->setText(m_inputMoney);
            // The base screen rewires text signals aimed at the screen itself; these stay with their field.
            connect(field, &QLineEdit::textChanged, field, [this](const QString &text) {
                m_inputMoney = text;
                liveCheck();
            });
        }
        // Set on every pass, not just on creation, because the minimum arrives after the row is
        // first shown; dashes stand in until then.
        cell->valueInput()->setPlaceholderText(
            QStringLiteral("最低买入金额%1元").arg(hasLimits() ? m_buyFundMin.min_price : QStringLiteral("--")));
        m_buyTF = cell->valueInput();
        return cell;
    }
    auto *cell = static_cast<BuyFundTipCell *>(tableView->dequeueReusableCell(TipRow));
    if (!cell)
        cell = new BuyFundTipCell(TipRow);
    fillTipCell(cell);
    return cell;
}

// Positions refer to feeText(). With an old rate of 1.5 and a fee rate of 0.15, the prefix is 3 +
// 3 + 2 = 8 characters, so the red range starts at 8 and is 5 long, covering the new rate and its
// percent sign. The struck range starts at 3 and is 4 long, covering the old rate and its sign.
void BuyFundInputViewController::fillTipCell(BuyFundTipCell *cell) const {
    const double old = asNumber(m_buyFundMin.old_rate);
    const double fee = asNumber(m_buyFundMin.fee_rate);
    const qsizetype start = old == 0 ? 2 : QStringLiteral("费率:%1% ").arg(m_buyFundMin.old_rate).size();
    const qsizetype length = fee == 0 ? 2 : m_buyFundMin.fee_rate.size() + 1;
    ParagraphStyle style;
    style.lineSpacing = 4;
    Utils::getMulitColorWithStyleLabel(feeText(), cell->tipLabel(), Utils::getHexColor(QStringLiteral("ef443b")),
                                       TextRange{start, length}, style, 3, m_buyFundMin.old_rate.size() + 1);
    // The struck-through rate is the old one: said in words, not by the line through it.
    cell->tipLabel()->setAccessibleName(spokenFeeText());
}

void BuyFundInputViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The pay source is locked while busy, because a limit check or order under way was started
    // for the current one.
    if (indexPath.row != 0 || m_terms.busy)
        return;
    m_paySelectView->offer(this, m_terms.asset,
                           m_inputMoney.isEmpty() ? QStringLiteral("0")
                                                  : TradeAmount::text(TradeAmount::cents(m_inputMoney)));
}

// Forgets the card's refusal, which says nothing about the newly chosen source, then rebuilds the
// pay row and checks the amount against the new source's own ceiling.
void BuyFundInputViewController::choosePaySource(TradingApi::PayType source) {
    m_terms.pay = source;
    m_cardRefused = false;
    // A new pay source needs the password typed again.
    m_sheet->clear();
    m_tableView->reloadData();
    liveCheck();
}

// Returns the first rule broken, or an empty string when the amount passes. Both sides are in
// cents, and an amount equal to a bound is accepted. With a maximum of 50000, a minimum of 10 and
// a cash balance of 300, entering 500 compares 50000 with 30000 cents and reports the balance,
// while 5 gets past the ceilings and fails the minimum.
QString BuyFundInputViewController::amountProblem() const {
    if (!hasLimits())
        return QStringLiteral("购买限额尚未获取,请稍后再试");
    const qint64 amount = TradeAmount::cents(m_inputMoney);
    if (amount > TradeAmount::centsOf(m_buyFundMin.max_price))
        return QStringLiteral("已超出最大购买金额%1").arg(m_buyFundMin.max_price);
    if (!m_terms.paysCash() && amount > m_terms.cardMost())
        return QStringLiteral("买入金额超过银行卡限额");
    if (m_terms.paysCash() && amount > m_terms.balance())
        return QStringLiteral("买入金额超过zev余额");
    if (amount < TradeAmount::centsOf(m_buyFundMin.min_price))
        return QStringLiteral("输入金额小于最少购买金额%1").arg(m_buyFundMin.min_price);
    return {};
}

void BuyFundInputViewController::liveCheck() {
    // The card's refusal was for the amount it was asked about; a new amount is checked again on confirm.
    m_cardRefused = false;
    refreshFooter();
    // The estimate follows the amount in place, so the field keeps its focus.
    if (auto *tip = qobject_cast<BuyFundTipCell *>(m_tableView->cellForRow({0, 2})))
        fillTipCell(tip);
}

// A problem with the amount comes before the card's refusal, and the warning is hidden only when
// neither applies.
void BuyFundInputViewController::refreshFooter() {
    const QString warning = TradeAmount::warning(m_inputMoney, amountProblem());
    if (!warning.isEmpty())
        m_viewFooter->showWarning(warning);
    else if (!m_terms.paysCash() && m_cardRefused)
        m_viewFooter->showWarning(m_terms.limit.error_msg);
    else
        m_viewFooter->hideWarning();
    for (int i = 0; i < 3; ++i) {
        QLabel *tip = i == 0   ? m_viewFooter->tipOneLabel()
                      : i == 1 ? m_viewFooter->tipTwoLabel()
                               : m_viewFooter->tipThreeLabel();
        // value() gives an empty entry past the end of the list, so fewer than three tips leave
        // the remaining labels blank.
        tip->setText(m_buyFundMin.depict.value(i).toString());
    }
    refreshSureButton();
}

// Needs no request under way, the agreement ticked, a confirmable amount and no standing refusal
// from the card in use. A refusal does not block the cash source.
void BuyFundInputViewController::refreshSureButton() {
    const bool agreed = m_viewFooter->agreeBtn()->isSelected();
    const bool cardRefused = !m_terms.paysCash() && m_cardRefused;
    m_viewFooter->sureButton()->setEnabled(
        !m_terms.busy && agreed && TradeAmount::confirmable(m_inputMoney, amountProblem().isEmpty()) && !cardRefused);
}

void BuyFundInputViewController::footerBtnDidClick(Button *btn) {
    if (btn->tag() == BuyFundFooter::AgreeTag) {
        // The box can be toggled even while busy; the refresh still keeps the confirm button
        // disabled until the request ends.
        btn->setSelected(!btn->isSelected());
        refreshSureButton();
        return;
    }
    if (m_terms.busy)
        return;
    // Everything is checked again: the button may have been enabled before the limits changed.
    const qint64 amount = TradeAmount::cents(m_inputMoney);
    if (amount <= 0) {
        showAlert(QStringLiteral("请输入购买金额"));
        return;
    }
    const QString problem = amountProblem();
    if (!problem.isEmpty()) {
        m_viewFooter->showWarning(problem);
        showAlert(problem);
        return;
    }
    if (!m_viewFooter->agreeBtn()->isSelected())
        return;
    if (m_terms.paysCash()) {
        if (amount > m_terms.balance()) {
            showAlert(QStringLiteral("您购买的金额已超出账户余额"));
            return;
        }
        showPasswordView();
        return;
    }
    // Marks the coming limit reply as part of this purchase. Busy stays set until the reply, so a
    // second press or a change of pay source is ignored while the server decides.
    m_checkTime = 1;
    m_terms.busy = true;
    refreshSureButton();
    checkUserBank(amount);
}

void BuyFundInputViewController::showPasswordView() {
    m_sheet->showPasswordView(this);
}

// The sheet gets the first chance to answer the click and hands a password on to the order
// request. A click it does not take goes to the base screen, which would otherwise never hear of
// it.
void BuyFundInputViewController::didClickInView(Button *btn, QWidget *view) {
    if (!m_sheet->answerPanel(this, btn, view, m_terms.busy,
                              [this](const QString &password) { sendBuyReqest(password); }))
        PagedTableViewController::didClickInView(btn, view);
}
