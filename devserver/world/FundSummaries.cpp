/*
 * Serves fund summaries from a cache that is replaced whole when the series generation changes.
 */
#include "devserver/world/FundSummaries.h"

#include "devserver/world/DayAhead.h"
#include "devserver/world/DevWorld.h"

FundHistory::Summary FundSummaries::of(const QString &code) {
    const quint64 generation = m_world.seriesGeneration();
    std::lock_guard lock(m_mutex);
    if (generation != m_generation) {
        m_generation = generation;
        m_summaries = m_world.dayAhead().summaries(generation);
    }
    auto found = m_summaries.constFind(code);
    // A fund not made ahead is read under the lock, so threads waiting for it find it kept.
    if (found == m_summaries.cend())
        found = m_summaries.insert(code, FundHistory(m_world, code).summary());
    return *found;
}
