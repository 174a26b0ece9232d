#pragma once

#include <QString>
#include <QVariant>

// Reads a property list file (XML form: array, dict, string, integer, real, true, false) into variants:
// arrays become QVariantList, dictionaries QVariantMap. A file that cannot be read or parsed gives a null
// variant.
namespace PropertyList {

QVariant read(const QString &path);

} // namespace PropertyList
