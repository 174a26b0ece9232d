/*
 * Lays out a one-line row: the yearly return and the fund's age run from the left, the rank from
 * the right edge. Captions are fixed here, while the public labels wait for the page's texts.
 */
#include "funds/detail/StockAndFundsDetail2TableViewCell0_1.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"

using namespace CellKit;

StockAndFundsDetail2TableViewCell0_1::StockAndFundsDetail2TableViewCell0_1(QWidget *parent)
    : TableViewCell({}, parent) {
    caption(this, QStringLiteral("近一年收益"), QRect(15, 0, 75, 45), 14, "333333");
    yearProfitLB = label<PercentLB>(this, QRect(88, 0, 62, 45), 14);
    creatTimeLB = label<GrayLabel>(this, QRect(150, 0, 92, 45), 11);
    caption(this, QStringLiteral("同类排名"), QRect(ScreenWidth - 128, 0, 50, 45), 12, "999999",
            Qt::AlignRight | Qt::AlignVCenter);
    rankLB = label<GrayLabel>(this, QRect(ScreenWidth - 75, 0, 60, 45), 12, Qt::AlignRight | Qt::AlignVCenter);
    // Half a point above the bottom of the 45-point labels.
    hline(this, 44.5);
}
