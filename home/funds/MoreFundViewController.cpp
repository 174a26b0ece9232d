/*
 * Lists subjects as table sections with their funds as tall rows, and lays a fading explanation of
 * the drawdown over the screen. Replies go through processTask into MoreFundInfo groups and on to
 * takePage; the table callbacks read them back from dataArray. A click in a cell arrives at
 * didClickInView, which fades the explanation in, and the view's dismiss callback fades it out.
 * While showNoData() holds, the table has one section with no rows, whose footer fills the screen.
 */
#include "home/funds/MoreFundViewController.h"

#include "core/api/FundApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "funds/detail/MaxWithdrawView.h"
#include "home/funds/IndexFundTableViewCell0_x.h"
#include "home/models/MoreFundInfo.h"
#include "platform/Animation.h"
#include "platform/Button.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>

#include <limits>

void MoreFundViewController::viewDidLoad() {
    FundGroupsScreen::viewDidLoad();
    startList(QStringLiteral("基金推荐"), QStringLiteral("全部基金"), 3, FundApi::FundListPath);

    // Built once; it stays over the screen, hidden while faded out so it takes no taps.
    m_maxWithDrawContainer = new QWidget(this);
    // fadeExplanation casts the container's effect back to this type without a check, so the two
    // have to change together.
    m_maxWithDrawContainer->setGraphicsEffect(new QGraphicsOpacityEffect(m_maxWithDrawContainer));
    m_maxWithdrawView = new MaxWithdrawView(m_maxWithDrawContainer);
    m_maxWithdrawView->setDismissProcess([this](int) { fadeExplanation(false); });
    m_maxWithDrawContainer->hide();
    // The container did not exist at earlier resizes, so its geometry is set here.
    resizeEvent(nullptr);
}

void MoreFundViewController::resizeEvent(QResizeEvent *event) {
    FundGroupsScreen::resizeEvent(event);
    // A resize can come before viewDidLoad has built the container.
    if (!m_maxWithDrawContainer)
        return;
    m_maxWithDrawContainer->setGeometry(rect());
    m_maxWithdrawView->setGeometry(0, 0, width(), height());
}

void MoreFundViewController::viewWillDisappear(bool animated) {
    FundGroupsScreen::viewWillDisappear(animated);
    // The cast yields null when there is no tab bar or it is of another class; the call is then
    // skipped.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void MoreFundViewController::fadeExplanation(bool in) {
    auto *effect = static_cast<QGraphicsOpacityEffect *>(m_maxWithDrawContainer->graphicsEffect());
    const qreal from = effect->opacity();
    const qreal to = in ? 1 : 0;
    if (in) {
        // Shown before the fade in starts, or nothing would be seen of it, and raised above its
        // siblings.
        m_maxWithDrawContainer->show();
        m_maxWithDrawContainer->raise();
    }
    // Moves in a straight line between the two opacities: from 1 to 0, t = 0.25 gives 0.75. Hiding
    // waits for the end, so the fade out can be seen.
    Animation::run(
        m_maxWithDrawContainer, 300, [effect, from, to](qreal t) { effect->setOpacity(from + (to - from) * t); },
        [this, in] { m_maxWithDrawContainer->setVisible(in); });
}

void MoreFundViewController::requestPage() {
    // Paging shows no HUD here.
    hideHUD();
    DataCenter::datacenter()->requestServer(constructNetTask(FundApi::fundList(currentPage(), pageSize())));
}

void MoreFundViewController::processTask(NetTask *task) {
    FundGroupsScreen::processTask(task);
    if (task->ident != FundApi::FundListPath)
        return;
    QVariantList groups;
    // toArray() turns a result that is not an array into an empty one, so takePage still gets to
    // handle the page.
    for (const QJsonValue &element : ReplyModels::result(task->datas).toArray()) {
        const QJsonObject subject = element.toObject();
        MoreFundInfo group;
        group.subject_name = subject.value(QLatin1StringView("subject_name")).toString();
        group.fundInfoArray = ReplyModels::listOf<IndexFundInfo>(subject.value(QLatin1StringView("fundList")));
        groups.append(QVariant::fromValue(group));
    }
    // A missing or empty page is the end of the list, or no data at all on the first page.
    // This list keeps no short page: the next load-more asks for the page after it.
    if (takePage(groups, task))
        surplusArray().clear();
}

int MoreFundViewController::numberOfSections(TableView *) {
    // Without data one section remains, since the footer with nodataView needs a section to belong
    // to.
    return showNoData() ? 1 : int(dataArray().size());
}

int MoreFundViewController::numberOfRowsInSection(TableView *, int section) {
    return showNoData() ? 0 : int(dataArray().at(section).value<MoreFundInfo>().fundInfoArray.size());
}

TableViewCell *MoreFundViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = static_cast<IndexFundTableViewCell0_x *>(
        tableView->dequeueReusableCell(IndexFundTableViewCell0_x::TallIdentifier));
    if (!cell)
        cell = new IndexFundTableViewCell0_x(true);
    // The index path is renewed for reused cells. The size is set before the fund because the tags
    // are fitted to the cell's width.
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    cell->resize(tableView->width(), 160);
    cell->setSubjectFund(dataArray().at(indexPath.section).value<MoreFundInfo>().fundInfoArray.at(indexPath.row));
    return cell;
}

qreal MoreFundViewController::heightForRow(TableView *, const IndexPath &) {
    return 160;
}

qreal MoreFundViewController::heightForHeader(TableView *, int) {
    return showNoData() ? std::numeric_limits<float>::min() : 40;
}

QWidget *MoreFundViewController::viewForHeader(TableView *, int section) {
    if (showNoData())
        return nullptr;
    return groupHeader(section, [this, section] { return dataArray().at(section).value<MoreFundInfo>().subject_name; });
}

qreal MoreFundViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *MoreFundViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

// Which cell was clicked makes no difference here, so the arguments are ignored.
void MoreFundViewController::didClickInView(Button *, QWidget *, const IndexPath &) {
    fadeExplanation(true);
}

void MoreFundViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (showNoData() || indexPath.section >= dataArray().size())
        return;
    // value() gives a default fund for a row out of range, and openFund then receives that.
    const IndexFundInfo fund =
        dataArray().at(indexPath.section).value<MoreFundInfo>().fundInfoArray.value(indexPath.row);
    openFund(fund);
}
