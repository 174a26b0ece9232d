// Statements the compiler makes, which build: a literal, a constant array, pieces joined by the compiler, one of a
// fixed set chosen while the server runs, and a statement handed on as it is.
#include "devserver/world/DevWorld.h"

namespace {

constexpr char Named[] = "SELECT name FROM funds WHERE code = ?";
constexpr SqlPiece Rise = "UPDATE funds SET %1 = ? WHERE code = ?";

QString read(const DevWorld &world, Sql sql, const QString &code) {
    return world.text(sql, {code});
}

} // namespace

void built(DevWorld &world, const QString &code, bool weekly) {
    world.text("SELECT name FROM funds WHERE code = ?", {code});
    world.text(Named, {code});
    world.exec(sqlFormat<Rise, "week_rise">, {QStringLiteral("1.00"), code});
    world.exec(weekly ? Sql(sqlFormat<Rise, "week_rise">) : Sql(sqlFormat<Rise, "month_rise">), {code});
    world.exec(sqlFormat<"PRAGMA user_version = %1", sqlNumber<9>>);
    world.execEach("DELETE FROM funds WHERE code = ?", {{code}});
    read(world, "SELECT type FROM funds WHERE code = ?", code);
}
