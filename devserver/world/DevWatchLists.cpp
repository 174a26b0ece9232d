/*
 * Keeps watched funds and programmes as rows in two tables of the same shape, so one set of
 * statement templates serves both. Each call that takes a kind gets its table's statements from
 * listOf() and runs them on the world. The order lives in the position column alone, smallest
 * first, and nothing is cached here.
 */
#include "devserver/world/DevWatchLists.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

namespace {

// A list's statements, each made for its table and the column of what it holds when the server is compiled.
struct List {
    Sql add;
    Sql remove;
    Sql clear;
    Sql put;
    Sql items;
    Sql holds;
};

// A new item goes one before the smallest position: in a list numbered 1 to 3 it gets 0, and the
// next one -1. An empty list has no minimum, so coalesce gives 1 and the item gets 0.
template <SqlPiece table, SqlPiece item>
constexpr List ListOn{
    sqlFormat<"INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, (SELECT coalesce(min(position), 1) - 1 "
              "FROM %1 WHERE user_id = ?))",
              table, item>,
    sqlFormat<"DELETE FROM %1 WHERE user_id = ? AND %2 = ?", table, item>,
    sqlFormat<"DELETE FROM %1 WHERE user_id = ?", table>,
    sqlFormat<"INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, ?)", table, item>,
    sqlFormat<"SELECT %2 AS item FROM %1 WHERE user_id = ? ORDER BY position", table, item>,
    sqlFormat<"SELECT 1 FROM %1 WHERE user_id = ? AND %2 = ?", table, item>};

const List &listOf(DevWatchLists::Kind kind) {
    return kind == DevWatchLists::Kind::Programme ? ListOn<"watch_programmes", "programme">
                                                  : ListOn<"watch_funds", "code">;
}

} // namespace

void DevWatchLists::add(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    world.exec(listOf(kind).add, {userId, code, userId});
}

void DevWatchLists::remove(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    world.exec(listOf(kind).remove, {userId, code});
}

void DevWatchLists::replace(DevWorld &world, const QString &userId, Kind kind, const QStringList &codes) {
    const List &list = listOf(kind);
    // Clearing and refilling commit together: if a statement fails, the rollback brings the old
    // list back. A code given twice keeps its first place.
    world.transaction([&] {
        world.exec(list.clear, {userId});
        for (int i = 0; i < codes.size(); ++i)
            world.exec(list.put, {userId, codes.at(i), i + 1});
    });
}

QStringList DevWatchLists::codes(const DevWorld &world, const QString &userId, Kind kind) {
    QStringList codes;
    for (const QJsonObject &row : world.rows(listOf(kind).items, {userId}))
        codes.append(JsonField::field(row, "item"));
    return codes;
}

// text() is null only when no row came back; a row found gives "1".
bool DevWatchLists::watches(const DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    return !world.text(listOf(kind).holds, {userId, code}).isNull();
}

int DevWatchLists::count(const DevWorld &world, const QString &userId) {
    return world
        .text("SELECT (SELECT count(*) FROM watch_funds WHERE user_id = ?1) + (SELECT count(*) FROM "
              "watch_programmes WHERE user_id = ?1)",
              {userId})
        .toInt();
}
