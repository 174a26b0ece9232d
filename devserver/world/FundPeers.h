#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class DevWorld;
class FundSummaries;

// The figures that place a fund among the funds of its type: its year's rise, its share of rising months and its
// rise in each market phase of the year. They change only with the net values, so each type's are read once for
// each state of the world's series.
class FundPeers {
public:
    struct Figures {
        QString code;
        QString yearIncome;
        QString monthRiseChance;
        QString maxDrawdown;
        // A phase's rise, or an empty text for a phase before the fund's first day.
        QList<QString> phaseRises;
    };
    // A market phase of the year: its first and last days and its kind ("1" bull, "0" range, "-1" bear), as the
    // CSI 300 moved.
    struct Phase {
        QDate from;
        QDate to;
        QString feature;
    };

    FundPeers(const DevWorld &world, std::shared_ptr<FundSummaries> summaries)
        : m_world(world)
        , m_summaries(std::move(summaries)) {}

    QList<Figures> ofType(const QString &type);
    QList<Phase> phases();

private:
    // Forgets what was read when the series have changed.
    void keepCurrent();

    const DevWorld &m_world;
    std::shared_ptr<FundSummaries> m_summaries;
    quint64 m_generation = 0;
    QHash<QString, QList<Figures>> m_byType;
    QList<Phase> m_phases;
};
