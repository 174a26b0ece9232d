/*
 * Builds a row with a title above a description and the shared watch-list button; the texts are
 * left for whoever fills the row, and clicks reach the cell's delegate.
 */
#include "home/search/SearchTableViewCell1_x.h"

#include "core/widgets/CellKit.h"
#include "home/search/SearchHitCells.h"

SearchTableViewCell1_x::SearchTableViewCell1_x(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewCell1_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    titleLB = CellKit::label(this, QRect(15, 12, 290, 22), 15);
    titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    descriptionLB = CellKit::label(this, QRect(15, 38, 290, 20), 12);
    descriptionLB->setStyleSheet(QStringLiteral("color: #999999;"));
    addBtn = SearchHitCells::watchButton(this);
}
