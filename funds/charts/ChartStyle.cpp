/*
 * Reads the number at the head of a display text by scanning its sign, digits, fraction and
 * exponent by hand, then converting just that prefix. The sign colours work on such numbers.
 */
#include "funds/charts/ChartStyle.h"

#include "core/toolbox/Utils.h"

#include <cctype>
#include <cstdlib>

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
    // No digit was found, as in "", "+" or "-.", while "5." and ".5" pass.
    if (end == digitsStart || (end == digitsStart + 1 && bytes[digitsStart] == '.'))
        return 0;
    // The exponent counts only when a digit follows it: "1e3" reads 1000, "2em" reads 2.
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

// NaN fails both comparisons and gets the colour of 0.
QColor ChartStyle::signColor(float value) {
    if (value > 0)
        return Utils::getHexColor(QStringLiteral("ef1818"));
    if (value < 0)
        return Utils::getHexColor(QStringLiteral("19ac2a"));
    return Utils::getHexColor(QStringLiteral("333333"));
}
