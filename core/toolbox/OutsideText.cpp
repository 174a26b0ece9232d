#include "core/toolbox/OutsideText.h"

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

// LRE, RLE, PDF, LRO, RLO and LRI, RLI, FSI, PDI: a stray one could close the isolate early or outlast it.
bool isDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString OutsideText::isolated(const QString &piece) {
    QString text;
    text.reserve(piece.size() + 2);
    text += QChar(FirstStrongIsolate);
    for (const QChar c : piece) {
        if (!isDirectionControl(c))
            text += c;
    }
    text += QChar(PopDirectionalIsolate);
    return text;
}
