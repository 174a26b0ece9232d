#include "devserver/world/FundPeers.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/FundSummaries.h"

#include <QJsonObject>

namespace {

// A year in four phases of a quarter each, their days found by the rule of every period (FundHistory::riseSince()).
constexpr int PhaseMonths = 3;
constexpr int Phases = 4;
// How far the CSI 300 must move in a phase to call it a bull or a bear market, in percent.
constexpr double Trend = 3;

// Each day of the CSI 300's year and its rise since the year's first day, in percent, as its chart shows it.
QHash<QDate, double> indexRises(const QList<FundHistory::TrendDay> &chart) {
    QHash<QDate, double> rises;
    for (const FundHistory::TrendDay &day : chart)
        rises.insert(day.day, QString::number(day.index, 'f', 2).toDouble());
    return rises;
}

double change(double from, double to) {
    return ((1 + to / 100) / (1 + from / 100) - 1) * 100;
}

// The last day of a chart on or before `day`; invalid when the chart starts after it.
QDate dayOnOrBefore(const QList<FundHistory::TrendDay> &chart, const QDate &day) {
    QDate found;
    for (const FundHistory::TrendDay &shown : chart) {
        if (shown.day > day)
            break;
        found = shown.day;
    }
    return found;
}

} // namespace

void FundPeers::keepCurrent() {
    const quint64 generation = m_world.seriesGeneration();
    if (generation == m_generation)
        return;
    m_generation = generation;
    m_byType.clear();
    m_phases.clear();
}

QList<FundPeers::Phase> FundPeers::phases() {
    keepCurrent();
    if (!m_phases.isEmpty())
        return m_phases;
    // The calendar of the fund with the longest history, whose CSI 300 line every fund shares: every fund's runs to
    // the same last day, so the longest is the one that starts first, found by each fund's first day alone.
    const QString code = m_world.text("SELECT code FROM funds ORDER BY coalesce((SELECT min(day) FROM fund_nets WHERE "
                                      "fund_nets.code = funds.code), '9999'), seq LIMIT 1");
    const FundHistory history(m_world, code);
    const QDate latest = history.latestDay();
    const QList<FundHistory::TrendDay> chart = history.profitTrend(12);
    if (history.rise(12).isEmpty())
        return m_phases;
    const QHash<QDate, double> index = indexRises(chart);
    for (int phase = 0; phase < Phases; ++phase) {
        const QDate from = dayOnOrBefore(chart, latest.addMonths((phase - Phases) * PhaseMonths));
        const QDate to = dayOnOrBefore(chart, latest.addMonths((phase + 1 - Phases) * PhaseMonths));
        const double rise = change(index.value(from), index.value(to));
        m_phases.append({from, to,
                         rise > Trend    ? QStringLiteral("1")
                         : rise < -Trend ? QStringLiteral("-1")
                                         : QStringLiteral("0")});
    }
    return m_phases;
}

QList<FundPeers::Figures> FundPeers::ofType(const QString &type) {
    keepCurrent();
    if (m_byType.contains(type))
        return m_byType.value(type);
    const QList<Phase> year = phases();
    // Each phase ends on the day the next begins.
    QList<QDate> days;
    for (const Phase &phase : year) {
        for (const QDate &day : {phase.from, phase.to}) {
            if (!days.contains(day))
                days.append(day);
        }
    }
    QList<Figures> figures;
    for (const QJsonObject &fund :
         m_world.rows("SELECT code, year_income FROM funds WHERE type = ? AND money_type <> '1' ORDER BY "
                      "seq",
                      {type})) {
        const QString code = fund.value(QLatin1String("code")).toString();
        const FundHistory history(m_world, code);
        const QHash<QDate, double> rises = history.risesSinceBase(12, days);
        const FundHistory::Summary summary = m_summaries->of(code);
        Figures own{code,
                    fund.value(QLatin1String("year_income")).toString(),
                    summary.monthRiseChance,
                    summary.maxDrawdown,
                    {}};
        for (const Phase &phase : year)
            own.phaseRises.append(rises.contains(phase.from) && rises.contains(phase.to)
                                      ? QString::number(change(rises.value(phase.from), rises.value(phase.to)), 'f', 2)
                                      : QString());
        figures.append(own);
    }
    m_byType.insert(type, figures);
    return figures;
}
