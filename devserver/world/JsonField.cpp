#include "devserver/world/JsonField.h"

QString JsonField::field(const QJsonObject &object, const char *key, const QString &fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        return QString::number(value.toDouble());
    return value.isString() ? value.toString() : fallback;
}

qint64 JsonField::integer(const QJsonObject &object, const char *key) {
    return qint64(object.value(QLatin1String(key)).toDouble());
}
