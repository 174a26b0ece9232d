#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

class DevWorld;

// The funds of the lists by type and of the tag filter, each with its facts, and each fund's line as the lists show
// it, its rises and falls read off a year of its net values. Both are kept for the day of net values the world has
// reached, until the clock moves it on or the world gains a fund: a page of a list is then a filter over rows in
// memory, where each page read a year of net values for every fund it showed.
class FundListRows {
public:
    explicit FundListRows(const DevWorld &world);

    // Every fund's row with its facts (FundLists::withFacts()), in the world's order, as the world stands now.
    QList<QJsonObject> funds();
    // The line of a fund of the last funds(), for the day of net values that one was read on.
    QJsonObject line(const QJsonObject &fund);

private:
    // Lets go of what was kept for another day or another set of funds; called with the lock held.
    void keepUp();

    const DevWorld &m_world;
    std::mutex m_mutex;
    QDate m_day;
    int m_fundCount = -1;
    QList<QJsonObject> m_funds;
    QHash<QString, QJsonObject> m_lines;
};
