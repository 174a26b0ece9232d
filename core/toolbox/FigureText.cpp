/*
 * Turns figures held as text into display text, checking for an empty or null value before any
 * conversion.
 */
#include "core/toolbox/FigureText.h"

#include "core/toolbox/Utils.h"

const QString FigureText::Unknown = QStringLiteral("--");

QString FigureText::orUnknown(const QString &text) {
    return text.isEmpty() ? Unknown : text;
}

QString FigureText::money(const QString &value) {
    return value.isEmpty() ? Unknown : Utils::toFormatPriceString(value);
}

QString FigureText::percent(const QString &value) {
    // The value already counts in percent: "1.5" gives "1.50%", not "150.00%".
    return value.isEmpty() ? Unknown : QString::asprintf("%.2f%%", double(value.toFloat()));
}

QString FigureText::decimals(const QString &value, int places) {
    return value.isEmpty() ? Unknown : QString::number(double(value.toFloat()), 'f', places);
}
