#include "core/toolbox/Utils.h"

#include "core/toolbox/MarketTime.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The leading decimal number of a text, as the server's figures are read; 0 when there is none or it overflows.
double numberValue(const QString &text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured().trimmed().toDouble();
    return std::isfinite(value) ? value : 0;
}

// Money with the given decimals and thousands commas; a value that rounds to zero has no sign.
QString formatMoney(const QString &text, int decimals) {
    const double value = numberValue(text);
    const QString figure = QString::number(std::abs(value), 'f', decimals);
    const bool isZero = std::none_of(figure.cbegin(), figure.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return (value < 0 && !isZero ? QStringLiteral("-") : QString()) + Utils::toFormatNumberString(figure);
}

// Server times arrive as any double: kept within four-digit years in every time zone, not-a-number as 0, so the
// conversion to whole milliseconds below is always defined.
double clampedSeconds(double time) {
    constexpr double first = -62135510400.0; // 0001-01-02T00:00:00Z
    constexpr double last = 253402128000.0;  // 9999-12-30T00:00:00Z
    return std::isnan(time) ? 0 : std::clamp(time, first, last);
}

QDateTime dateOf(double time) {
    return MarketTime::fromMSecsSinceEpoch(qint64(std::floor(clampedSeconds(time) * 1000)));
}

QString format(const QDateTime &date, const QString &pattern) {
    return QLocale::c().toString(date, pattern);
}

// Seconds of the stored server clock, text or number; 0 when nothing usable is stored.
qint64 serverSeconds() {
    const QVariant stored = Utils::systemtimeInt();
    const double seconds = stored.typeId() == QMetaType::QString ? numberValue(stored.toString()) : stored.toDouble();
    return qint64(clampedSeconds(seconds));
}

} // namespace

QString Utils::toFormatPriceString(const QString &text) {
    return formatMoney(text, 2);
}

QString Utils::toFormatPrice4String(const QString &text) {
    return formatMoney(text, 4);
}

QString Utils::toFormatNumberString(const QString &text) {
    if (text.size() < 3)
        return text;
    const QStringList pieces = text.split(u'.');
    QString integer = pieces.first();
    // A sign is no digit: "-123" stays as it is.
    const QString sign = integer.startsWith(u'-') || integer.startsWith(u'+') ? integer.left(1) : QString();
    integer.remove(0, sign.size());
    if (integer.size() <= 3)
        return text;
    const QString decimals = pieces.size() > 1 ? u'.' + pieces.at(1) : QString();
    QString groups;
    while (integer.size() > 3) {
        groups.prepend(u',' + integer.right(3));
        integer.chop(3);
    }
    return sign + integer + groups + decimals;
}

QString Utils::formatTimeInterval(double time, const QString &pattern, bool zeroIsNow) {
    if (zeroIsNow && time == 0)
        return QStringLiteral("至今");
    return format(dateOf(time), pattern);
}

QString Utils::formatTimeOfYear(double time) {
    const QDateTime date = dateOf(time);
    return format(date, date.date().year() == MarketTime::now().date().year() ? QStringLiteral("MM-dd HH:mm")
                                                                              : QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString Utils::formatTimeWeek(double time) {
    static const QString days[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                   QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                   QStringLiteral("日")};
    return u'周' + days[dateOf(time).date().dayOfWeek() - 1];
}

QString Utils::currentTime() {
    return format(MarketTime::now(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Utils::afterHowYear(int years) {
    return format(MarketTime::now().addYears(years), QStringLiteral("yyyy-MM-dd"));
}

QString Utils::systedate() {
    const qint64 seconds = serverSeconds();
    const QDateTime date = seconds == 0 ? MarketTime::now() : dateOf(double(seconds));
    return format(date, QStringLiteral("yyyyMMdd"));
}
