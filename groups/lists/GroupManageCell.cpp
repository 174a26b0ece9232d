/*
 * Lays out one group row at fixed positions and fills it with sample texts; the name given to the
 * base is the one the list dequeues by.
 */
#include "groups/lists/GroupManageCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

GroupManageCell::GroupManageCell(QWidget *parent)
    : BaseCell(QStringLiteral("GroupManageCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    groupName = label<BlackLabel>(this, QRect(15, 14, 220, 24), 16);
    groupName->setText(QStringLiteral("稳健增长组合"));
    caption(this, QStringLiteral("总收益"), QRect(15, 46, 50, 24), 12);
    totalProfitLB = label<RedLabel>(this, QRect(62, 44, 120, 26), 18);
    totalProfitLB->setText(QStringLiteral("+12.36%"));
    // Starting 115 before the right edge and 100 wide, the box leaves a margin of 15.
    commentNumLB =
        label<OrangeLabel>(this, QRect(ScreenWidth - 115, 46, 100, 24), 13, Qt::AlignRight | Qt::AlignVCenter);
    commentNumLB->setText(QStringLiteral("18条评论"));
    // The line lies at y 84, the last pixel row of the 85-high cell.
    hline(this, RowHeight - 1, 15, ScreenWidth - 15);
}
