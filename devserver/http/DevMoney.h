#pragma once

#include <QString>

// Money as the app sends it and the server answers it, in hundredths (cents, or hundredths of a share).
namespace DevMoney {

// Digits with at most two decimals; -1 when malformed.
qint64 hundredths(const QString &text);
// "1234.50", "-0.05".
QString decimal(qint64 value);

} // namespace DevMoney
