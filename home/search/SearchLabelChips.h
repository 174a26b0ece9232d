#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>

// Where a fund hit's label chips go: left to right from (15, top), a new line 25 points lower when a chip would
// pass the right margin, and no chip once a line starts below 173.
class SearchLabelChips {
public:
    using Measure = std::function<qreal(const QString &text)>;

    static QList<QRectF> layout(const QStringList &labels, qreal top, qreal screenWidth, const Measure &textWidth);
};
