/*
 * Shows one caption centred over the whole row; its height of 60 matches the second step's row
 * height, and that screen handles the tap.
 */
#include "groups/wizard/AddGroupSetp2TableViewCell.h"

#include "core/widgets/CellKit.h"

using namespace CellKit;

AddGroupSetp2TableViewCell::AddGroupSetp2TableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("AddGroupSetp2TableViewCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    caption(this, QStringLiteral("＋  添加基金"), QRect(0, 0, ScreenWidth, 60), 16, "53a3ed", Qt::AlignCenter);
}
