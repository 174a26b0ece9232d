#pragma once

#include "funds/charts/FilledTrendChart.h"

class TrendChartViewsPlus;
using TrendChartViewsPlusDataSource = TrendChartDataSource<TrendChartViewsPlus>;

// The cash account's chart: a week of seven-day yields.
class TrendChartViewsPlus : public FilledTrendChart {
    Q_OBJECT
public:
    explicit TrendChartViewsPlus(const QRect &frame, QWidget *parent = nullptr);

    // Not owned; the screen that answers outlives its chart.
    TrendChartViewsPlusDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TrendChartViewsPlusDataSource *dataSource);

    Content read() override;

private:
    TrendChartViewsPlusDataSource *m_dataSource = nullptr;
};
