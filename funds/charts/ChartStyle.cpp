#include "funds/charts/ChartStyle.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>

#include <cctype>
#include <cstdlib>

QColor ChartStyle::color(const QString &hex, qreal alpha) {
    QColor colour(QLatin1Char('#') + hex);
    colour.setAlphaF(alpha);
    return colour;
}

qreal ChartStyle::textWidth(const QString &text, qreal height, int pixelSize) {
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(Fonts::system(pixelSize));
    return metrics.boundingRect(QRectF(0, 0, 1e6, height), Qt::AlignLeft | Qt::AlignTop, text).width();
}

float ChartStyle::floatValue(const QString &text) {
    // Only the leading decimal number counts, so "inf" or "nan" read as 0 like any other word.
    const QByteArray bytes = text.trimmed().toLatin1();
    qsizetype end = 0;
    if (end < bytes.size() && (bytes[end] == '+' || bytes[end] == '-'))
        ++end;
    const qsizetype digitsStart = end;
    while (end < bytes.size() && std::isdigit(uchar(bytes[end])))
        ++end;
    if (end < bytes.size() && bytes[end] == '.') {
        ++end;
        while (end < bytes.size() && std::isdigit(uchar(bytes[end])))
            ++end;
    }
    if (end == digitsStart || (end == digitsStart + 1 && bytes[digitsStart] == '.'))
        return 0;
    if (end < bytes.size() && (bytes[end] == 'e' || bytes[end] == 'E')) {
        qsizetype exponent = end + 1;
        if (exponent < bytes.size() && (bytes[exponent] == '+' || bytes[exponent] == '-'))
            ++exponent;
        if (exponent < bytes.size() && std::isdigit(uchar(bytes[exponent]))) {
            end = exponent;
            while (end < bytes.size() && std::isdigit(uchar(bytes[end])))
                ++end;
        }
    }
    return std::strtof(bytes.left(end).constData(), nullptr);
}

QColor ChartStyle::signColor(float value) {
    if (value > 0)
        return color(QStringLiteral("ef1818"));
    if (value < 0)
        return color(QStringLiteral("19ac2a"));
    return color(QStringLiteral("333333"));
}
