/*
 * Lays out a caption and a right-aligned value side by side. The value starts where the caption's
 * 90 points end and stops 15 before the right edge.
 */
#include "funds/detail/FundDepositionTableViewCell0_x.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

FundDepositionTableViewCell0_x::FundDepositionTableViewCell0_x(QWidget *parent)
    : TableViewCell({}, parent)
    , leftTItleLB(label<BlackLabel>(this, QRect(15, 0, 90, 35), 14))
    , rightTItleLB(
          label<GrayLabel>(this, QRect(105, 0, ScreenWidth - 120, 35), 14, Qt::AlignRight | Qt::AlignVCenter)) {}
