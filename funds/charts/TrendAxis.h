#pragma once

#include <QList>
#include <QPolygonF>
#include <QStringList>

// The y axis shared by the percentage trend charts: four grid cells, the top line on a whole multiple of the
// step, one line on 0 and the lowest value in the bottom cell.
class TrendAxis {
public:
    static constexpr int Cells = 4;
    // Fitting rounds before falling back to the closed form; real data fit in a few dozen.
    static constexpr int MaxPasses = 512;

    struct Range {
        float maxValue = 0; // largest value, at least 0
        float minValue = 0; // smallest value, at most 0
        float span() const { return maxValue - minValue; }
    };

    struct Fit {
        float top = 0;     // value of the top grid line
        float range = 0;   // value span of the plot height
        float step = 0;    // value between grid lines
        int zeroIndex = 0; // grid line standing for 0, counted from the top
        int passes = 0;
    };

    // Largest and smallest finite value over the series, both taken together with 0.
    static Range range(const QList<QList<float>> &series);
    // Nothing to fit when the span is 0 or not finite.
    static bool canFit(const Range &range);
    static Fit fit(const Range &range);
    // The five labels from the top down, with two decimals or as many more as keep them apart; the one on 0 is
    // written without a sign.
    static QStringList labels(const Fit &fit);

    // Pixel y of a value on a plot of the given height whose zero line is at zeroY.
    static qreal pixelY(float value, const Fit &fit, qreal zeroY, qreal plotHeight) {
        return zeroY - (value / fit.range) * plotHeight;
    }

    // Horizontal distance between points spread over the width; 0 for a single point, which stands at the left.
    static qreal xStep(qreal width, qsizetype count) { return count > 1 ? width / qreal(count - 1) : 0; }

    // Pixel polylines of one series; non-finite values break the line.
    static QList<QPolygonF> polylines(const QList<float> &values, qreal left, qreal xStep, qreal zeroY,
                                      qreal plotHeight, const Fit &fit);
};
