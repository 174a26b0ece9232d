#pragma once

#include "devserver/world/InvestorPortfolio.h"
#include "devserver/world/SeriesReadings.h"

#include <QString>

#include <memory>

class DevWorld;

// The investors' portfolios as the world's series and its clock make them, each read once for each state of the
// series (DevWorld::seriesGeneration()) and each day of the clock, whichever page shows it first, against the CSI 300:
// the user pages, the lists of people, the experts, the home tab and the follow-buy show one computation. Safe to use
// from any thread.
class InvestorPortfolios {
public:
    explicit InvestorPortfolios(const DevWorld &world)
        : m_world(world)
        , m_readings(world) {}

    // The user's portfolio as yesterday ended by the world's clock; none for a user without one. The same reading
    // comes back while the series and the day stand, so what a page makes of it may be kept as long as it does.
    std::shared_ptr<const InvestorPortfolio> of(const QString &userId);
    // Every investor's portfolio as `day` ends on `series`, a state to come (DayAhead), kept for when it comes.
    void makeAhead(const std::shared_ptr<const WorldSeries> &series, const QDate &day);

private:
    const DevWorld &m_world;
    // Only the investors with a portfolio are kept, so the accounts, however many, hold nothing here.
    SeriesReadings<InvestorPortfolio> m_readings;
};
