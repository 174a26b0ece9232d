#pragma once

#include "funds/charts/FilledTrendChart.h"

class TrendChartProfitViews;
using TrendChartProfitViewsDataSource = TrendChartDataSource<TrendChartProfitViews>;

// A held fund's chart over its dates, its last value in a bubble coloured by its sign.
class TrendChartProfitViews : public FilledTrendChart {
    Q_OBJECT
public:
    explicit TrendChartProfitViews(const QRect &frame, QWidget *parent = nullptr);

    // Not owned; the screen that answers outlives its chart.
    TrendChartProfitViewsDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TrendChartProfitViewsDataSource *dataSource);

    Content read() override;

private:
    TrendChartProfitViewsDataSource *m_dataSource = nullptr;
};
