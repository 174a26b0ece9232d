/*
 * Shows one programme order, starting from the model its opener passes in and completing it from
 * the server. Each appearance clears the funds and asks again; processTask then merges the reply
 * into m_dealItemModel, fills the header and reloads the table. The builder string separates buys
 * from everything else, both in the request and in the footer with the redemption rule. A
 * cancelled order is reduced to a single row.
 */
#include "assets/records/DealRecordViewController.h"

#include "assets/records/DealRecordViews.h"
#include "assets/records/DealState.h"
#include "assets/records/RecordNavigation.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"
#include "programmes/models/ProgrammeOrderTitle.h"

#include <limits>

const QString DealRecordViewController::SaleRule = QStringLiteral(
    "每天14:59前提交的赎回申请，可在14:59之前撤销赎回；如果在14:59以后提交的赎回申请，可在下一日14:59前撤销赎回。");

namespace {
constexpr int RuleFontSize = 14;
// Names from 13 characters on are cut to their first 12.
constexpr int NameLimit = 12;
} // namespace

void DealRecordViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("交易明细"));
    m_headView = new DealRecordHeadView(this);
    m_headView->hide();
    // Supplies the orderId that the request needs, so it has to be read before viewWillAppear asks
    // for the detail.
    m_dealItemModel = passValue().value<DealItemModel>();
    rightBtn()->setText(QStringLiteral("撤销"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    // Runs the layout once by hand for the table just created. There is no event behind this call,
    // so a resizeEvent override for this page must accept null.
    resizeEvent(nullptr);
}

void DealRecordViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // The order is read anew each time: until it has come, its failure says so.
    m_fundlist.clear();
    // Takes the old fund rows off the screen at once, rather than leaving them until the reply
    // comes.
    m_tableView->reloadData();
    setLoadRequests({AssetsApi::OrderFundDetailPath}, [this] { requestDeal(); });
    requestDeal();
    RecordNavigation::hideBottomBar(this);
}

// Any builder other than "buy" is requested as a sale, in line with the footer methods, which show
// the redemption rule in the same cases.
void DealRecordViewController::requestDeal() {
    if (HUD())
        HUD()->show(true);
    if (builder() == QLatin1String("buy"))
        requestBuyDeatil();
    else
        requestSaleDeatil();
}

void DealRecordViewController::requestBuyDeatil() {
    requestDetail(AssetsApi::OrderKind::Purchase);
}

void DealRecordViewController::requestSaleDeatil() {
    requestDetail(AssetsApi::OrderKind::Sale);
}

void DealRecordViewController::requestDetail(AssetsApi::OrderKind kind) {
    DataCenter::datacenter()->requestServer(
        constructNetTask(AssetsApi::orderFundDetail(m_dealItemModel.orderId, kind)));
}

void DealRecordViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != AssetsApi::OrderFundDetailPath)
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    // What the opener knew of the order stays; the rest comes from the reply.
    const DealItemModel kept = m_dealItemModel;
    // Replaces the whole model, including fields the reply leaves out. The copy taken above is
    // what lets the opener's values be put back, among them orderId, without which the next
    // request could not name the order.
    m_dealItemModel = Utils::objectWithDictionary<DealItemModel>(result);
    // Set anew by each reply, so the button goes away once the server no longer allows a cancel.
    rightBtn()->setVisible(ReplyCodes::isSet(m_dealItemModel.canRevoke));
    m_dealItemModel.createDate = kept.createDate;
    m_dealItemModel.orderId = kept.orderId;
    m_dealItemModel.ttyId = kept.ttyId;
    m_dealItemModel.amountType = kept.amountType;
    m_dealItemModel.programmeName = kept.programmeName;
    // isCancelled() reads this field, so the choice between fund rows and the single cancelled row
    // follows the opener's state, not the reply's.
    m_dealItemModel.isFinish = kept.isFinish;

    // Joins the opener's programme name with the reply's serial number, so it must come after the
    // kept fields are restored.
    m_headView->nameLabel()->setText(ProgrammeOrderTitle::of(m_dealItemModel.programmeName, m_dealItemModel.orderSn));
    m_headView->timeLabel()->setText(m_dealItemModel.buyTime);
    m_headView->amountLabel()->setText(QStringLiteral("￥%1").arg(Utils::toFormatPriceString(m_dealItemModel.amount)));
    // A cached copy may come first and the fresh reply after it: each reply's funds replace the last.
    m_fundlist.clear();
    // A missing fundList, or one that is not an array, turns into an empty array and leaves the
    // list empty.
    const QJsonValue funds = result.toObject().value(QLatin1StringView("fundList"));
    if (!funds.toArray().isEmpty())
        m_fundlist.append(ReplyModels::listOf<FundModel>(funds));
    m_tableView->reloadData();
}

bool DealRecordViewController::isCancelled() const {
    return DealState::isCancelled(m_dealItemModel.isFinish);
}

int DealRecordViewController::numberOfRowsInSection(TableView *, int) {
    // A cancelled order has one row whatever the number of funds; otherwise an empty list means no
    // rows.
    return isCancelled() ? 1 : int(m_fundlist.size());
}

qreal DealRecordViewController::heightForRow(TableView *, const IndexPath &) {
    // 68 just holds the cancelled cell, whose last line ends at 51 + 16 = 67.
    return isCancelled() ? 68 : 70;
}

TableViewCell *DealRecordViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    // A cancelled order whose reply still lists funds shows its first fund instead.
    if (isCancelled() && m_fundlist.isEmpty())
        return new CancelledDealCell(m_dealItemModel.cancel_price_msg, m_dealItemModel.createDate);
    // The index is capped at the last fund. With an empty list it becomes -1, for which value()
    // returns a default fund instead of failing.
    const FundModel fund = m_fundlist.value(qMin(indexPath.row, int(m_fundlist.size()) - 1));
    auto *cell = new DealRecordCell;
    // The button lies over the right end of the price, so it has to be hidden for the amount to be
    // readable.
    cell->cancelButton()->hide();
    cell->statusLabel()->setText(fund.status);
    cell->nameLabel()->setText(fund.fundName.size() > NameLimit ? fund.fundName.left(NameLimit) : fund.fundName);
    cell->priceLabel()->setText(QStringLiteral("%1元").arg(Utils::toFormatPriceString(fund.fundAmount)));
    return cell;
}

qreal DealRecordViewController::heightForHeader(TableView *, int) {
    return DealRecordHeadView::Height;
}

QWidget *DealRecordViewController::viewForHeader(TableView *, int) {
    return m_headView;
}

qreal DealRecordViewController::heightForFooter(TableView *, int) {
    // 200 is also the height given to the footer widget below; change both together.
    return builder() == QLatin1String("buy") ? std::numeric_limits<float>::min() : 200;
}

QWidget *DealRecordViewController::viewForFooter(TableView *, int) {
    if (builder() == QLatin1String("buy"))
        return nullptr;
    // Built once and reused. The QPointer turns null if the widget is deleted elsewhere, and the
    // footer is then built again instead of a dangling pointer being returned.
    if (m_footer)
        return m_footer;
    m_footer = new QWidget(this);
    m_footer->resize(Window::Width, 200);
    auto *rule = new Label(SaleRule, m_footer);
    rule->setObjectName(QStringLiteral("saleRule"));
    rule->setFont(Fonts::system(RuleFontSize));
    rule->setWordWrap(true);
    rule->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    QPalette pal = rule->palette();
    pal.setColor(QPalette::WindowText, QColor(0x999999));
    rule->setPalette(pal);
    // As high as the wrapped text needs, with room above and below.
    const int ruleWidth = Window::Width - 30;
    // The font and word wrap must be set before this, as the measured height depends on both. The
    // text is centred vertically, so a measured height of 60 gives a label of 90, with 15 above
    // and 15 below.
    rule->setGeometry(15, 0, ruleWidth, rule->heightForWidth(ruleWidth) + 30);
    return m_footer;
}

// amountType, ttyId and orderId are the opener's values, while amount and payType come from the
// latest reply. The third key is spelled differently from the field it carries.
void DealRecordViewController::rightAction() {
    // No report back: the page asks again whenever it is shown.
    RecordNavigation::openCancel(this,
                                 {{QStringLiteral("share"), m_dealItemModel.amount},
                                  {QStringLiteral("amountType"), m_dealItemModel.amountType},
                                  {QStringLiteral("tyyid"), m_dealItemModel.ttyId},
                                  {QStringLiteral("orderId"), m_dealItemModel.orderId},
                                  {QStringLiteral("payType"), m_dealItemModel.payType}},
                                 nullptr);
}
