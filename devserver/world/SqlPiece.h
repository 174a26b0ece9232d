#pragma once

#include <cstddef>

// The characters of a piece of a statement, fixed when the server is built: a table, a column or a clause a statement
// varies by, or a pattern whose placeholders %1 to %9 such pieces fill (sqlFormat). Only a literal, another piece or
// a whole number known to the compiler makes one, and pieces are joined only by the compiler, so a statement made of
// them (Sql) holds no value. Public only so that a piece can be a template's argument.
template <std::size_t N> struct SqlPiece {
    consteval SqlPiece(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    consteval SqlPiece() = default;

    char chars[N] = {};
};

namespace SqlPieces {

// The place of each character of `pattern` once filled: a placeholder of a piece it is given takes that piece's
// characters, anything else stands as it is. Calls `put(character)` for each and gives the length.
template <SqlPiece pattern, SqlPiece... pieces, typename Put> consteval std::size_t fill(Put put) {
    const char *const texts[] = {pieces.chars..., nullptr};
    std::size_t length = 0;
    for (std::size_t i = 0; pattern.chars[i] != '\0'; ++i) {
        const int piece = pattern.chars[i] == '%' ? pattern.chars[i + 1] - '1' : -1;
        if (piece >= 0 && piece < int(sizeof...(pieces))) {
            for (const char *c = texts[piece]; *c != '\0'; ++c, ++length)
                put(length, *c);
            ++i;
        } else {
            put(length++, pattern.chars[i]);
        }
    }
    return length;
}

template <SqlPiece pattern, SqlPiece... pieces> consteval auto format() {
    SqlPiece<fill<pattern, pieces...>([](std::size_t, char) {}) + 1> filled;
    fill<pattern, pieces...>([&filled](std::size_t at, char c) { filled.chars[at] = c; });
    return filled;
}

template <long long number> consteval auto digits() {
    constexpr std::size_t length = [] {
        std::size_t count = number < 0 ? 2 : 1;
        for (long long rest = number / 10; rest != 0; rest /= 10)
            ++count;
        return count;
    }();
    SqlPiece<length + 1> written;
    long long rest = number;
    for (std::size_t i = length; i-- > (number < 0 ? 1 : 0); rest /= 10)
        written.chars[i] = char('0' + (rest < 0 ? -(rest % 10) : rest % 10));
    if (number < 0)
        written.chars[0] = '-';
    return written;
}

} // namespace SqlPieces

// `pattern` with each of its placeholders %1 to %9 given its piece, when the server is compiled.
template <SqlPiece pattern, SqlPiece... pieces>
inline constexpr auto sqlFormat = SqlPieces::format<pattern, pieces...>();

// A whole number as a statement writes it, where SQLite binds none (a pragma's).
template <long long number> inline constexpr auto sqlNumber = SqlPieces::digits<number>();
