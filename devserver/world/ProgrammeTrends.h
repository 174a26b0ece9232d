#pragma once

#include "devserver/world/InvestorPortfolio.h"
#include "devserver/world/SeriesReadings.h"

#include <QString>

#include <memory>
#include <optional>

class DevWorld;

// The programmes as the world's series make them: over each period of its trend, a programme's funds bought with its
// weights on the period's first trading day and held to the last one priced, read as an investor's portfolio is and
// against the same CSI 300 closes, once for each state of the series and priced day whichever page shows it first.
// The lists, the programme's page, the watch list and the trend's tabs show one computation. Safe to use from any
// thread.
class ProgrammeTrends {
public:
    // A month, a quarter, half a year and a year: the periods' numbers as the pages ask for them.
    static constexpr int Month = 1;
    static constexpr int HalfYear = 3;
    static constexpr int Year = 4;
    // The trading days a period's trend shows, its first the day its funds are bought on.
    static int tradingDays(int period);

    explicit ProgrammeTrends(const DevWorld &world)
        : m_world(world)
        , m_readings(world) {}

    // The programme over `period` (Month to Year), its days the points of the trend; none for a programme without
    // funds.
    std::shared_ptr<const InvestorPortfolio> of(const QString &programmeId, int period);
    // Every programme over every period to `last` on `series`, a state to come (DayAhead), kept for when it comes.
    void makeAhead(const std::shared_ptr<const WorldSeries> &series, const QDate &last);

private:
    static QString keyOf(const QString &programmeId, int period);
    std::optional<InvestorPortfolio> read(const QString &programmeId, int period, const WorldSeries &series,
                                          const QDate &last) const;

    const DevWorld &m_world;
    SeriesReadings<InvestorPortfolio> m_readings;
};
