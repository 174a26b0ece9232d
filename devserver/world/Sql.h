#pragma once

#include "devserver/world/SqlPiece.h"

#include <QByteArrayView>

#include <cstddef>

// A statement as the server was built with it: a string literal, or a SqlPiece joined from literals when the server
// was compiled. It is made only at compile time, from characters the compiler knows, so nothing read or joined while
// the server runs becomes one: a value reaches a statement only bound to its "?". What the world runs takes one.
class Sql {
public:
    template <std::size_t N>
    consteval Sql(const char (&text)[N])
        : m_text(text)
        , m_size(fixedLength(text, N)) {}
    template <std::size_t N>
    consteval Sql(const SqlPiece<N> &piece)
        : Sql(piece.chars) {}

    // The statement's text, ended by a null; kept for as long as the server runs.
    const char *text() const { return m_text; }
    QByteArrayView view() const { return QByteArrayView(m_text, m_size); }

private:
    // Reads every character, which only the compiler's own constants allow: a buffer written at run time, even one
    // whose address is fixed, is refused here.
    static consteval qsizetype fixedLength(const char *text, std::size_t size) {
        for (std::size_t i = 0; i + 1 < size; ++i) {
            if (text[i] == '\0')
                throw "a statement holds no null";
        }
        if (text[size - 1] != '\0')
            throw "a statement ends with a null";
        return qsizetype(size - 1);
    }

    const char *m_text;
    qsizetype m_size;
};
