/*
 * Builds a fee row on the same three columns as the fee table's title row. The range label is 20
 * points wider than its column and reaches into the centred one, which gives long ranges more
 * room.
 */
#include "funds/detail/FundDepositionTableViewCell3_2.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

FundDepositionTableViewCell3_2::FundDepositionTableViewCell3_2(QWidget *parent)
    : TableViewCell({}, parent) {
    const int column = (ScreenWidth - 30) / 3;
    leftTitleLB = label<GrayLabel>(this, QRect(15, 0, column + 20, 35), 13);
    originalRateLB = label<BlackLabel>(this, QRect(15 + column, 0, column, 35), 13, Qt::AlignCenter);
    discountLB = label<RedLabel>(this, QRect(15 + 2 * column, 0, column, 35), 13, Qt::AlignRight | Qt::AlignVCenter);
}
