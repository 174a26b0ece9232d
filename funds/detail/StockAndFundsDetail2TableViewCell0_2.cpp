/*
 * Lays out the monthly rise figure in a row that matches StockAndFundsDetail2TableViewCell0_1.
 */
#include "funds/detail/StockAndFundsDetail2TableViewCell0_2.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

StockAndFundsDetail2TableViewCell0_2::StockAndFundsDetail2TableViewCell0_2(QWidget *parent)
    : TableViewCell({}, parent) {
    caption(this, QStringLiteral("月度上涨概率"), QRect(15, 0, 90, 45), 14, "333333");
    rangeLB = label<BlackLabel>(this, QRect(105, 0, 80, 45), 14);
    // Same place as the rank in that row, so the two align; change both together. At a ScreenWidth
    // of 375 it spans 247 to 297.
    caption(this, QStringLiteral("同类排名"), QRect(ScreenWidth - 128, 0, 50, 45), 12, "999999",
            Qt::AlignRight | Qt::AlignVCenter);
    rankLB = label<GrayLabel>(this, QRect(ScreenWidth - 75, 0, 60, 45), 12, Qt::AlignRight | Qt::AlignVCenter);
    hline(this, 44.5);
}
