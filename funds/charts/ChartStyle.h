#pragma once

#include <QColor>
#include <QString>

// Colours, text widths and number reading shared by the chart views.
class ChartStyle {
public:
    static QColor color(const QString &hex, qreal alpha = 1);
    // Width of one line of text at the height given, unrounded, as labels are laid out.
    static qreal textWidth(const QString &text, qreal height, int pixelSize);
    // The number a text starts with ("+88.46%" reads 88.46); 0 when it starts with none.
    static float floatValue(const QString &text);

    // Legend value colours: above 0, below 0, at 0.
    static QColor signColor(float value);
};
