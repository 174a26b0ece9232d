#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>

struct sqlite3_stmt;

// A statement's rows copied as it steps, cell after cell: a number as it is, a text as its bytes in one buffer. What
// costs allocations, the JSON values the routes write, is made from the copy once the world's connection is let go.
class CopiedRows {
public:
    // Copies the first `columns` columns of the row `statement` stands on.
    void append(sqlite3_stmt *statement, int columns);
    qsizetype cells() const { return m_cells.size(); }
    QJsonValue value(qsizetype cell) const;

private:
    struct Cell {
        int type;
        double number;
        qsizetype offset;
        qsizetype size;
    };
    QList<Cell> m_cells;
    QByteArray m_text;
};
