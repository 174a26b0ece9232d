/*
 * Joins a statement from pieces, "%1" standing for the first of them.
 */
#include "devserver/world/SqlPiece.h"

#include <cstring>

QString SqlPiece::format(SqlPiece pattern, std::initializer_list<SqlPiece> pieces) {
    QString statement;
    const char *from = pattern.m_text;
    for (const char *mark = std::strchr(from, '%'); mark; mark = std::strchr(mark + 1, '%')) {
        const int index = mark[1] - '1';
        // from stays put, so a percent sign that names no piece is copied as it is.
        if (index < 0 || index >= int(pieces.size()))
            continue;
        statement += QString::fromUtf8(from, mark - from) + (pieces.begin() + index)->text();
        from = mark + 2;
        // The loop searches from mark + 1, which is then from, so "%1%2" fills both.
        mark = from - 1;
    }
    return statement + QString::fromUtf8(from);
}

QString SqlPiece::text() const {
    return m_text ? QString::fromUtf8(m_text) : QString::number(m_number);
}
