/*
 * Declares a row that only hosts the chart: the page reaches it through trendView() and connects
 * its own data source.
 */
#pragma once

#include "platform/TableViewCell.h"

class TrendChartViewsPlus;

// The cash account's seven-day-yield chart.
class CurrentAccountTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit CurrentAccountTableViewCell(QWidget *parent = nullptr);
    TrendChartViewsPlus *trendView() const { return m_trendView; }

private:
    TrendChartViewsPlus *m_trendView;
};
