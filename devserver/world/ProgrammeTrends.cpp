/*
 * Turns a programme into a portfolio bought by weight with a fixed sum. of looks among the kept
 * readings and goes through read only when none is there. makeAhead runs the same read under the
 * same keys for a coming state, so that of finds the results once that state and day arrive.
 */
#include "devserver/world/ProgrammeTrends.h"

#include "devserver/world/DevProgrammes.h"
#include "devserver/world/TradingCalendar.h"

#include <cmath>

namespace {

// What a programme is bought with, in cents: 10,000.00 yuan leaves its rates, in hundredths of a percent, clear of
// the cents its values are rounded to.
constexpr qint64 Bought = 1000000;

} // namespace

int ProgrammeTrends::tradingDays(int period) {
    // Indexed by the period itself, hence the 0 in the place before Month; a period must lie from
    // 1 to 4.
    static const int days[] = {0, 22, 60, 120, 240};
    return days[period];
}

QString ProgrammeTrends::keyOf(const QString &programmeId, int period) {
    return QStringLiteral("%1/%2").arg(programmeId).arg(period);
}

std::optional<InvestorPortfolio> ProgrammeTrends::read(const QString &programmeId, int period,
                                                       const WorldSeries &series, const QDate &last) const {
    QList<DevPeople::Holding> funds;
    // The weight counts as a percentage: 25 puts 250000 of the 1000000 cents into the fund.
    for (const DevProgrammes::Part &part : DevProgrammes::funds(m_world, programmeId))
        funds.append({part.code, part.name, std::llround(part.weight * Bought / 100), part.moneyType, {}});
    if (funds.isEmpty())
        return std::nullopt;
    QDate first = last;
    // The last day is itself one of the days, so a month's 22 take 21 steps back.
    for (int day = 1; day < tradingDays(period); ++day)
        first = TradingCalendar::previous(first);
    return InvestorPortfolio::bought(series.prices, series.index, funds, first, last);
}

std::shared_ptr<const InvestorPortfolio> ProgrammeTrends::of(const QString &programmeId, int period) {
    const QDate last = TradingCalendar::lastPricedDay(m_world.now());
    // The callback runs before this call returns, if at all, so it may hold references to the
    // arguments and to last.
    return m_readings.of(keyOf(programmeId, period), last,
                         [this, &programmeId, period, &last](const WorldSeries &series) {
                             return read(programmeId, period, series, last);
                         });
}

void ProgrammeTrends::makeAhead(const std::shared_ptr<const WorldSeries> &series, const QDate &last) {
    QStringList keys;
    for (const QJsonObject &row : m_world.rows("SELECT id FROM programmes ORDER BY seq")) {
        for (int period = Month; period <= Year; ++period)
            keys.append(keyOf(row.value(QLatin1String("id")).toString(), period));
    }
    m_readings.makeAhead(series, last, keys, [this, &last](const QString &key, const WorldSeries &series) {
        // Takes apart what keyOf joined, so an id must hold no slash: "P/2" gives "P" and 2.
        return read(key.section(u'/', 0, 0), key.section(u'/', 1).toInt(), series, last);
    });
}
