#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>

// Where the fund's tags go in the header row: left to right from (15, 10), wrapping at the screen's right margin,
// 25 points a line, until the seventh line; and how high the row must be for them.
class FundTagLayout {
public:
    using Measure = std::function<qreal(const QString &text)>;

    struct Result {
        QList<QRectF> frames; // one per tag placed, in order
        qreal height = 0;
    };

    static Result layout(const QStringList &tags, qreal screenWidth, const Measure &textWidth, bool moneyFund);
};
