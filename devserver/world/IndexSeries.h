#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class DevWorld;

// A market index's daily closes in the world, kept beside the funds' net values: seeded a year back from the seed's
// latest close, ending on the same last day as the funds, and going on trading day by trading day as the server's
// clock moves. Each day moves it the same whenever and wherever that day is reached, so a past close never changes.
namespace IndexSeries {

// The CSI 300 (沪深300), against which the pages measure funds and portfolios.
extern const QString Csi300;

// The seed's index (code, close) with its closes ending on `lastDay`.
void seed(DevWorld &world, const QJsonObject &index, const QDate &lastDay);
// Brings every index's closes to end on `lastDay`: later trading days follow the index's moves, days past it go.
void bringTo(DevWorld &world, const QDate &lastDay);
// Every index's close a trading day on from `from`, as bringTo() would write it, read off the closes as they stand;
// nothing when an index's closes do not end on `from`.
struct Close {
    QString code;
    QDate day;
    // In hundredths of a point.
    qint64 close = 0;
};
std::optional<QList<Close>> nextCloses(const DevWorld &world, const QDate &from);
void write(DevWorld &world, const QList<Close> &closes);
// The index's closes in hundredths of a point by trading day, from `from` on; empty for an index the world does not
// keep.
QMap<QDate, qint64> closes(const DevWorld &world, const QString &code, const QDate &from = QDate());

} // namespace IndexSeries
