#include "devserver/world/DevWatchLists.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

namespace {

// The list's table and the column of what it holds, in SQL made from them: never from outside text.
struct List {
    const char *table;
    const char *item;
};

List listOf(DevWatchLists::Kind kind) {
    return kind == DevWatchLists::Kind::Programme ? List{"watch_programmes", "programme"} : List{"watch_funds", "code"};
}

QString sql(const char *pattern, DevWatchLists::Kind kind) {
    const List list = listOf(kind);
    // Not arg(): a statement may leave the column out.
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("%1"), QLatin1String(list.table))
        .replace(QLatin1String("%2"), QLatin1String(list.item));
}

} // namespace

void DevWatchLists::add(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    world.exec(sql("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, (SELECT coalesce(min(position), 1) "
                   "- 1 FROM %1 WHERE user_id = ?))",
                   kind),
               {userId, code, userId});
}

void DevWatchLists::remove(DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    world.exec(sql("DELETE FROM %1 WHERE user_id = ? AND %2 = ?", kind), {userId, code});
}

void DevWatchLists::replace(DevWorld &world, const QString &userId, Kind kind, const QStringList &codes) {
    world.transaction([&] {
        world.exec(sql("DELETE FROM %1 WHERE user_id = ?", kind), {userId});
        for (int i = 0; i < codes.size(); ++i)
            world.exec(sql("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, ?)", kind),
                       {userId, codes.at(i), i + 1});
    });
}

QStringList DevWatchLists::codes(const DevWorld &world, const QString &userId, Kind kind) {
    QStringList codes;
    for (const QJsonObject &row :
         world.rows(sql("SELECT %2 AS item FROM %1 WHERE user_id = ? ORDER BY position", kind), {userId}))
        codes.append(JsonField::field(row, "item"));
    return codes;
}

bool DevWatchLists::watches(const DevWorld &world, const QString &userId, Kind kind, const QString &code) {
    return !world.text(sql("SELECT 1 FROM %1 WHERE user_id = ? AND %2 = ?", kind), {userId, code}).isNull();
}

int DevWatchLists::count(const DevWorld &world, const QString &userId) {
    return world
        .text(QStringLiteral("SELECT (SELECT count(*) FROM watch_funds WHERE user_id = ?1) + (SELECT count(*) FROM "
                             "watch_programmes WHERE user_id = ?1)"),
              {userId})
        .toInt();
}
