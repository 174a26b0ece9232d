/*
 * Lays out one fund with its share in a left column and the name above the code beside it, all
 * filled with sample texts.
 */
#include "groups/wizard/AddGroupConfirmTableViewCell_x.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

AddGroupConfirmTableViewCell_x::AddGroupConfirmTableViewCell_x(QWidget *parent)
    : BaseCell(QStringLiteral("AddGroupConfirmTableViewCell_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    percentLB = label<BlackLabel>(this, QRect(15, 0, 60, 55), 17);
    percentLB->setText(QStringLiteral("13.3%"));
    fundNameLB = label<BlackLabel>(this, QRect(85, 8, ScreenWidth - 100, 22), 15);
    fundNameLB->setText(QStringLiteral("澄岚新兴动力股票"));
    fundCodeLB = label<GrayLabel>(this, QRect(85, 30, 120, 18), 12);
    fundCodeLB->setText(QStringLiteral("960004"));
    // y 54 is the last pixel row of the 55-high row set by the confirmation step.
    hline(this, 54, 15, ScreenWidth - 15);
}
