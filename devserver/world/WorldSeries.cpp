/*
 * Gathers the fund prices and the CSI 300 closes of one state of the world into a value whose
 * members are constant once built. One constructor takes the series as the world holds them, the
 * other adds a day that is still to be written, so that results can be worked out ahead of the
 * write.
 */
#include "devserver/world/WorldSeries.h"

#include "devserver/world/IndexSeries.h"

// `generation` is stored as given and not checked against the world, so the caller must pass the
// number of the state it is reading.
WorldSeries::WorldSeries(const DevWorld &world, quint64 generation)
    : generation(generation)
    , prices(world)
    , index(IndexSeries::closes(world, IndexSeries::Csi300)) {}

// The world is taken as constant and nothing is written to it: the coming prices and the close
// exist in this object alone.
WorldSeries::WorldSeries(const DevWorld &world, quint64 generation, QHash<QString, FundPrices::Day> coming,
                         const QDate &day, qint64 indexClose)
    : generation(generation)
    , prices(world, std::move(coming))
    , index([&] {
        // The member is constant, so the map is completed in a lambda before it initialises
        // `index`.
        QMap<QDate, qint64> closes = IndexSeries::closes(world, IndexSeries::Csi300);
        // A close already held for `day` is replaced, so each day keeps one value.
        closes.insert(day, indexClose);
        return closes;
    }()) {}
