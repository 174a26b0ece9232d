// Statements formatted with what a caller gives, each with a name of its own, and statements that bind every value.
QString argued(const QString &code) {
    return world.text(QStringLiteral("SELECT name FROM argued_value WHERE code = '%1'").arg(code));
}

QString added(const QString &code) {
    return world.text(QStringLiteral("SELECT name FROM added_value WHERE code = '") + code + QStringLiteral("'"));
}

QString appended(const QString &code) {
    return world.text("SELECT name FROM appended_value WHERE code = " + code);
}

QString prepended(const QString &table) {
    return world.text(table + " SET prepended_table = 1");
}

QString replaced(const QString &table) {
    return world.text(
        QString::fromLatin1("SELECT name FROM %1 WHERE replaced_pattern = 1").replace(QLatin1String("%1"), table));
}

// A pattern kept for formatting elsewhere.
const char *const Kept = "SELECT name FROM kept_pattern WHERE %1 = ?";

// Bound, and a pattern of fixed pieces.
QString bound(const QString &code) {
    return world.text(QStringLiteral("SELECT bound_value FROM funds WHERE code = ?"), {code});
}

constexpr SqlPiece Rises = "UPDATE funds SET %1 = ? WHERE piece_pattern = ?";

void pieces(const QString &rise, const QString &code) {
    world.exec(sqlFormat<"DELETE FROM %1 WHERE piece_table = ?", "fund_nets">, {code});
    world.exec(sqlFormat<Rises, "week_rise">, {rise, code});
}
