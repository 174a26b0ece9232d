/*
 * Copies SQLite rows into a flat list of cells and makes JSON values from them later, without the
 * statement. A text's cell keeps an offset into the shared buffer, which stays right when the
 * buffer moves as it grows.
 */
#include "devserver/world/CopiedRows.h"

#include <sqlite3.h>

#include <QString>

void CopiedRows::append(sqlite3_stmt *statement, int columns) {
    for (int i = 0; i < columns; ++i) {
        const int type = sqlite3_column_type(statement, i);
        switch (type) {
        case SQLITE_INTEGER:
            m_cells.append({type, double(sqlite3_column_int64(statement, i)), 0, 0});
            break;
        case SQLITE_FLOAT:
            m_cells.append({type, sqlite3_column_double(statement, i), 0, 0});
            break;
        case SQLITE_NULL:
            m_cells.append({type, 0, 0, 0});
            break;
        default: {
            // The text is asked for before its size, since SQLite may convert the value to UTF-8
            // first.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            const qsizetype size = sqlite3_column_bytes(statement, i);
            m_cells.append({SQLITE_TEXT, 0, m_text.size(), size});
            m_text.append(text, size);
        }
        }
    }
}

// Cells count across rows: with three columns, row 2, column 1, both from 0, is cell 7.
QJsonValue CopiedRows::value(qsizetype cell) const {
    const Cell &c = m_cells.at(cell);
    switch (c.type) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return c.number;
    case SQLITE_NULL:
        return QJsonValue(QJsonValue::Null);
    default:
        return QString::fromUtf8(m_text.constData() + c.offset, c.size);
    }
}
