/*
 * Holds a single chart placed at the top left, as wide as the screen and 300 high.
 */
#include "funds/detail/StockAndFundsDetail2TrendView2.h"

#include "core/widgets/CellKit.h"
#include "funds/charts/TrendChartPlusViw.h"

StockAndFundsDetail2TrendView2::StockAndFundsDetail2TrendView2(QWidget *parent)
    : QWidget(parent)
    , trendCharPlustView(new TrendChartPlusViw(QRect(0, 0, CellKit::ScreenWidth, 300), this)) {}
