#pragma once

#include "devserver/world/DevWorld.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>

#include <cmath>

// Reading the development server's replies in a test: a key of a reply's object as text, an amount in cents, and a
// moment in Shanghai, where the world's calendar is; and how many rows each table of its world holds.
namespace WorldReading {

inline QString field(const QJsonValue &object, const char *key) {
    return object.toObject().value(QLatin1String(key)).toString();
}

inline qint64 cents(const QJsonValue &object, const char *key) {
    return std::llround(field(object, key).toDouble() * 100);
}

// "yyyy-MM-dd HH:mm" in Shanghai, in seconds since 1970.
inline qint64 shanghai(const char *time) {
    QDateTime moment = QDateTime::fromString(QLatin1String(time), QStringLiteral("yyyy-MM-dd HH:mm"));
    moment.setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
    return moment.toSecsSinceEpoch();
}

// The rows of each table are the cells of its leaf pages, which SQLite's page table (dbstat) counts for every table
// in one statement.
inline QMap<QString, QString> rowCounts(const DevWorld &world) {
    QMap<QString, QString> counts;
    for (const QJsonObject &table :
         world.rows("SELECT tables.name, (SELECT coalesce(sum(ncell), 0) FROM dbstat WHERE dbstat.name = tables.name "
                    "AND pagetype = 'leaf') AS count FROM sqlite_master AS tables WHERE type = 'table'"))
        counts.insert(table.value(QLatin1String("name")).toString(),
                      QString::number(table.value(QLatin1String("count")).toInteger()));
    return counts;
}

inline int rowsOf(const DevWorld &world, const QString &table) {
    return world.text("SELECT coalesce(sum(ncell), 0) FROM dbstat WHERE name = ? AND pagetype = 'leaf'", {table})
        .toInt();
}

} // namespace WorldReading
