/*
 * Lays out one day's four values in equal, centred columns with a line below; the page fills in
 * the texts.
 */
#include "funds/detail/PureValueTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"

using namespace CellKit;

// The identifier must match the one PureValueViewController dequeues by, or a lookup would not
// find these cells for reuse.
PureValueTableViewCell::PureValueTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("PureValueTableViewCell"), parent) {
    const int column = (ScreenWidth - 30) / 4;
    dateLB = label<BlackLabel>(this, QRect(15, 0, column, 40), 14, Qt::AlignCenter);
    pureValueLB = label<BlackLabel>(this, QRect(15 + column, 0, column, 40), 14, Qt::AlignCenter);
    totalPureValueLB = label<BlackLabel>(this, QRect(15 + 2 * column, 0, column, 40), 14, Qt::AlignCenter);
    dayRangeLB = label<PercentLB>(this, QRect(15 + 3 * column, 0, column, 40), 14, Qt::AlignCenter);
    hline(this, 39, 15, ScreenWidth - 15);
}
