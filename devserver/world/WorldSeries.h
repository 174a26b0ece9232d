#pragma once

#include "devserver/world/FundPrices.h"

#include <QDate>
#include <QMap>

class DevWorld;

// The world's series in one state of theirs (DevWorld::seriesGeneration()): the funds' prices and the CSI 300's
// closes, against which the investors' portfolios and the programmes are measured.
struct WorldSeries {
    WorldSeries(const DevWorld &world, quint64 generation);
    // The series as they will stand in state `generation`, once the funds' `coming` days and the CSI 300's close
    // `indexClose` on `day` are written.
    WorldSeries(const DevWorld &world, quint64 generation, QHash<QString, FundPrices::Day> coming, const QDate &day,
                qint64 indexClose);

    const quint64 generation;
    const FundPrices prices;
    // By trading day, in hundredths of a point.
    const QMap<QDate, qint64> index;
};
