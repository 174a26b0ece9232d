/*
 * Shows the funds of one order and starts their redemption. The passed order gives the id for the
 * list request; each reply replaces the order and its funds together and turns on the footer
 * button. A fund's own button sends a redemption whose reply is a page address, opened in a web
 * screen, while the footer button hands the order's id and title to the payment screen. m_busy
 * ties the single-fund request to its reply or error, so that one is under way at a time.
 */
#include "programmes/RedeemListViewController.h"

#include "core/api/AssetsApi.h"
#include "core/api/TradingApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/TabBarController.h"
#include "programmes/PlanConfirmButton.h"
#include "programmes/RedeemListCells.h"
#include "programmes/models/ProgrammeOrderTitle.h"

#include <QJsonObject>
#include <QUrl>

#include <cmath>

using namespace CellKit;

const QString RedeemListViewController::Rules =
    QStringLiteral("·如果您在15:00前赎回，T+1日能到账；如果您在15:00后赎回，T+2日能到账；Orbelune已经为您免除0.1%的"
                   "T+1赎回费用。\n\r·具体到账金额以赎回生效当日公布的净值为准。");

namespace {
constexpr int Redeemable = 3;
constexpr int Redeeming = 4;
constexpr int Redeemed = 5;
} // namespace

RedeemListViewController::RedeemListViewController() = default;
RedeemListViewController::~RedeemListViewController() = default;

void RedeemListViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("赎回确认"));
    // Taken before any request is built, since the list is asked for by its orderId. A value that
    // cannot be converted gives a default CaseModel.
    m_userCaseModel = passValue().value<CaseModel>();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Needs m_tableView as the parent of its widgets, and must be done before the first reply,
    // because processTask uses m_nextButton without a test.
    buildHeaderAndFooter();
    setLoadRequests({AssetsApi::RedeemListPath}, [this] { requestList(); });
}

void RedeemListViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(true);
    // Asked at each appearance and not just on load, so the states are read again on return from
    // the redemption page or the payment screen.
    requestList();
}

// Takes the id from the order held now; after the first reply that is the reply's own order, no
// longer the passed one.
void RedeemListViewController::requestList() {
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::redeemList(m_userCaseModel.orderId)));
}

QString RedeemListViewController::orderTitle() const {
    return OutsideText::join(QStringLiteral("%1(%2)"), m_userCaseModel.programmeName, m_userCaseModel.orderSn);
}

void RedeemListViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == AssetsApi::RedeemListPath) {
        // Each delivery (a cached copy, then the fresh one) replaces the list.
        m_userCaseModel = Utils::objectWithDictionary<CaseModel>(QVariant(result));
        m_datalist = ReplyModels::listOf<FundModel>(result.toObject().value(QStringLiteral("fundList")));
        m_nextButton->setEnabled(true);
        // Until the reload, the buttons on show still hold row numbers of the old list.
        m_tableView->reloadData();
    } else if (task->ident == TradingApi::RedeemOrderFundPath) {
        // Cleared before the address is looked at, so a refused address also leaves the other
        // funds' buttons working.
        m_busy = false;
        openRedemptionPage(Utils::getNotNilString(result.toVariant()));
    }
}

// A failed list request must not clear m_busy, as a redemption may still be waiting for its
// answer.
void RedeemListViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident == TradingApi::RedeemOrderFundPath)
        m_busy = false;
}

void RedeemListViewController::openRedemptionPage(const QString &address) {
    // An empty address makes an invalid QUrl and so ends in the alert as well. QUrl keeps the
    // scheme in lower case, so a plain comparison also matches "HTTPS".
    const QUrl page(address);
    // The partner's page opens only over https or from the app's own site.
    if (!page.isValid() || (page.scheme() != QLatin1String("https") && !WebAddress::isSitePage(page))) {
        showAlert(QStringLiteral("赎回页面地址无效"));
        return;
    }
    NavigationController *nav = navigationController();
    // Tested before the web screen is created, so none is left without an owner.
    if (!nav)
        return;
    auto *web = new WebViewController;
    web->setBuilder(QStringLiteral("redeem"));
    web->setReqUrlStr(address);
    nav->pushViewController(web, true);
}

// Section 0 is the single row naming the order, section 1 has a row for each fund; the other table
// methods split on the same numbers.
int RedeemListViewController::numberOfSections(TableView *) {
    return 2;
}

int RedeemListViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : int(m_datalist.size());
}

qreal RedeemListViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal RedeemListViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 10 : 30;
}

QWidget *RedeemListViewController::viewForHeader(TableView *, int section) {
    return section == 0 ? nullptr : m_columnHeader;
}

qreal RedeemListViewController::heightForFooter(TableView *, int section) {
    // The 200 is also the height given to m_footer in buildHeaderAndFooter; change both together.
    return section == 0 ? 48 : 200;
}

QWidget *RedeemListViewController::viewForFooter(TableView *, int section) {
    return section == 0 ? nullptr : m_footer;
}

void RedeemListViewController::buildHeaderAndFooter() {
    // Built once; they live with the table.
    m_columnHeader = new QWidget(m_tableView);
    // A child of the table would otherwise show at its corner before being placed as a header; the
    // footer is hidden for the same reason.
    m_columnHeader->hide();
    m_columnHeader->setAutoFillBackground(true);
    m_columnHeader->setPalette(QPalette(QColor(0xe4e4e4)));
    caption(m_columnHeader, QStringLiteral("基金名称"), QRect(15, 8, 80, 13), 13);
    // The same sum as the fund row's value column with the offset of -40 set in cellForRow, so the
    // caption and the figures share their right edge. Move one and the other must follow.
    caption(m_columnHeader, QStringLiteral("赎回份额"),
            QRect(int(ScreenWidth * 0.6) + 15 - 40, 8, int(ScreenWidth * 0.3), 13), 13, "999999",
            Qt::AlignRight | Qt::AlignVCenter);

    m_footer = new QWidget(m_tableView);
    m_footer->hide();
    m_footer->resize(ScreenWidth, 200);
    auto *rules = new Label(Rules, m_footer);
    rules->setFont(Fonts::system(12));
    rules->setWordWrap(true);
    rules->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    rules->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    // Font and wrapping are set first because heightForWidth measures with both. Text 90 high
    // gives a label of 120 and a button from 130 to 170; text over 120 high would push the button
    // past the footer's 200.
    const int height = rules->heightForWidth(ScreenWidth - 30) + 30;
    rules->setGeometry(15, 0, ScreenWidth - 30, height);
    m_nextButton = new Button(QStringLiteral("下一步"), m_footer);
    m_nextButton->setGeometry(15, height + 10, ScreenWidth - 30, 40);
    PlanConfirmButton::style(m_nextButton);
    // Nothing to redeem until the order's funds have come.
    m_nextButton->setEnabled(false);
    connect(m_nextButton, &Button::clicked, this, [this] { redeemOrder(); });
}

TableViewCell *RedeemListViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        auto *cell = new ReedHeadCell;
        cell->nameLable->setText(ProgrammeOrderTitle::of(m_userCaseModel.programmeName, m_userCaseModel.orderSn));
        return cell;
    }
    // The cast relies on this identifier standing for this one cell class.
    auto *cell =
        static_cast<MyRichCaseStyleFourCell *>(tableView->dequeueReusableCell(MyRichCaseStyleFourCell::Identifier));
    // A reused cell keeps the click connection of the row it showed before; without this, one tap
    // would call redeemFund for that row too.
    if (cell)
        cell->payButton->disconnect(this);
    else
        cell = new MyRichCaseStyleFourCell;
    const FundModel &fund = m_datalist.at(indexPath.row);
    // A name of 12 characters stays whole; one of 13 or more keeps its first 12.
    cell->titleLabel->setText(fund.fundName.size() >= 13 ? fund.fundName.left(12) : fund.fundName);
    // Shares to the hundredth, as they are redeemed, none as 0.00; a figure that is no share at all leaves the column
    // empty.
    bool number = false;
    const double held = fund.share.toDouble(&number);
    const bool shown = number && std::isfinite(held) && std::fabs(held) < 1e15;
    cell->valueLabel->setText(shown ? QString::number(held, 'f', 2) : QString());
    cell->valueLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    cell->setCenterConstraint(-40);
    Button *button = cell->payButton;
    // A reused button may come from a row that disabled or hid it, so its state, text, border and
    // images are reset before the switch sets what this fund needs.
    button->setEnabled(true);
    button->setText(QString());
    button->setBorder(0, Qt::transparent);
    button->setBackgroundImage(QPixmap(), Button::Normal);
    button->setBackgroundImage(QPixmap(), Button::Highlighted);
    // A fund in no state of redemption shows no button.
    button->show();
    // A status that is no number converts to 0 and takes the default branch.
    switch (fund.status.toInt()) {
    case Redeemable:
        button->setText(QStringLiteral("赎回"));
        Brassel::blueCenterStyle(button);
        button->setFont(Fonts::system(13));
        button->setTag(indexPath.row);
        connect(button, &Button::clicked, this, [this, row = indexPath.row] { redeemFund(row); });
        break;
    case Redeeming:
    case Redeemed:
        button->setText(fund.status.toInt() == Redeeming ? QStringLiteral("进行中") : QStringLiteral("已赎回"));
        button->setEnabled(false);
        button->setTitleColor(QColor(0x999999), Button::Disabled);
        button->setTitleColor(QColor(0x999999), Button::Normal);
        break;
    default:
        button->hide();
        break;
    }
    return cell;
}

// The row was fixed when the cell was filled and the list may have been replaced since, so it is
// checked against the present size. The fund's share is sent as it was received, not as rounded
// for display.
void RedeemListViewController::redeemFund(int row) {
    if (m_busy || row < 0 || row >= m_datalist.size())
        return;
    const FundModel &fund = m_datalist.at(row);
    // Raised before the request goes out, so that even an immediate reply or error finds it set
    // and can clear it.
    m_busy = true;
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(
        TradingApi::redeemOrderFund(m_userCaseModel.orderId, fund.fundCode, fund.orderFundId, fund.share)));
}

// Redeems nothing by itself: it only passes the order on to the payment screen.
void RedeemListViewController::redeemOrder() {
    pushScreen(navigationController(), QStringLiteral("PayMentViewController"),
               {.builder = QStringLiteral("sale"),
                .passDic = {{QStringLiteral("orderId"), m_userCaseModel.orderId},
                            {QStringLiteral("programmName"), orderTitle()}}});
}
