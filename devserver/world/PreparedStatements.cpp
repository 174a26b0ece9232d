/*
 * Keeps prepared SQLite statements in a cache keyed by their text. The cache owns them; a Use only
 * borrows one and resets it when it ends.
 */
#include "devserver/world/PreparedStatements.h"

#include <sqlite3.h>

PreparedStatements::Use::~Use() {
    if (!m_statement)
        return;
    // A statement left mid-way would keep its read open and hold back the connection's changes.
    sqlite3_reset(m_statement);
    // A reset keeps the bound values, which would otherwise carry over into the next use.
    sqlite3_clear_bindings(m_statement);
}

PreparedStatements::Prepared::~Prepared() {
    sqlite3_finalize(statement);
}

PreparedStatements::Use PreparedStatements::use(sqlite3 *db, Sql sql) {
    const QByteArray text = QByteArray::fromRawData(sql.view().data(), sql.view().size());
    if (Prepared *kept = m_kept.object(text))
        return Use(kept->statement);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return Use(nullptr);
    }
    // The cache takes ownership, and may finalize its least recently used statement to make room.
    m_kept.insert(text, new Prepared(statement));
    return Use(statement);
}

void PreparedStatements::clear() {
    m_kept.clear();
}
