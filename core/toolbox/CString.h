#pragma once

#include <QString>

// Small text operations the screens share.
namespace CString {

// Without leading and trailing blanks and tabs; line ends stay.
QString trim(const QString &text);

} // namespace CString
