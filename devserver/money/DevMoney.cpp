#include "devserver/money/DevMoney.h"

#include <QRegularExpression>

qint64 DevMoney::hundredths(const QString &text) {
    // Anchored as a whole: "$" alone would also take an amount that ends in a line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"([0-9]{1,12})(?:\\.([0-9]{0,2}))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 100 +
           QString(match.captured(2) + QStringLiteral("00")).left(2).toLongLong();
}

QString DevMoney::decimal(qint64 value) {
    if (value < 0)
        return QLatin1Char('-') + decimal(-value);
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

QString DevMoney::fourDecimals(double value) {
    return QString::number(value, 'f', 4);
}
