/*
 * Sets up a fixed row with a title over the yield trend chart; filling the chart is left to the
 * cell's user.
 */
#include "assets/cash/CurrentAccountTableViewCell.h"

#include "funds/charts/TrendChartViewsPlus.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

CurrentAccountTableViewCell::CurrentAccountTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("CurrentAccountTableViewCell"), parent) {
    setSeparatorVisible(false);
    auto *title = new Label(QStringLiteral("七日年化收益率(%)"), this);
    title->setFont(Fonts::system(14));
    title->setStyleSheet(QStringLiteral("color: #333333;"));
    title->setGeometry(15, 12, 200, 18);
    // Sized by the window's fixed width, not the cell's, and reaching down to 360, so the row
    // needs that height.
    m_trendView = new TrendChartViewsPlus(QRect(0, 20, Window::Width, 340), this);
}
