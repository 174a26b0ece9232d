#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendAxis.h"

// The plot frame of the percentage trend charts: origin at the lower left, four 45-point cells up to 180 points,
// the y labels right-aligned left of the axis and the first and last dates under it.
struct TrendFrame {
    QPointF origin;
    qreal width = 0;
    qreal height = 180;
    qreal cellHeight = 45;
    qreal originX = 10;

    qreal top() const { return origin.y() - height; }
    qreal zeroY(const TrendAxis::Fit &fit) const { return top() + fit.zeroIndex * cellHeight; }

    void addAxes(ChartScene &scene, const QColor &color) const;
    void addGrid(ChartScene &scene, const QColor &color) const;
    void addDates(ChartScene &scene, const QString &first, const QString &last, int pixelSize) const;
    void addAxisLabels(ChartScene &scene, const TrendAxis::Fit &fit) const;
    // Fits the y axis to the series and adds its labels and the series' lines, spread over the width by the count
    // of the first; false (nothing added) when there is no span to fit.
    bool addFittedSeries(ChartScene &scene, const QList<QList<float>> &series, const QList<QColor> &colors) const;
    // One series stroked at width 1, its points xStep apart; with fewer than two points nothing is drawn.
    void addSeries(ChartScene &scene, const QList<float> &values, qreal xStep, const QColor &color,
                   const TrendAxis::Fit &fit, bool dashed = false) const;
};
