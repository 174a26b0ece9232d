#pragma once

#include <QString>

// The four trend periods of the fund page: page 0 one month, 1 three, 2 six, 3 twelve months.
class TrendPeriod {
public:
    // The period a hand-over's "changeDate" opens on, in months: 1, 3, 6 or 12. Any other value of 2 or more is
    // asked for as twelve months, so the server is never asked for a period the page cannot show.
    static int monthsForChangeDate(const QString &changeDate);
    // 0 for one month (or anything unknown), 1, 2 or 3 for three, six and twelve months.
    static int pageForMonths(int months);
    // The months shown on a page that is fetched on demand: 3, 6 or 12; 0 for page 0 and unknown pages.
    static int monthsForPage(int page);
};
