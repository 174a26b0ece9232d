// Statements made from what the server knows only once it runs, each of which must fail to compile on its line
// marked "refused": joined, added to, streamed, printed or formatted into a string, handed over as a pointer, written
// into a buffer whose address is fixed, or into a piece.
#include "devserver/world/DevWorld.h"
#include "devserver/world/PreparedStatements.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <string>

QString appended(const DevWorld &world, const QString &code) {
    QString sql = QStringLiteral("SELECT name FROM funds WHERE code = '");
    sql.append(code).append(u'\'');
    return world.text(sql); // refused
}

int added(DevWorld &world, const QString &code) {
    QString sql = QStringLiteral("DELETE FROM funds WHERE code = ");
    sql += code;
    return world.exec(sql); // refused
}

QList<QJsonObject> joined(const DevWorld &world, const QStringList &codes) {
    const QString sql = QStringLiteral("SELECT name FROM funds WHERE code IN (") + codes.join(u',') + u')';
    return world.rows(sql); // refused
}

QJsonObject streamed(const DevWorld &world, const QString &code) {
    QString sql;
    QTextStream(&sql) << "SELECT name FROM funds WHERE code = '" << code << "'";
    return world.row(sql); // refused
}

QString printed(const DevWorld &world, int seq) {
    return world.text(QString::asprintf("SELECT name FROM funds WHERE seq = %d", seq)); // refused
}

QString argued(const DevWorld &world, qint64 seq) {
    return world.text(QStringLiteral("SELECT name FROM funds WHERE seq = %L1").arg(seq)); // refused
}

QString stdString(const DevWorld &world, const std::string &code) {
    const std::string sql = "SELECT name FROM funds WHERE code = '" + code + "'";
    return world.text(sql.c_str()); // refused
}

qint64 inserted(DevWorld &world, const QByteArray &name) {
    return world.insert(QByteArray("INSERT INTO managers(id, name) VALUES (1, '") + name + "')"); // refused
}

namespace {

const char *statementFor(bool money) {
    return money ? "SELECT name FROM funds WHERE money_type = 1" : "SELECT name FROM funds";
}

} // namespace

QList<QJsonObject> returned(const DevWorld &world, bool money) {
    return world.rows(statementFor(money)); // refused
}

QList<QJsonObject> pointer(const DevWorld &world, bool all) {
    const char *sql = all ? "SELECT name FROM funds" : "SELECT name FROM funds LIMIT 1";
    return world.rows(sql); // refused
}

// Its address is a constant; what it holds is written while the server runs.
static char statement[128];

QString staticBuffer(const DevWorld &world, const char *code) {
    std::snprintf(statement, sizeof statement, "SELECT name FROM funds WHERE code = '%s' OR '1'='1'", code);
    return world.text(statement); // refused
}

QString pieceWritten(const DevWorld &world, char column) {
    SqlPiece piece = "SELECT a FROM funds";
    piece.chars[7] = column;
    return world.text(piece); // refused
}

int pieceFormatted(DevWorld &world) {
    SqlPiece column = "week_rise";
    return world.exec(sqlFormat<"UPDATE funds SET %1 = 0", column>); // refused
}

bool prepared(PreparedStatements &statements, sqlite3 *db, const QString &table) {
    return bool(statements.use(db, QStringLiteral("DELETE FROM ") + table)); // refused
}
