#include "devserver/world/DevWatchLists.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/SqlPiece.h"

namespace {

// The list's table and the column of what it holds, each fixed: a statement is given them by SqlPiece.
struct List {
    SqlPiece table;
    SqlPiece item;
};

List listOf(DevWatchLists::Kind kind) {
    return kind == DevWatchLists::Kind::Programme ? List{"watch_programmes", "programme"} : List{"watch_funds", "code"};
}

} // namespace

void DevWatchLists::add(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    const List list = listOf(kind);
    world.exec(SqlPiece::format("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, (SELECT "
                                "coalesce(min(position), 1) - 1 FROM %1 WHERE user_id = ?))",
                                {list.table, list.item}),
               {userId, code, userId});
}

void DevWatchLists::remove(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    const List list = listOf(kind);
    world.exec(SqlPiece::format("DELETE FROM %1 WHERE user_id = ? AND %2 = ?", {list.table, list.item}),
               {userId, code});
}

void DevWatchLists::replace(DevWorld &world, const QString &userId, Kind kind, const QStringList &codes) {
    const List list = listOf(kind);
    world.transaction([&] {
        world.exec(SqlPiece::format("DELETE FROM %1 WHERE user_id = ?", {list.table}), {userId});
        const QString insert = SqlPiece::format("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, ?)",
                                                {list.table, list.item});
        for (int i = 0; i < codes.size(); ++i)
            world.exec(insert, {userId, codes.at(i), i + 1});
    });
}

QStringList DevWatchLists::codes(const DevWorld &world, const QString &userId, Kind kind) {
    const List list = listOf(kind);
    QStringList codes;
    for (const QJsonObject &row : world.rows(
             SqlPiece::format("SELECT %2 AS item FROM %1 WHERE user_id = ? ORDER BY position", {list.table, list.item}),
             {userId}))
        codes.append(JsonField::field(row, "item"));
    return codes;
}

bool DevWatchLists::watches(const DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    const List list = listOf(kind);
    return !world
                .text(SqlPiece::format("SELECT 1 FROM %1 WHERE user_id = ? AND %2 = ?", {list.table, list.item}),
                      {userId, code})
                .isNull();
}

int DevWatchLists::count(const DevWorld &world, const QString &userId) {
    return world
        .text(QStringLiteral("SELECT (SELECT count(*) FROM watch_funds WHERE user_id = ?1) + (SELECT count(*) FROM "
                             "watch_programmes WHERE user_id = ?1)"),
              {userId})
        .toInt();
}
