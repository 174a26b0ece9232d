/*
 * Makes a heading row of one small grey caption at a fixed place, worded for funds at first.
 */
#include "home/search/SearchTableViewHeaderCell.h"

#include "core/widgets/CellKit.h"

SearchTableViewHeaderCell::SearchTableViewHeaderCell(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewHeaderCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    titleLB = CellKit::caption(this, QStringLiteral("相关基金"), QRect(15, 0, 200, 25), 12, "999999");
}
