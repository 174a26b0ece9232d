#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>

#include <cmath>

// Reading the development server's replies in a test: a key of a reply's object as text, an amount in cents, and a
// moment in Shanghai, where the world's calendar is.
namespace WorldReading {

inline QString field(const QJsonValue &object, const char *key) {
    return object.toObject().value(QLatin1String(key)).toString();
}

inline qint64 cents(const QJsonValue &object, const char *key) {
    return std::llround(field(object, key).toDouble() * 100);
}

// "yyyy-MM-dd HH:mm" in Shanghai, in seconds since 1970.
inline qint64 shanghai(const char *time) {
    QDateTime moment = QDateTime::fromString(QLatin1String(time), QStringLiteral("yyyy-MM-dd HH:mm"));
    moment.setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
    return moment.toSecsSinceEpoch();
}

} // namespace WorldReading
