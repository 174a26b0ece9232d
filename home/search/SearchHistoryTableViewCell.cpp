/*
 * Builds a history row whose text is filled in by the table's controller, and hands a click on its
 * button to btnAction on the way to the cell's delegate.
 */
#include "home/search/SearchHistoryTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/Image.h"

SearchHistoryTableViewCell::SearchHistoryTableViewCell(QWidget *parent)
    : BaseCell(QStringLiteral("SearchHistoryTableViewCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    leftTitleLB = CellKit::label(this, QRect(15, 0, 300, 40), 14);
    leftTitleLB->setStyleSheet(QStringLiteral("color: #666666;"));
    deleteBtn = new Button(this);
    // With 8 points above and below, the 24-point button sits in the middle of the 40-point row.
    deleteBtn->setGeometry(CellKit::ScreenWidth - 15 - 24, 8, 24, 24);
    deleteBtn->setImage(Image::named(QStringLiteral("搜索历史删除"), QSize(12, 12)));
    connect(deleteBtn, &Button::clicked, this, [this] { btnAction(deleteBtn); });
}
