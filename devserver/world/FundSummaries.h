#pragma once

#include "devserver/world/FundHistory.h"

#include <QHash>
#include <QString>

#include <mutex>

class DevWorld;

// Each fund's history summed up as the lists, the rankings and the fund page show it (FundHistory::Summary), read
// once for each state of the funds' series (DevWorld::seriesGeneration()), or taken as made with the day the clock
// brought them to (DayAhead): a page that shows the figures costs what its own rows cost, where each read a year of
// net values for every fund it showed. Safe to use from any thread.
class FundSummaries {
public:
    explicit FundSummaries(const DevWorld &world)
        : m_world(world) {}

    FundHistory::Summary of(const QString &code);

private:
    const DevWorld &m_world;
    std::mutex m_mutex;
    quint64 m_generation = 0;
    QHash<QString, FundHistory::Summary> m_summaries;
};
