#pragma once

#include "devserver/world/Sql.h"

#include <QByteArray>
#include <QCache>

struct sqlite3;
struct sqlite3_stmt;

// A connection's statements, each prepared once and kept for its next use: preparing a statement costs as much as
// reading many of its rows. The least recently used beyond Kept are finalized. Not safe across threads: its owner
// holds the connection's lock, and gives it one connection's statements only.
class PreparedStatements {
public:
    static constexpr int Kept = 256;

    // A statement in use; given back reset, its bindings cleared, when it goes out of scope.
    class Use {
    public:
        explicit Use(sqlite3_stmt *statement)
            : m_statement(statement) {}
        ~Use();
        Use(const Use &) = delete;
        Use &operator=(const Use &) = delete;

        sqlite3_stmt *get() const { return m_statement; }
        explicit operator bool() const { return m_statement; }

    private:
        sqlite3_stmt *m_statement;
    };

    // `sql` on `db`, ready to bind and step; empty when it does not prepare, with the connection's error message set. A
    // statement is used by one caller at a time, each running it to its end before the next is asked for.
    Use use(sqlite3 *db, Sql sql);
    // Finalizes every statement, as the connection must be before it closes.
    void clear();

private:
    struct Prepared {
        explicit Prepared(sqlite3_stmt *statement)
            : statement(statement) {}
        ~Prepared();
        Prepared(const Prepared &) = delete;
        Prepared &operator=(const Prepared &) = delete;
        sqlite3_stmt *statement;
    };

    // Keyed by the statements' own characters, which last as long as the server.
    QCache<QByteArray, Prepared> m_kept{Kept};
};
