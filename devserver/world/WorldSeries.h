#pragma once

#include "devserver/world/FundPrices.h"

#include <QDate>
#include <QMap>

class DevWorld;

// The world's series in one state of theirs (DevWorld::seriesGeneration()): the funds' prices and the CSI 300's
// closes, against which the investors' portfolios and the programmes are measured.
struct WorldSeries {
    WorldSeries(const DevWorld &world, quint64 generation);

    const quint64 generation;
    const FundPrices prices;
    // By trading day, in hundredths of a point.
    const QMap<QDate, qint64> index;
};
