#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <variant>

// What a chart draws, in drawing order, worked out without a screen; ChartPainter puts it on a device.

// An open polyline (a two-point polyline is a plain line). A dashed line uses 2 points on, 2 off.
struct ChartLine {
    QPolygonF points;
    QColor color;
    qreal width = 1;
    bool dashed = false;
};

// A filled rectangle, or the ellipse inside it.
struct ChartRect {
    QRectF rect;
    QColor color;
    bool ellipse = false;
};

// One line of text in a rectangle, cut at its end with an ellipsis when it does not fit.
struct ChartText {
    QRectF rect;
    QString text;
    QColor color;
    int pixelSize = 10;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A filled and optionally outlined shape (areas under a line, bubbles, pie sectors).
struct ChartShape {
    QPainterPath path;
    QColor fill;
    QColor stroke = Qt::transparent;
    qreal width = 0;
};

using ChartItem = std::variant<ChartLine, ChartRect, ChartText, ChartShape>;

struct ChartScene {
    QList<ChartItem> items;
    // Where the data's lines begin: the items before are the chart's frame (axes, grid, legend and labels), which a
    // view may draw once per change of the scene rather than at every paint.
    qsizetype seriesStart = 0;

    void add(ChartItem item) { items.append(std::move(item)); }

    // Every item of one kind, in drawing order (what tests look at).
    template <typename T> QList<T> all() const {
        QList<T> found;
        for (const ChartItem &item : items) {
            if (const T *typed = std::get_if<T>(&item))
                found.append(*typed);
        }
        return found;
    }

    QStringList texts() const;
};
