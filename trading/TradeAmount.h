#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QLineEdit;

// Money typed into a trade screen. A field shows only digits with at most one point and two decimals: what any
// keyboard, paste or input method hands it is first normalised as typing is (full-width digits and point as ASCII,
// blanks around it and zeros in front dropped), then taken whole or refused whole with the reason said. Amounts are
// compared in whole cents.
namespace TradeAmount {

// `typed` as a field shows it: full-width digits and point as ASCII, blanks around it dropped, and zeros before
// the first digit that counts ("007" is "7", "00.5" is "0.5"); anything else left as it is. `position`, a cursor
// in `typed`, moves with the characters it stands after.
QString normalised(const QString &typed, int *position = nullptr);
// Why a field refuses `text` once normalised, in the words it shows; empty when `text` is an amount.
QString refusal(const QString &text);
bool isValidText(const QString &text);
// Puts the rule on the field. `tell` says why an entry was refused; without it a toast over the field's window does.
void restrict(QLineEdit *field, std::function<void(const QString &reason)> tell = {});

// More whole digits than this make no amount anyone holds: cents() gives TooLarge for them, which is above every
// limit a server sends, so a screen refuses such an amount as over its maximum.
inline constexpr int MaxWholeDigits = 13;
inline constexpr qint64 TooLarge = 10'000'000'000'000'000;

// Cents of typed text ("12.3" is 1230, "0012" is 1200); 0 for empty text or text the rule refuses; TooLarge above
// MaxWholeDigits.
qint64 cents(const QString &typed);
// Whether an amount from cents() can be sent: not one of more whole digits than any amount has.
bool isSendable(qint64 cents);
// Cents of a figure the server sent ("100.505" rounds to 10051); 0 when it is no number.
qint64 centsOf(const QString &serverValue);
// The text sent for an amount: "1230.00".
QString text(qint64 cents);

// An empty field is no error: a form says what is wrong with the amount (`problem`) only once something is typed,
// and has something to confirm only when an amount is typed that its limits take (`taken`).
QString warning(const QString &typed, const QString &problem);
bool confirmable(const QString &typed, bool taken);

} // namespace TradeAmount
