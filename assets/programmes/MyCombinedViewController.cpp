/*
 * Shows the bought programme orders as cards, one table section for each order, under a section 0
 * that carries the totals. Appearing on screen triggers a refresh unless the user is coming back
 * from a screen opened here; requestPage() then asks for the current page and processTask() fills
 * the header and the rows. Because section 0 is taken, order i sits in section i + 1, and the
 * table callbacks rely on that shift. Navigation goes through push(), which also sets the flag
 * that holds back the next refresh.
 */
#include "assets/programmes/MyCombinedViewController.h"

#include "assets/ProfitTexts.h"
#include "assets/programmes/MyRichHeadView.h"
#include "assets/programmes/MyRichTableViewCell.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/NoDataView.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "programmes/models/ProgrammeOrderTitle.h"

#include <QJsonObject>
#include <QLabel>

#include <limits>

using namespace CellKit;

void MyCombinedViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("我购买的组合"));
    // The head view must exist before reloadData(), since heightForHeader() reads its height
    // unchecked.
    m_headView = makeSectionView<MyRichHeadView>(this);
    connect(m_headView->profitButton(), &Button::clicked, this, [this] { headViewButtonEvent(); });
    m_noDataFooter = makeSectionView<NoDataView>(this);
    m_tableView = addPagedTable();
    setListRequests({AssetsApi::ProgrammeAssetsPath});
    m_tableView->reloadData();
}

void MyCombinedViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // The flag is tested first and cleared afterwards, so it holds back one refresh at most.
    // Opening an order and returning keeps the list; the next appearance that did not follow a
    // push from here loads it again.
    if (MobileSession::shareInstance()->isLogin() && !m_isPushBack)
        refresh();
    m_isPushBack = false;
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(true);
}

void MyCombinedViewController::requestPage() {
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::programmeAssets(currentPage(), pageSize())));
}

// The totals are taken from the reply before the list is checked, so the header is filled even
// when there is no list.
void MyCombinedViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AssetsApi::ProgrammeAssetsPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    m_userAsset = Utils::objectWithDictionary<UserAsset>(result.value(QStringLiteral("assets")));
    fillHead();
    if (!result.contains(QStringLiteral("list"))) {
        // A reply without a list counts as "no data" only for a logged-in user; otherwise the flag
        // stays as it was and the table is just reloaded.
        if (MobileSession::shareInstance()->isLogin())
            setShowNoData(true);
        m_tableView->reloadData();
        return;
    }
    QVariantList items;
    for (const CaseModel &order : ReplyModels::listOf<CaseModel>(result.value(QStringLiteral("list"))))
        items.append(QVariant::fromValue(order));
    // False from the paging call means the rows still have to be added, which appendPage() does.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

void MyCombinedViewController::fillHead() {
    Button *total = m_headView->totalPriceButton();
    total->setTitleColor(Utils::getHexColor(QStringLiteral("ef443b")));
    total->setText(Utils::toFormatPriceString(m_userAsset.countAmount));
    // The signed form is used only for a gain. Zero gives "0.00" and a loss of 3.5 gives "-3.50",
    // its minus sign coming from the number itself. Text that is not a number reads as 0.
    const double last = m_userAsset.lastProfit.toDouble();
    m_headView->lastProfitLabel()->setText(last > 0 ? ProfitTexts::signedMoney(m_userAsset.lastProfit)
                                                    : QString::asprintf("%.2f", last));
    m_headView->countProfitLabel()->setText(ProfitTexts::signedMoney(m_userAsset.countProfit));
}

QList<CaseModel> MyCombinedViewController::orders() {
    QList<CaseModel> list;
    for (const QVariant &item : std::as_const(dataArray()))
        list.append(item.value<CaseModel>());
    return list;
}

int MyCombinedViewController::numberOfSections(TableView *) {
    // Three orders give four sections: 0 for the totals and 1 to 3 for the cards. Without data
    // only section 0 remains, so the no-data footer appears once.
    return showNoData() ? 1 : int(dataArray().size()) + 1;
}

int MyCombinedViewController::numberOfRowsInSection(TableView *, int section) {
    // Section 0 keeps one row while there is data, but heightForRow() gives it no height.
    return section == 0 && showNoData() ? 0 : 1;
}

qreal MyCombinedViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 0 : 130;
}

qreal MyCombinedViewController::heightForHeader(TableView *, int section) {
    if (section == 0)
        return m_headView->height();
    // The first order's header holds the caption and the records button; the later ones are 10
    // pixel gaps between cards.
    return section == 1 ? 40 : 10;
}

QWidget *MyCombinedViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return m_headView;
    if (section != 1)
        return nullptr;
    // Kept after the first build, so the button inside is created and connected once.
    if (m_ordersHeader)
        return m_ordersHeader;
    m_ordersHeader = makeSectionView<QWidget>(this);
    m_ordersHeader->resize(ScreenWidth, 35);
    caption(m_ordersHeader, QStringLiteral("我申购的投资方案"), QRect(15, 13, 150, 14), 14);
    auto *records = new Button(QStringLiteral("交易明细"), m_ordersHeader);
    records->setGeometry(ScreenWidth - 90, 6, 75, 27);
    records->setFont(Fonts::system(13));
    records->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    // The image is asked for at the button's size, so the geometry has to be set before this line.
    records->setBackgroundImage(Image::named(QStringLiteral("交易明细.png"), records->size()));
    records->setBackgroundImage(Image::named(QStringLiteral("交易明细（点击）.png"), records->size()),
                                Button::Highlighted);
    connect(records, &Button::clicked, this, [this] { push(QStringLiteral("DealListViewController")); });
    return m_ordersHeader;
}

qreal MyCombinedViewController::heightForFooter(TableView *, int) {
    // Asked for each section; with data it comes to next to nothing, and viewForFooter() then
    // returns no view.
    return showNoData() ? height() - 140 : std::numeric_limits<float>::min();
}

QWidget *MyCombinedViewController::viewForFooter(TableView *, int) {
    return showNoData() ? m_noDataFooter : nullptr;
}

TableViewCell *MyCombinedViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return new TableViewCell(QString());
    // The cast holds only while this identifier belongs to MyRichTableViewCell. The texts set
    // below overwrite what a recycled cell showed before.
    auto *cell = static_cast<MyRichTableViewCell *>(tableView->dequeueReusableCell(MyRichTableViewCell::Identifier));
    if (!cell)
        cell = new MyRichTableViewCell;
    // Section 1 shows entry 0. With value() an index outside the list gives an empty order instead
    // of failing.
    const CaseModel order = dataArray().value(indexPath.section - 1).value<CaseModel>();
    cell->nameLabel->setText(ProgrammeOrderTitle::of(order.name, order.orderSn));
    cell->planPriceLabel->setText(Utils::toFormatPriceString(order.planPrice) + QStringLiteral("元"));
    cell->countAmountLabel->setText(Utils::toFormatPriceString(order.countAmount));
    cell->timeLabel->setText(order.addTime + QStringLiteral("计划购入"));
    ProfitTexts::showProfit(cell->countPriceLabel, order.countProfit);
    ProfitTexts::showProfit(cell->lastProfitLabel, order.lastProfit);
    return cell;
}

void MyCombinedViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // Section 0 is not an order, and the last valid section equals the list size: with three
    // orders, sections 1 to 3 open entries 0 to 2.
    if (indexPath.section > 0 && indexPath.section <= dataArray().size())
        push(QStringLiteral("MyRichCaseViewController"), dataArray().at(indexPath.section - 1));
}

void MyCombinedViewController::headViewButtonEvent() {
    push(QStringLiteral("TotalProfitDetailViewController"));
}

void MyCombinedViewController::push(const QString &className, const QVariant &passValue) {
    NavigationController *nav = navigationController();
    // No screen is created when there is no navigation controller to take it.
    FullScreenViewController *screen = nav ? createScreen(className) : nullptr;
    if (!screen)
        return;
    if (passValue.isValid())
        screen->setPassValue(passValue);
    // Set only once a screen is certain to be pushed. Set earlier, a failed push would hold back
    // the refresh of a later appearance for no reason.
    m_isPushBack = true;
    nav->pushViewController(screen, true);
}
