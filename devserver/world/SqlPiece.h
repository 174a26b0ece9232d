#pragma once

#include <QString>

#include <initializer_list>

// A piece of a statement fixed when the server is built: a table, a column or a clause a statement varies by, or a
// whole number where SQLite binds none (a pragma's). Only a string literal or a constant makes one, so neither a value
// nor text from outside reaches a statement through it; a statement binds its values.
class SqlPiece {
public:
    consteval SqlPiece(const char *text)
        : m_text(text) {}
    consteval SqlPiece(int number)
        : m_number(number) {}

    // `pattern` with each of its placeholders %1 to %9 given its piece.
    static QString format(SqlPiece pattern, std::initializer_list<SqlPiece> pieces);

private:
    QString text() const;

    const char *m_text = nullptr;
    int m_number = 0;
};
