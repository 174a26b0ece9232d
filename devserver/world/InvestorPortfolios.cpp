#include "devserver/world/InvestorPortfolios.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/IndexSeries.h"
#include "devserver/world/TradingCalendar.h"

struct InvestorPortfolios::Series {
    Series(const DevWorld &world, quint64 generation)
        : generation(generation)
        , prices(world)
        , index(IndexSeries::closes(world, IndexSeries::Csi300)) {}

    const quint64 generation;
    const FundPrices prices;
    const QMap<QDate, qint64> index;
};

std::shared_ptr<const InvestorPortfolio> InvestorPortfolios::of(const QString &userId) {
    const quint64 generation = m_world.seriesGeneration();
    const QDate yesterday = TradingCalendar::dayOf(m_world.now()).addDays(-1);
    std::shared_ptr<const Series> series;
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation || yesterday != m_day) {
            m_generation = generation;
            m_day = yesterday;
            m_read.clear();
        }
        if (const auto found = m_read.constFind(userId); found != m_read.cend())
            return *found;
        if (m_series && m_series->generation == generation)
            series = m_series;
    }
    // Read without holding the portfolios: a route inside the world's transaction holds the world while it asks.
    if (!series)
        series = std::make_shared<const Series>(m_world, generation);
    std::optional<InvestorPortfolio> read =
        InvestorPortfolio::read(m_world, series->prices, series->index, userId, yesterday);
    if (!read)
        return nullptr;
    auto portfolio = std::make_shared<const InvestorPortfolio>(std::move(*read));
    std::lock_guard lock(m_mutex);
    // Another day or state of the series may have come meanwhile: what was read is for the one it was read in. Only
    // the investors with a portfolio are kept, so the accounts, however many, hold nothing here.
    if (generation == m_generation && yesterday == m_day) {
        m_read.insert(userId, portfolio);
        m_series = series;
    }
    return portfolio;
}
