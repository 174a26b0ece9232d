/*
 * Turns axes, grid, dates and value lines into items of a ChartScene. The origin is the lower left
 * corner of the plot and y grows downwards, so heights are subtracted from it. addFittedSeries
 * ties the value side together: one range over all series gives one fit, which places both the
 * labels and the lines.
 */
#include "funds/charts/TrendFrame.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"

void TrendFrame::addAxes(ChartScene &scene, const QColor &color) const {
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x() + width, origin.y())}, color, 1});
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x(), top())}, color, 1});
}

void TrendFrame::addGrid(ChartScene &scene, const QColor &color) const {
    // Starts at 1 because the x axis already lies at height 0.
    for (int k = 1; k <= TrendAxis::Cells; ++k) {
        const qreal y = origin.y() - k * cellHeight;
        scene.add(ChartLine{QPolygonF{QPointF(origin.x(), y), QPointF(origin.x() + width, y)}, color, 0.5});
    }
}

void TrendFrame::addDates(ChartScene &scene, const QString &first, const QString &last, int pixelSize) const {
    const QColor grey = Utils::getHexColor(QStringLiteral("999999"));
    if (!first.isEmpty())
        scene.add(ChartText{QRectF(origin.x(), origin.y() + 10, 80, 15), first, grey, pixelSize, Qt::AlignLeft});
    if (!last.isEmpty())
        scene.add(
            ChartText{QRectF(origin.x() + width - 80, origin.y() + 10, 80, 15), last, grey, pixelSize, Qt::AlignRight});
}

void TrendFrame::addAxisLabels(ChartScene &scene, const TrendAxis::Fit &fit) const {
    const QColor grey = Utils::getHexColor(QStringLiteral("999999"));
    const QStringList labels = TrendAxis::labels(fit);
    // Label 0 stands at the top, so the labels must come in order from the top down; the 8 roughly
    // centres a box 15 high on its grid line.
    for (int i = 0; i < labels.size(); ++i)
        scene.add(
            ChartText{QRectF(5 - originX, top() + i * cellHeight - 8, 50, 15), labels[i], grey, 10, Qt::AlignRight});
}

void TrendFrame::addSeries(ChartScene &scene, const QList<float> &values, qreal xStep, const QColor &color,
                           const TrendAxis::Fit &fit, bool dashed) const {
    for (const QPolygonF &line : TrendAxis::polylines(values, origin.x(), xStep, zeroY(fit), height, fit)) {
        // A piece of a single point has no length to stroke.
        if (line.size() > 1)
            scene.add(ChartLine{line, color, 1, dashed});
    }
}

bool TrendFrame::addFittedSeries(ChartScene &scene, const QList<QList<float>> &series,
                                 const QList<QColor> &colors) const {
    const TrendAxis::Range range = TrendAxis::range(series);
    // Tested before anything is added, so a false result leaves the scene untouched; it also
    // guards series.first() below.
    if (series.isEmpty() || !TrendAxis::canFit(range))
        return false;
    const TrendAxis::Fit fit = TrendAxis::fit(range);
    addAxisLabels(scene, fit);
    scene.seriesStart = scene.items.size();
    // The first series sets the step for all, so point n of each line shares one x.
    const qreal xStep = TrendAxis::xStep(width, series.first().size());
    for (qsizetype i = 0; i < series.size(); ++i)
        addSeries(scene, series[i], xStep, colors.value(i), fit);
    return true;
}
