#pragma once

#include <QStringView>

#include <optional>

// Whole numbers as the wire writes them: a page, a size, a choice or an id is decimal digits and nothing else, read
// whole as an amount is (DevMoney), so no sign, space or line break makes another number of it.
namespace DevNumber {

// The number of one to nine digits `text` is; nothing for any other text.
std::optional<int> whole(QStringView text);
// As whole(), or `fallback` for any other text.
int wholeOr(QStringView text, int fallback);

} // namespace DevNumber
