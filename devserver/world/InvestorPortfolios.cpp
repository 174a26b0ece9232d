#include "devserver/world/InvestorPortfolios.h"

#include "devserver/world/TradingCalendar.h"

std::shared_ptr<const InvestorPortfolio> InvestorPortfolios::of(const QString &userId) {
    const QDate yesterday = TradingCalendar::dayOf(m_world.now()).addDays(-1);
    return m_readings.of(userId, yesterday, [this, &userId, &yesterday](const WorldSeries &series) {
        return InvestorPortfolio::read(m_world, series.prices, series.index, userId, yesterday);
    });
}
