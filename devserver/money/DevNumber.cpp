/*
 * Turns digit-only text into an int, refusing the rest before any arithmetic.
 */
#include "devserver/money/DevNumber.h"

#include <algorithm>

std::optional<int> DevNumber::whole(QStringView text) {
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At most nine digits remain, so the largest value, 999999999, fits a 32-bit int; "007" gives
    // 7.
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

int DevNumber::wholeOr(QStringView text, int fallback) {
    return whole(text).value_or(fallback);
}
