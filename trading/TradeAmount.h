#pragma once

#include <QString>
#include <QtGlobal>

class QLineEdit;

// Money typed into a trade screen. A field takes only text of digits with at most one point and two decimals,
// judged on the text the edit would leave (pasting included), and each keystroke whole or not at all
// (AmountKeystrokes); amounts are compared in whole cents.
namespace TradeAmount {

bool isValidText(const QString &text);
// Full-width digits and point as their ASCII forms; everything else as it is.
QString halfWidth(const QString &typed);
// Puts the rule on the field.
void restrict(QLineEdit *field);

// More whole digits than this make no amount anyone holds: cents() gives TooLarge for them, which is above every
// limit a server sends, so a screen refuses such an amount as over its maximum.
inline constexpr int MaxWholeDigits = 13;
inline constexpr qint64 TooLarge = 10'000'000'000'000'000;

// Cents of typed text ("12.3" is 1230); 0 for empty text or text the rule refuses; TooLarge above MaxWholeDigits.
qint64 cents(const QString &typed);
// Whether an amount from cents() can be sent: not one of more whole digits than any amount has.
bool isSendable(qint64 cents);
// Cents of a figure the server sent ("100.505" rounds to 10051); 0 when it is no number.
qint64 centsOf(const QString &serverValue);
// The text sent for an amount: "1230.00".
QString text(qint64 cents);

} // namespace TradeAmount
