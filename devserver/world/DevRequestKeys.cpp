#include "devserver/world/DevRequestKeys.h"

#include "devserver/world/DevWorld.h"

#include <QJsonDocument>
#include <QJsonObject>

std::optional<DevHttp::Reply> DevRequestKeys::firstReply(const DevWorld &world, const QString &account,
                                                         const QString &path, const QString &key) {
    const QJsonObject kept = world.row(QStringLiteral("SELECT status, content_type, body FROM request_keys WHERE "
                                                      "user_id = ? AND path = ? AND request_key = ? AND created > ?"),
                                       {account, path, key, world.now() - KeptFor});
    if (kept.isEmpty())
        return std::nullopt;
    QByteArray body = kept.value(QStringLiteral("body")).toString().toUtf8();
    QJsonObject envelope = QJsonDocument::fromJson(body).object();
    if (envelope.contains(QStringLiteral("systime"))) {
        envelope.insert(QStringLiteral("systime"), QString::number(world.now()));
        body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    }
    return DevHttp::Reply{kept.value(QStringLiteral("status")).toInt(),
                          body,
                          kept.value(QStringLiteral("content_type")).toString().toUtf8(),
                          0,
                          {}};
}

void DevRequestKeys::keep(DevWorld &world, const QString &account, const QString &path, const QString &key,
                          const DevHttp::Reply &reply) {
    world.exec(QStringLiteral("DELETE FROM request_keys WHERE created <= ?"), {world.now() - KeptFor});
    world.exec(QStringLiteral("INSERT OR REPLACE INTO request_keys(user_id, path, request_key, created, status, "
                              "content_type, body) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {account, path, key, world.now(), reply.status, QString::fromLatin1(reply.contentType),
                QString::fromUtf8(reply.body)});
}
