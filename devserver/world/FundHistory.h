#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class DevWorld;

// A fund's series as its pages show them, read off the world's net values and yields: the net-value history by page,
// the rise over a period against the CSI 300 and the fund's peers, a money fund's yields, and the estimate through
// the latest trading day, which ends on that day's net value.
class FundHistory {
public:
    FundHistory(const DevWorld &world, const QString &code);

    // Newest first: DATE, PERNAV, ACCUNAV and daygain against the day before; the fund's first day only serves as
    // the base of the second's gain.
    QJsonArray netPage(int page, int pageSize) const;
    // profitArr from the first day of the period on, each day's rise since then in percent, and the period's rises.
    QJsonObject profitTrend(int months) const;
    // The fund's rise over the period, as its chart ends on it.
    QString rise(int months) const;
    // The deepest fall from a high over the history, in percent, as a positive figure.
    QString maxDrawdown() const;
    // The share of the history's months, 21 trading days each from the latest back, that ended higher, in percent.
    QString monthRiseChance() const;
    // A money fund's days of the period, oldest first: DATE (the day's start in Shanghai), PERNAV (income per 10,000
    // shares) and YIELD7DAY.
    QJsonArray moneyYields(int months) const;
    // The latest day's yield and income, and the year's rise as the money fund page reads it.
    QJsonObject sevenRate() const;
    // A minute by minute estimate through the trading hours, from the day before's net value to the latest.
    QJsonObject estimate() const;

private:
    const DevWorld &m_world;
    QString m_code;
};
