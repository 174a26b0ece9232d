/*
 * Builds the chart row: one chart fills the whole 375 by 275 cell, and the identifier given to the
 * base is the row's reuse key.
 */
#include "community/userpage/AttentionUserTableViewCell1_1.h"

#include "funds/charts/TrendChartViews.h"

const QString AttentionUserTableViewCell1_1::Identifier = QStringLiteral("AttentionUserTableViewCell1_1");

AttentionUserTableViewCell1_1::AttentionUserTableViewCell1_1(QWidget *parent)
    : BaseCell(Identifier, parent)
    , m_trendChartView(new TrendChartViews(QRect(0, 0, 375, int(Height)), this)) {
    setSeparatorVisible(false);
}
