#include "funds/charts/TrendChartProfitViews.h"

TrendChartProfitViews::TrendChartProfitViews(const QRect &frame, QWidget *parent)
    : FilledTrendChart(Kind::Profit, frame, parent) {}

void TrendChartProfitViews::setDataSource(TrendChartProfitViewsDataSource *dataSource) {
    m_dataSource = dataSource;
    // The screens hand a chart its data source once the values are there.
    reloadData();
}

FilledTrendChart::Content TrendChartProfitViews::read() {
    Content content;
    content.lines = TrendChartLine::read(m_dataSource, this);
    // Only the first and the last caption are shown, and only when there is a line to draw.
    if (content.lines.isEmpty() || content.lines.first().values.size() < 2)
        return content;
    const int captions = m_dataSource->numberOfSubScriptForTrendChartView(this);
    if (captions > 0) {
        content.subScripts = {m_dataSource->subScriptForTrendChartViewAtIndex(this, 0),
                              m_dataSource->subScriptForTrendChartViewAtIndex(this, captions - 1)};
    }
    return content;
}
