#pragma once

#include "core/widgets/BaseCell.h"

class TrendChartViews;

// The profit chart row: made once per page and only redrawn afterwards, so it comes back from the reuse pool.
class AttentionUserTableViewCell1_1 : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    // Tall enough for the legend above the plot.
    static constexpr qreal Height = 275;
    explicit AttentionUserTableViewCell1_1(QWidget *parent = nullptr);
    TrendChartViews *trendChartView() const { return m_trendChartView; }

private:
    TrendChartViews *m_trendChartView;
};
