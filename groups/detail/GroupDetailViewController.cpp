/*
 * Fills a three-section table with a foldable description, two profit rows and a holdings row. One
 * flag holds the fold state, and both the height and the content of the head row read it, so a tap
 * flips it, reloads the table and then fades the row in. The chart row is kept between reloads and
 * asks this object for its lines through the data-source methods. Selecting the holdings row
 * pushes another screen.
 */
#include "groups/detail/GroupDetailViewController.h"

#include "community/userpage/AttentionUserTableViewCell1_2.h"
#include "core/toolbox/Utils.h"
#include "groups/detail/GroupDeatailHeadCell.h"
#include "groups/detail/GroupDetailTotalProfileCell.h"
#include "groups/detail/ResizeHoldSpaceViewController.h"
#include "platform/Animation.h"
#include "platform/NavigationController.h"

#include <QGraphicsOpacityEffect>

const QString GroupDetailViewController::Description =
    QStringLiteral("就发生的纠纷拉克丝大姐夫拉开圣诞节飞拉萨的激发了快速的减肥了卡").repeated(8);

namespace {

// The values are the table's section numbers, so their order is the order on screen, and
// numberOfSections has to match their count.
enum Section { Head, Profit, Holdings };

constexpr int FadeMs = 300;

// The holdings-change row of the demonstration: a fixed day and nothing unread.
AttenHoldeInfo demonstrationChange() {
    AttenHoldeInfo info;
    info.last_time = QStringLiteral("1795867200"); // 2026-11-28 12:00 UTC: the same day in any time zone near
    info.unread = QStringLiteral("0");
    return info;
}

} // namespace

void GroupDetailViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("组合详情"));
    setMyTableView(tableView());
    // Colours and titles are matched by position: index 0 is the group's profit and index 1 the
    // 沪深300, the same order the value and array methods follow.
    m_trendColors = {Utils::getHexColor(QStringLiteral("ef443d")), Utils::getHexColor(QStringLiteral("53a3ed")),
                     Utils::getHexColor(QStringLiteral("fb9402"))};
    m_trendTitles = {QStringLiteral("总收益"), QStringLiteral("沪深300")};
}

int GroupDetailViewController::numberOfSections(TableView *) {
    return 3;
}

int GroupDetailViewController::numberOfRowsInSection(TableView *, int section) {
    return section == Profit ? 2 : 1;
}

// The first section keeps the base class's header height; the later ones get a gap of 10 above
// them.
qreal GroupDetailViewController::heightForHeader(TableView *tableView, int section) {
    return section == Head ? GroupTableScreen::heightForHeader(tableView, section) : 10;
}

qreal GroupDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case Head:
        // Must use the same text and flag as setContent in cellForRow, or the description would be
        // cut off or leave empty space.
        return GroupDeatailHeadCell::heightFor(Description, m_isExtendContent);
    case Profit:
        return indexPath.row == 0 ? GroupDetailTotalProfileCell::RowHeight : AttentionUserTableViewCell1_1::Height;
    default:
        return AttentionUserTableViewCell1_2::Height;
    }
}

TableViewCell *GroupDetailViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == Head) {
        auto *cell =
            static_cast<GroupDeatailHeadCell *>(tableView->dequeueReusableCell(GroupDeatailHeadCell::Identifier));
        if (!cell)
            cell = new GroupDeatailHeadCell;
        // Done for reused cells as well, because a cell filled before a tap still shows the old
        // fold state.
        cell->setContent(Description, m_isExtendContent);
        cell->setIndexPath(indexPath);
        cell->setDelegate(this);
        return cell;
    }
    if (indexPath.section == Profit && indexPath.row == 0) {
        TableViewCell *cell = tableView->dequeueReusableCell(GroupDetailTotalProfileCell::Identifier);
        return cell ? cell : new GroupDetailTotalProfileCell;
    }
    if (indexPath.section == Profit) {
        // The chart row is made once and only redrawn whenever it comes back.
        if (auto *kept = tableView->dequeueReusableCell(AttentionUserTableViewCell1_1::Identifier))
            m_cell1_1 = static_cast<AttentionUserTableViewCell1_1 *>(kept);
        // The member is a QPointer, so it turns null by itself if the cell has been destroyed, and
        // a new one is then built here.
        if (!m_cell1_1) {
            m_cell1_1 = new AttentionUserTableViewCell1_1;
            m_cell1_1->trendChartView()->setDataSource(this);
            m_cell1_1->setDelegate(this);
            m_cell1_1->setIndexPath(indexPath);
            return m_cell1_1;
        }
        // A kept cell still shows what it drew earlier, so the chart is told to query this data
        // source again.
        m_cell1_1->trendChartView()->reloadData();
        return m_cell1_1;
    }
    auto *cell = new AttentionUserTableViewCell1_2;
    cell->fill(demonstrationChange(), QString());
    return cell;
}

void GroupDetailViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section != Holdings)
        return;
    // Without a navigation controller there is nothing to push onto, and the tap has no effect.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new ResizeHoldSpaceViewController, true);
}

// The order matters: the flag flips first so that the reload reads the new state, and the fade
// comes last because the reload may put a different cell in the head row.
void GroupDetailViewController::didClickInView(Button *, QWidget *, const IndexPath &) {
    m_isExtendContent = !m_isExtendContent;
    tableView()->reloadData();
    fadeInHeadRow();
}

void GroupDetailViewController::fadeInHeadRow() {
    TableViewCell *head = tableView()->cellForRow({Head, 0});
    if (!head)
        return;
    // The cell deletes an effect it replaces, so the fade holds its own weakly.
    QPointer<QGraphicsOpacityEffect> effect = new QGraphicsOpacityEffect(head);
    // The row starts invisible and its opacity follows the animation's progress, so at 0.5 it is
    // half visible.
    effect->setOpacity(0);
    head->setGraphicsEffect(effect);
    QPointer<TableViewCell> guard = head;
    Animation::run(
        head, FadeMs,
        [effect](qreal t) {
            if (effect)
                effect->setOpacity(t);
        },
        [guard, effect] {
            // A second tap within the 300 ms can put a new effect on the same cell. The comparison
            // keeps the end of the first fade from removing the effect of the second.
            if (guard && guard->graphicsEffect() == effect)
                guard->setGraphicsEffect(nullptr);
        });
}

int GroupDetailViewController::numberOfLineInTrendChartView(TrendChartViews *) {
    return 2;
}

// An index outside the list gives an invalid colour and does not read past the end.
QColor GroupDetailViewController::colorForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return m_trendColors.value(index);
}

QString GroupDetailViewController::titleForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return m_trendTitles.value(index);
}

// Taken from the list itself, so the count and the subscripts handed out cannot disagree; an empty
// list gives 0.
int GroupDetailViewController::numberOfSubScriptForTrendChartView(TrendChartViews *) {
    return int(m_trendSubscriptTitleValues.size());
}

QString GroupDetailViewController::subScriptForTrendChartViewAtIndex(TrendChartViews *, int index) {
    // An index past the subscripts gives none rather than reading past the list.
    return m_trendSubscriptTitleValues.value(index);
}

QString GroupDetailViewController::titleValueForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return index == 0 ? QStringLiteral("+88.46%") : QStringLiteral("-14%");
}

// Index 0 is the group's own series; another index gets the 沪深300 series, just as
// titleValueForTrendChartViewAtIndex splits them.
QStringList GroupDetailViewController::arrayForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return index == 0 ? m_profit_rise_rateArray : m_hs300Aray;
}
