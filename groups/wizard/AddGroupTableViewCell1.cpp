/*
 * Pairs a fixed caption with a one-line field for typing the group's name.
 */
#include "groups/wizard/AddGroupTableViewCell1.h"

#include "core/widgets/CellKit.h"

#include <QLineEdit>

using namespace CellKit;

AddGroupTableViewCell1::AddGroupTableViewCell1(QWidget *parent)
    : TableViewCell(QStringLiteral("AddGroupTableViewCell1"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    caption(this, QStringLiteral("组合名称"), QRect(15, 0, 80, 50), 15, "333333");
    auto *name = new QLineEdit(this);
    // Starts right where the caption ends, at 95, and stops 15 before the right edge.
    name->setGeometry(95, 10, ScreenWidth - 110, 30);
    name->setFont(Fonts::system(15));
    // With no frame and a transparent ground, the field blends into the cell.
    name->setFrame(false);
    name->setPlaceholderText(QStringLiteral("最多12个字"));
    name->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #333333; }"));
}
