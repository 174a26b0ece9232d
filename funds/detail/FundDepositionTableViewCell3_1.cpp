/*
 * Builds a row of three equal column titles and fills them with the purchase wording. The owner
 * may overwrite the texts, as the profile screen does for redemption fees.
 */
#include "funds/detail/FundDepositionTableViewCell3_1.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

FundDepositionTableViewCell3_1::FundDepositionTableViewCell3_1(QWidget *parent)
    : TableViewCell({}, parent) {
    // With a ScreenWidth of 375 each column is 115 wide, and they start at 15, 130 and 245.
    const int column = (ScreenWidth - 30) / 3;
    leftTitleLB = label<GrayLabel>(this, QRect(15, 0, column, 35), 13);
    centerTitleLB = label<GrayLabel>(this, QRect(15 + column, 0, column, 35), 13, Qt::AlignCenter);
    rightTitleLB = label<GrayLabel>(this, QRect(15 + 2 * column, 0, column, 35), 13, Qt::AlignRight | Qt::AlignVCenter);
    leftTitleLB->setText(QStringLiteral("买入"));
    centerTitleLB->setText(QStringLiteral("原费率"));
    rightTitleLB->setText(QStringLiteral("优惠费率"));
}
