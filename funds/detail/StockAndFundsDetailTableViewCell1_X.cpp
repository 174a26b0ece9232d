/*
 * Lays out one phase in four equal columns, the first holding two dates one above the other; the
 * texts are filled in by the table's owner.
 */
#include "funds/detail/StockAndFundsDetailTableViewCell1_X.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"

using namespace CellKit;

StockAndFundsDetailTableViewCell1_X::StockAndFundsDetailTableViewCell1_X(QWidget *parent)
    : TableViewCell({}, parent) {
    setAttribute(Qt::WA_StyledBackground);
    // Needed for the background colour that phaseCell() sets through the palette; without it the
    // row would not be filled with that colour.
    setAutoFillBackground(true);
    const int quarter = (ScreenWidth - 30) / 4;
    startTimeLB = label<BlackLabel>(this, QRect(15, 6, quarter, 16), 11, Qt::AlignCenter);
    endTimeLB = label<BlackLabel>(this, QRect(15, 23, quarter, 16), 11, Qt::AlignCenter);
    featureLB = label<GrayLabel>(this, QRect(15 + quarter, 0, quarter, 45), 13, Qt::AlignCenter);
    featureLB->setText(QStringLiteral("--"));
    rangeLB = label<PercentLB>(this, QRect(15 + 2 * quarter, 0, quarter, 45), 13, Qt::AlignCenter);
    rankLB = label<GrayLabel>(this, QRect(15 + 3 * quarter, 0, quarter, 45), 13, Qt::AlignCenter);
}
