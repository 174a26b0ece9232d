/*
 * Turns a money fund's trading-day incomes into compounded returns, a calendar day without an
 * entry taking the latest earlier one.
 */
#include "devserver/world/MoneyYield.h"

#include <cmath>

QList<double> MoneyYield::week(const QMap<QDate, double> &incomes, const QDate &day) {
    QList<double> days;
    if (incomes.isEmpty())
        return days;
    for (QDate covered = day.addDays(-6); covered <= day; covered = covered.addDays(1)) {
        // upperBound gives the first entry after the day, so the one before it applies: with none
        // for the weekend, Sunday takes Friday's.
        const auto after = incomes.upperBound(covered);
        days.append(after == incomes.cbegin() ? incomes.first() : *std::prev(after));
    }
    return days;
}

double MoneyYield::since(const QMap<QDate, double> &incomes, const QDate &start, const QDate &day) {
    double growth = 1;
    for (QDate covered = start.addDays(1); covered <= day && !incomes.isEmpty(); covered = covered.addDays(1)) {
        const auto after = incomes.upperBound(covered);
        growth *= 1 + (after == incomes.cbegin() ? incomes.first() : *std::prev(after)) / 10000;
    }
    return (growth - 1) * 100;
}

double MoneyYield::sevenDay(const QMap<QDate, double> &incomes, const QDate &day) {
    double growth = 1;
    for (const double income : week(incomes, day))
        growth *= 1 + income / 10000;
    // An income of 1 on all seven days gives 1.0001^365 − 1, about 3.72 percent; with no incomes
    // growth stays 1 and the yield is 0.
    return (std::pow(growth, 365.0 / 7) - 1) * 100;
}

double MoneyYield::dailyIncome(double yield) {
    return (std::pow(1 + yield / 100, 1 / 365.0) - 1) * 10000;
}
