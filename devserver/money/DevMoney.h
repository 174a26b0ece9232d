#pragma once

#include <QString>

// Money as the app sends it and the server answers it, in hundredths (cents, or hundredths of a share).
namespace DevMoney {

// Digits with at most two decimals; -1 when malformed.
qint64 hundredths(const QString &text);
// "1234.50", "-0.05".
QString decimal(qint64 value);
// A net value, a seven-day yield or an income per 10,000 shares as every page shows it: "1.2345".
QString fourDecimals(double value);

} // namespace DevMoney
