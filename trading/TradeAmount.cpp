#include "trading/TradeAmount.h"

#include "trading/AmountKeystrokes.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {
const QRegularExpression &amountPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]*(\\.[0-9]{0,2})?$"));
    return pattern;
}
} // namespace

bool TradeAmount::isValidText(const QString &text) {
    return amountPattern().match(text).hasMatch();
}

QString TradeAmount::halfWidth(const QString &typed) {
    QString text = typed;
    for (QChar &c : text) {
        if (c.unicode() >= u'０' && c.unicode() <= u'９')
            c = QChar(c.unicode() - u'０' + u'0');
        else if (c == u'．')
            c = u'.';
    }
    return text;
}

void TradeAmount::restrict(QLineEdit *field) {
    field->setValidator(new QRegularExpressionValidator(amountPattern(), field));
    new AmountKeystrokes(field);
}

qint64 TradeAmount::cents(const QString &typed) {
    if (!isValidText(typed))
        return 0;
    const qsizetype point = typed.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? typed : typed.left(point);
    QString fraction = point < 0 ? QString() : typed.mid(point + 1);
    fraction = QString(fraction + QStringLiteral("00")).left(2);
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
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e13)
        return 0;
    return std::llround(value * 100);
}

QString TradeAmount::text(qint64 cents) {
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 absolute = cents < 0 ? -cents : cents;
    return sign + QStringLiteral("%1.%2").arg(absolute / 100).arg(absolute % 100, 2, 10, QLatin1Char('0'));
}
