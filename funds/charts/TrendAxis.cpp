/*
 * Chooses the grid of a percentage axis and converts values to labels and pixels. range finds the
 * extremes, fit turns them into a step and a zero line, and labels and polylines work from that
 * Fit. When canFit refuses a range, fit returns all zeros, and pixelY divides by the fitted range,
 * so callers need to rule that case out before drawing.
 */
#include "funds/charts/TrendAxis.h"

#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartTicks.h"

#include <QPolygonF>
#include <QtNumeric>
#include <cmath>

// Both limits start at 0, so values from 2 to 5 give the range 0 to 5, and a series without finite
// values gives a span of 0.
TrendAxis::Range TrendAxis::range(const QList<QList<float>> &series) {
    Range result;
    for (const QList<float> &values : series) {
        for (float value : values) {
            if (!qIsFinite(value))
                continue;
            result.maxValue = std::max(result.maxValue, value);
            result.minValue = std::min(result.minValue, value);
        }
    }
    return result;
}

// Two finite limits can still be so far apart that their difference overflows to infinity, hence
// the second test.
bool TrendAxis::canFit(const Range &range) {
    const float span = range.span();
    return span > 0 && qIsFinite(span);
}

namespace {

// The smallest multiple of the step, from 0 to 4, that reaches the maximum, or 0 when even four
// steps stay below it.
float topLine(float step, float maxValue) {
    for (int i = 0; i <= TrendAxis::Cells; ++i) {
        if (float(i) * step >= maxValue)
            return float(i) * step;
    }
    return 0;
}

} // namespace

TrendAxis::Fit TrendAxis::fit(const Range &range) {
    const float maxValue = range.maxValue;
    const float minValue = range.minValue;
    float span = range.span();
    Fit result;
    if (!canFit(range))
        return result;
    for (int pass = 1; pass <= MaxPasses && qIsFinite(span) && span > 0; ++pass) {
        const float step = span / Cells;
        const float top = topLine(step, maxValue);
        result.passes = pass;
        // Too much room below the lowest value shrinks the span slightly; too little grows it by
        // an eighth. For 3 and -1 the span 4 gives step 1 and top 3, whose bottom line is exactly
        // -1, so the span grows to 4.5. Step 1.125 and top 3.375 then put the bottom line at
        // -1.125, and the round settles with zeroIndex 3.
        if (minValue > top - 3 * step) {
            span = span - step * 0.0625f;
        } else if (minValue > top - 4 * step) {
            result.top = top;
            result.range = span;
            result.step = step;
            result.zeroIndex = int(std::lround(top / step));
            return result;
        } else {
            span = span * 1.125f;
        }
    }
    // The rounds did not settle: a step of a third of the span always puts the lowest value in the bottom cell.
    result.step = range.span() / 3;
    result.zeroIndex = int(std::ceil(maxValue / result.step));
    result.top = float(result.zeroIndex) * result.step;
    result.range = result.step * Cells;
    return result;
}

QStringList TrendAxis::labels(const Fit &fit) {
    // Two decimals, or as many more as a small step needs to keep the labels apart.
    const int decimals = ChartTicks::decimals(fit.step, 2);
    QStringList texts;
    for (int i = 0; i <= Cells; ++i) {
        // Counted from the zero line, so the label on it is exactly 0 whatever the size of the values.
        const double value = double(fit.zeroIndex - i) * double(fit.step);
        QString text = QString::number(value, 'f', decimals);
        // A tiny negative value would print as -0.00, so a text that reads as zero is written
        // again from 0.0.
        if (ChartStyle::floatValue(text) == 0)
            text = QString::number(0.0, 'f', decimals);
        texts.append(text + u'%');
    }
    return texts;
}

QList<QPolygonF> TrendAxis::polylines(const QList<float> &values, qreal left, qreal xStep, qreal zeroY,
                                      qreal plotHeight, const Fit &fit) {
    QList<QPolygonF> lines;
    QPolygonF current;
    current.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const float value = values[i];
        if (!qIsFinite(value)) {
            // Closes the current run and starts an empty one. Gaps at the start or in a row add no
            // empty polygons, and x comes from the index, so a gap keeps its width.
            if (!current.isEmpty())
                lines.append(std::exchange(current, QPolygonF()));
            continue;
        }
        current.append(QPointF(left + xStep * i, pixelY(value, fit, zeroY, plotHeight)));
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}
