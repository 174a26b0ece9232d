/*
 * Passes a data source's lines and all its captions to a FilledTrendChart of kind Plus, asking for
 * them afresh on each read().
 */
#include "funds/charts/TrendChartViewsPlus.h"

TrendChartViewsPlus::TrendChartViewsPlus(const QRect &frame, QWidget *parent)
    : FilledTrendChart(Kind::Plus, frame, parent) {}

void TrendChartViewsPlus::setDataSource(TrendChartViewsPlusDataSource *dataSource) {
    m_dataSource = dataSource;
    // The screens hand a chart its data source once the values are there.
    reloadData();
}

FilledTrendChart::Content TrendChartViewsPlus::read() {
    Content content;
    content.lines = TrendChartLine::read(m_dataSource, this);
    // The captions are asked of the pointer directly, so without a data source the Content ends
    // here.
    if (!m_dataSource)
        return content;
    const int captions = m_dataSource->numberOfSubScriptForTrendChartView(this);
    for (int i = 0; i < captions; ++i)
        content.subScripts.append(m_dataSource->subScriptForTrendChartViewAtIndex(this, i));
    return content;
}
