/*
 * Turns the reference's texts for a fund type into bands of numbers, then finds the band a lot's
 * days fall in. ofType keeps the order of the reference and rate takes the first band that fits,
 * so where two overlap the earlier one decides.
 */
#include "devserver/world/SaleFees.h"

#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

// "7天" or "1年", in days.
int days(const QString &count, const QString &unit) {
    return count.toInt() * (unit == QStringLiteral("年") ? 365 : 1);
}

} // namespace

QList<SaleFees::Band> SaleFees::ofType(const DevWorld &world, const QString &type) {
    // "N<7天", "7天≤N<1年" or "N≥2年".
    static const QRegularExpression span(
        QStringLiteral("^(?:N<(\\d+)(天|年)|(\\d+)(天|年)≤N<(\\d+)(天|年)|N≥(\\d+)(天|年))$"));
    QList<Band> bands;
    for (const QJsonValue &value : world.reference(QStringLiteral("fundTypes"))
                                       .toObject()
                                       .value(type)
                                       .toObject()
                                       .value(QLatin1String("sale"))
                                       .toArray()) {
        Band band{value.toArray().at(0).toString(), value.toArray().at(1).toString()};
        const QRegularExpressionMatch read = span.match(band.range);
        if (!read.hasMatch()) {
            qWarning("development world: the sale fee band \"%s\" of fund type %s reads as no span of days",
                     qPrintable(band.range), qPrintable(type));
            continue;
        }
        // A text matches one of three forms, and the first group of each, 1, 3 or 7, tells which
        // it was. "7天≤N<1年" gives from 7 and to 365.
        if (read.hasCaptured(1)) {
            band.to = days(read.captured(1), read.captured(2));
        } else if (read.hasCaptured(3)) {
            band.from = days(read.captured(3), read.captured(4));
            band.to = days(read.captured(5), read.captured(6));
        } else {
            // Here to stays -1, which rate takes as no upper end.
            band.from = days(read.captured(7), read.captured(8));
        }
        // Percent becomes ten-thousandths, "0.50" giving 50. It is rounded because a double makes
        // 0.29 * 100 slightly less than 29.
        band.rate = FeeRate(std::llround(band.percent.toDouble() * 100));
        bands.append(band);
    }
    return bands;
}

FeeRate SaleFees::rate(const QList<Band> &bands, int days) {
    for (const Band &band : bands) {
        // Seven days held miss "N<7天" and fall in the band that starts at 7.
        if (days >= band.from && (band.to < 0 || days < band.to))
            return band.rate;
    }
    return FeeRate();
}
