#pragma once

#include "devserver/world/FundLists.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>

class DevWorld;
class FundSummaries;

// The funds of the lists by type and of the tag filter, each with its facts, and each fund's line as the lists show
// it, its rises and falls read off a year of its net values. Both are kept for the state of the world's series: a page
// of a list is a filter over rows in memory, where each page read a year of net values for every fund it showed. When
// the clock brings the series to another day only the funds' figures are read again, and the lines as they are shown;
// when the world gains a fund, everything.
class FundListRows {
public:
    FundListRows(const DevWorld &world, std::shared_ptr<FundSummaries> summaries);

    // Every fund with its facts, in the world's order, as the world stands now.
    QList<FundLists::Listed> funds();
    // The line of a fund of the last funds(), for the day of net values that one was read on.
    QJsonObject line(const FundLists::Listed &fund);

private:
    // Lets go of what was kept for another state of the series; called with the lock held.
    void keepUp();

    const DevWorld &m_world;
    std::shared_ptr<FundSummaries> m_summaries;
    std::mutex m_mutex;
    quint64 m_generation = 0;
    QList<FundLists::Listed> m_funds;
    QHash<QString, QJsonObject> m_lines;
};
