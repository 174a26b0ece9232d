#pragma once

#include <QColor>
#include <QString>

// Number reading and the sign colours shared by the chart views.
class ChartStyle {
public:
    // The number a text starts with ("+88.46%" reads 88.46); 0 when it starts with none.
    static float floatValue(const QString &text);

    // Legend value colours: above 0, below 0, at 0.
    static QColor signColor(float value);
};
