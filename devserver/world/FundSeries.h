#pragma once

#include <QDate>
#include <QJsonObject>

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
// The last day of the series.
QDate lastDay(const DevWorld &world);
// A day's move within ±spread for a seed: the same whenever and wherever that day is reached.
double dayStep(quint32 seed, const QDate &day, double spread);

} // namespace FundSeries
