/*
 * Turns typed money text into whole cents and back. Text goes through normalised() first and
 * refusal() second, in the field's validator and in cents() alike, so what a field accepts is what
 * gets counted. restrict() hangs the validator and the keystroke watcher on a field, which owns
 * both.
 */
#include "trading/TradeAmount.h"

#include "platform/Toast.h"
#include "trading/AmountKeystrokes.h"
#include "trading/AmountValidator.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {
// ASCII digits only, unlike QChar::isDigit(), which takes digits of other scripts too.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

QString TradeAmount::normalised(const QString &typed, int *position) {
    QString text = typed;
    for (QChar &c : text) {
        if (c >= u'０' && c <= u'９')
            c = QChar(c.unicode() - u'０' + u'0');
        else if (c == u'．')
            c = u'.';
    }
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    // The last zero stays when no digit follows it, so "0" and "0.5" keep theirs.
    while (begin + 1 < end && text.at(begin) == u'0' && isDigit(text.at(begin + 1)))
        ++begin;
    // With " 007" and the cursor at 4, begin is 3 and end is 4, so the cursor becomes 1.
    if (position)
        *position = int(std::clamp<qsizetype>(*position, begin, end) - begin);
    return text.mid(begin, end - begin);
}

QString TradeAmount::refusal(const QString &text) {
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || c == u'.'; }))
        return QStringLiteral("只能输入数字和小数点");
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return {};
    if (text.indexOf(u'.', point + 1) >= 0)
        return QStringLiteral("只能输入一个小数点");
    // "1.234" has 5 - 1 - 1 = 3 decimals and is refused; "12." has none and passes.
    if (text.size() - point - 1 > 2)
        return QStringLiteral("最多输入两位小数");
    return {};
}

bool TradeAmount::isValidText(const QString &text) {
    return refusal(normalised(text)).isEmpty();
}

void TradeAmount::restrict(QLineEdit *field, std::function<void(const QString &)> tell) {
    auto *validator = new AmountValidator(field);
    field->setValidator(validator);
    if (!tell) {
        tell = [field](const QString &reason) {
            // One toast for a reason at a time, however often the key is pressed.
            if (!Toast::visibleTexts().contains(reason))
                Toast::show(field->window(), reason);
        };
    }
    new AmountKeystrokes(field, validator, std::move(tell));
}

qint64 TradeAmount::cents(const QString &typed) {
    const QString amount = normalised(typed);
    if (!refusal(amount).isEmpty())
        return 0;
    const qsizetype point = amount.indexOf(u'.');
    const QString whole = point < 0 ? amount : amount.left(point);
    QString fraction = point < 0 ? QString() : amount.mid(point + 1);
    // Padded, then cut to two digits: "3" becomes "30", and nothing after the point becomes "00".
    fraction = QString(fraction + QStringLiteral("00")).left(2);
    // Checked before the conversion; thirteen nines with .99 still come to less than TooLarge.
    if (whole.size() > MaxWholeDigits)
        return TooLarge;
    return whole.toLongLong() * 100 + fraction.toLongLong();
}

bool TradeAmount::isSendable(qint64 cents) {
    return cents < TooLarge;
}

qint64 TradeAmount::centsOf(const QString &serverValue) {
    bool ok = false;
    const double value = serverValue.trimmed().toDouble(&ok);
    // Figures beyond 1e13 count as 0 as well, which keeps value * 100 within qint64.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e13)
        return 0;
    return std::llround(value * 100);
}

QString TradeAmount::text(qint64 cents) {
    // The sign is set apart because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 absolute = cents < 0 ? -cents : cents;
    return sign + QStringLiteral("%1.%2").arg(absolute / 100).arg(absolute % 100, 2, 10, QLatin1Char('0'));
}

QString TradeAmount::warning(const QString &typed, const QString &problem) {
    return typed.isEmpty() ? QString() : problem;
}

bool TradeAmount::confirmable(const QString &typed, bool taken) {
    return !typed.isEmpty() && taken;
}
