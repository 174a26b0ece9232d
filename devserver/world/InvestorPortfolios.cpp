/*
 * Reads investors' portfolios through one shared cache, on demand as yesterday ended or ahead for
 * a state to come, by the same computation.
 */
#include "devserver/world/InvestorPortfolios.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

void InvestorPortfolios::makeAhead(const std::shared_ptr<const WorldSeries> &series, const QDate &day) {
    QStringList investors;
    for (const QJsonObject &row : m_world.rows("SELECT DISTINCT user_id FROM portfolios"))
        investors.append(row.value(QLatin1String("user_id")).toString());
    // Prices and index come from the series handed in, while who holds what is still read from
    // m_world.
    m_readings.makeAhead(series, day, investors, [this, &day](const QString &userId, const WorldSeries &series) {
        return InvestorPortfolio::read(m_world, series.prices, series.index, userId, day);
    });
}

std::shared_ptr<const InvestorPortfolio> InvestorPortfolios::of(const QString &userId) {
    // The calendar day before, weekends included, since money funds earn on those too.
    const QDate yesterday = TradingCalendar::dayOf(m_world.now()).addDays(-1);
    return m_readings.of(userId, yesterday, [this, &userId, &yesterday](const WorldSeries &series) {
        return InvestorPortfolio::read(m_world, series.prices, series.index, userId, yesterday);
    });
}
