#pragma once

#include <QJsonObject>
#include <QString>

// Values of JSON objects, the seed's entries and the API's replies alike, read as text.
namespace JsonField {

// A string as it is, a whole number in all its digits, any other number in its shortest form; `fallback` for anything
// else or nothing.
QString field(const QJsonObject &object, const char *key, const QString &fallback = QString());
// A number as a whole number, as the world keeps money, counts and moments; 0 for anything else or nothing.
qint64 integer(const QJsonObject &object, const char *key);

} // namespace JsonField
