#pragma once

#include <QString>

// Text from outside the app (names, titles and contents from the server, what a user typed) joined with the app's
// own text. Each outside piece is isolated, so no direction control inside it can turn around or reorder the text
// that follows it.
namespace OutsideText {

// `piece` as one isolated run: its own embedding, override and isolate controls removed, then wrapped in
// first-strong isolate … pop directional isolate.
QString isolated(const QString &piece);

// `pattern`, the app's own text, with %1, %2, … filled by the pieces, each isolated, in one pass (as QString::arg
// with several arguments), so a piece holding "%2" stays as it is.
template <typename... Pieces> QString join(const QString &pattern, const Pieces &...pieces) {
    return pattern.arg(isolated(pieces)...);
}

} // namespace OutsideText
