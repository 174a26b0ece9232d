/*
 * Builds a table cell without a separator that holds one chart view, 324 pixels high and as wide
 * as the window.
 */
#include "assets/funds/MyfundDetailTrendTableViewCell.h"

#include "funds/charts/TrendChartProfitViews.h"
#include "platform/Window.h"

MyfundDetailTrendTableViewCell::MyfundDetailTrendTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("MyfundDetailTrendTableViewCell"), parent) {
    setSeparatorVisible(false);
    m_trendView = new TrendChartProfitViews(QRect(0, 0, Window::Width, 324), this);
}
