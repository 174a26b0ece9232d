/*
 * Converts between a hand-over value, a period in months and a chart page.
 */
#include "funds/detail/TrendPeriod.h"

int TrendPeriod::monthsForChangeDate(const QString &changeDate) {
    // Text that is no number becomes 0 and so one month; "3.7" is cut to 3, and "2" gives twelve.
    const int value = int(changeDate.toDouble());
    if (value < 2)
        return 1;
    if (value == 3 || value == 6)
        return value;
    return 12;
}

int TrendPeriod::pageForMonths(int months) {
    switch (months) {
    case 3:
        return 1;
    case 6:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

int TrendPeriod::monthsForPage(int page) {
    switch (page) {
    case 1:
        return 3;
    case 2:
        return 6;
    case 3:
        return 12;
    default:
        return 0;
    }
}
