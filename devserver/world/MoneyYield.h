#pragma once

#include <QDate>
#include <QList>
#include <QMap>

// A money fund's seven-day annualised yield as the industry reckons it: the income per 10,000 shares of the last seven
// calendar days compounded over a year. A trading day's income is paid for it and for each day that follows until the
// next trading day, so a weekend or holiday day earns what the trading day before it paid.
namespace MoneyYield {

// The income of each of the seven days ending on `day`, oldest first, from the trading days' incomes; a day before
// the first of them earns what the first paid.
QList<double> week(const QMap<QDate, double> &incomes, const QDate &day);
// ((1 + r1 / 10000) × … × (1 + r7 / 10000))^(365 / 7) − 1, in percent.
double sevenDay(const QMap<QDate, double> &incomes, const QDate &day);
// The income per 10,000 shares a day that, paid every day, makes `yield` percent: sevenDay's inverse.
double dailyIncome(double yield);
// What 10,000 shares earned, compounded, over the days after `start` through `day`, in percent: a period's return.
double since(const QMap<QDate, double> &incomes, const QDate &start, const QDate &day);

} // namespace MoneyYield
