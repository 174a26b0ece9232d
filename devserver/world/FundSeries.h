#pragma once

#include "devserver/world/FundHistory.h"

#include <QDate>
#include <QJsonObject>
#include <QList>

#include <array>
#include <optional>
#include <utility>

class DevWorld;

// A fund's daily series in the world: net values on trading days and a money fund's income per 10,000 shares with
// its seven-day yield. A fund is seeded with a year back from a last day; as the server's clock moves on, each series
// goes on day by day, and the rises the pages read are read off it again.
namespace FundSeries {

// The seed's fund (code, type, moneyType, net, lastRise and the rises it is bent to, historyDays, yield7) with its
// series ending on `lastDay`.
void seed(DevWorld &world, const QJsonObject &fund, const QDate &lastDay);
// Brings the fund's series to end on `lastDay`: later trading days follow a walk of their own, days past it go.
void bringTo(DevWorld &world, const QString &code, const QDate &lastDay);
// A fund's series a trading day on, made without writing it: the day's net value, a money fund's seven-day yield and
// income per 10,000 shares, the rises the fund's row keeps (a day's, a week's, a month's and a year's; a money fund's
// year's income alone), each as it reads once the day is written, and the fund's summary then.
struct NextDay {
    QString code;
    QDate day;
    double net = 0;
    bool money = false;
    std::optional<std::pair<double, double>> yield;
    // Empty where the history is too short for it: the row keeps what it had.
    std::array<QString, 4> rises;
    FundHistory::Summary summary;
};
// The fund's series one trading day on from `from`, read off it as it stands; nothing when it does not end on `from`.
std::optional<NextDay> nextDay(const DevWorld &world, const QString &code, const QDate &from);
// Writes the days made as bringTo() would have, each of the three tables in one go.
void write(DevWorld &world, const QList<NextDay> &days);
// The last day of the series.
QDate lastDay(const DevWorld &world);
// A day's move within ±spread for a seed: the same whenever and wherever that day is reached.
double dayStep(quint32 seed, const QDate &day, double spread);

} // namespace FundSeries
