/*
 * Declares a table cell that wraps a single chart view, which callers reach through trendView() to
 * feed it.
 */
#pragma once

#include "platform/TableViewCell.h"

class TrendChartProfitViews;

// A held fund's chart.
class MyfundDetailTrendTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyfundDetailTrendTableViewCell(QWidget *parent = nullptr);
    TrendChartProfitViews *trendView() const { return m_trendView; }

private:
    TrendChartProfitViews *m_trendView;
};
