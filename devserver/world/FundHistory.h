#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class DevWorld;

// A fund's series as its pages show them, read off the world's net values and yields: the net-value history by page,
// the rise over a period against the CSI 300 and the fund's peers, a money fund's yields, and the estimate through
// the latest trading day, which ends on that day's net value.
class FundHistory {
public:
    // What the lists, the rankings and the fund page show of the whole history.
    struct Summary {
        QString threeMonthRise;
        QString sixMonthRise;
        // Empty for a fund younger than a year.
        QString yearRise;
        // The deepest fall from a high over the history, in percent, as a positive figure.
        QString maxDrawdown;
        // The share of the history's whole months, counted back from the latest day by the rule of riseSince(), that
        // ended higher, in percent.
        QString monthRiseChance;
    };

    // A day of the net-value history and its gain on the trading day before, in percent.
    struct NetDay {
        QDate day;
        double net = 0;
        double gain = 0;
    };
    // A day of a period's chart: the rises since the period's base day, in percent, of the fund, the CSI 300 and the
    // fund's peers.
    struct TrendDay {
        QDate day;
        double fund = 0;
        double index = 0;
        double peers = 0;
    };
    // A money fund's day: its seven-day yield and its income per 10,000 shares.
    struct YieldDay {
        QDate day;
        double yield7 = 0;
        double wan = 0;
    };
    // A minute of the estimate: its moment, the value then and its rise on the day before's net value, in percent.
    struct EstimateMinute {
        qint64 at = 0;
        double value = 0;
        double rise = 0;
    };
    // The estimate of the latest trading day, which ends on its net value, and that value's rise in percent.
    struct Estimate {
        QDate day;
        double net = 0;
        double rise = 0;
        QList<EstimateMinute> minutes;
    };

    FundHistory(const DevWorld &world, const QString &code);

    // Newest first; the fund's first day only serves as the base of the second's gain.
    QList<NetDay> netPage(int page, int pageSize) const;
    // From the period's base day (riseSince()) on, or from the first day of a shorter history, oldest first; the
    // period's rises are its last day's.
    QList<TrendDay> profitTrend(int months) const;
    // Those of `days` that chart holds, each with the fund's rise since the base day as the chart shows it, with two
    // decimals, read without the rest of the chart.
    QHash<QDate, double> risesSinceBase(int months, const QList<QDate> &days) const;
    // The one rule of every return the world shows: over a period, the latest net value against the net value of
    // the last trading day on or before the same date one period earlier, in percent; empty when the history does
    // not reach back that far. A day's return is thus against the trading day before, a week's against seven days
    // back, a month's and a year's against the same date then.
    QString riseSince(const QDate &periodStart) const;
    // The latest day of the fund's net values, the day every period counts back from.
    QDate latestDay() const;
    // The fund's rise over the months, as its chart ends on it.
    QString rise(int months) const;
    // The summary, from one reading of the history.
    Summary summary() const;
    // Every day of the history, newest first, without their gains.
    QList<NetDay> days() const;
    // What summary() and riseSince() read off a history given newest first, such as one a day longer than the
    // world's.
    static Summary summaryOf(const QList<NetDay> &days);
    static QString riseFrom(const QList<NetDay> &days, const QDate &periodStart);
    // A money fund's days of the period, oldest first.
    QList<YieldDay> moneyYields(int months) const;
    // A money fund's latest day; none without any.
    std::optional<YieldDay> latestYield() const;
    // A minute by minute estimate through the trading hours, from the day before's net value to the latest; none
    // without net values.
    std::optional<Estimate> estimate() const;

private:
    // The days of the chart over the months, oldest first, without their gains.
    QList<NetDay> chartDays(int months) const;

    const DevWorld &m_world;
    QString m_code;
};
