#include "devserver/world/JsonField.h"

#include <cmath>

QString JsonField::field(const QJsonObject &object, const char *key, const QString &fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return value.isString() ? value.toString() : fallback;
    // A whole number, an id or a moment among them, in all its digits.
    const double number = value.toDouble();
    if (number == std::trunc(number) && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number);
}

qint64 JsonField::integer(const QJsonObject &object, const char *key) {
    return qint64(object.value(QLatin1String(key)).toDouble());
}
