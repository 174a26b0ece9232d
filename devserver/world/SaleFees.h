#pragma once

#include "devserver/world/FeeRate.h"

#include <QList>
#include <QString>

class DevWorld;

// The sale fee of a fund type as the fund's page publishes it, one table that the page shows and a sale pays: bands
// of the days a lot of shares was held, read from their texts ("N<7天", "7天≤N<1年", "N≥2年") as the industry does,
// calendar days from the day the shares were confirmed to the sale's trade day, the lower bound in and the upper one
// out, a year 365 days.
class SaleFees {
public:
    struct Band {
        // As the page shows it, and the rate in percent: "0.50".
        QString range;
        QString percent;
        // The first day held the band applies to, and the first it no longer does; -1 for no end.
        int from = 0;
        int to = -1;
        FeeRate rate{};
    };

    // The bands of the reference's fund type; none for a type that sells without a fee, or that the world does not
    // know. A band whose text reads as no span of days is said and left out, so that the days it meant pay none.
    static QList<Band> ofType(const DevWorld &world, const QString &type);
    // The rate of the band `days` held fall in; 0 where there is none.
    static FeeRate rate(const QList<Band> &bands, int days);
};
