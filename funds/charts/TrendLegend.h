#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartDataSource.h"

// The legend row above a trend chart: per entry a colour square, a caption in "333333" and a value.
class TrendLegend {
public:
    struct Entry {
        QColor square; // transparent: the square's place is kept but nothing is drawn
        QString caption;
        QString value;
        QColor valueColor;
    };

    struct Style {
        int pixelSize;
        qreal textHeight; // also the height the texts are measured at
        qreal squareSize;
        qreal squareAbove; // square's top, above the plot's top edge
        qreal textAbove;   // texts' top, above the plot's top edge
        qreal squareToCaption;
        qreal captionToValue;
        qreal valueToSquare; // from a value's end to the next square
    };

    // Fund charts: size 10, 10-point squares.
    static const Style Small;
    // Programme and data-source charts: size 11, 11-point squares; `gap` is the space before the next square.
    static Style large(qreal gap);

    // Width from the first square to the last value's end.
    static qreal width(const QList<Entry> &entries, const Style &style);
    // The legend of the data-source charts: centred on the screen by widths measured at size 10 with unsigned
    // values, drawn at size 11; a rising value carries its plus sign when `signedValues` is set.
    static void addForLines(ChartScene &scene, const QList<TrendChartLine> &lines, bool signedValues, qreal plotTop,
                            qreal screenWidth);
    // Adds the legend to the scene with its first square at x and the plot's top edge at plotTop.
    static void add(ChartScene &scene, const QList<Entry> &entries, qreal x, qreal plotTop, const Style &style);
};
