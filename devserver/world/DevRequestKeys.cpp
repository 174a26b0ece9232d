/*
 * Stores replies under their request keys and gives them back for replay. keep() blanks the
 * credential in the reply, drops expired rows, inserts the new one and trims the account's
 * surplus, in that order. kept() finds a row by its key alone and returns the account and digest
 * with it for the caller to compare.
 */
#include "devserver/world/DevRequestKeys.h"

#include "devserver/world/DevWorld.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

const QString Credential = QStringLiteral("userAuthStr");

// The reply's envelope with `edit` applied to it; a reply that is no envelope stays as it is.
QByteArray editedEnvelope(const QByteArray &body, const std::function<void(QJsonObject &envelope)> &edit) {
    QJsonObject envelope = QJsonDocument::fromJson(body).object();
    // Text that is not JSON, an array and an empty object all end here and come back byte for
    // byte. Any other object is written anew in compact form, even if `edit` changes nothing.
    if (envelope.isEmpty())
        return body;
    edit(envelope);
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

} // namespace

std::optional<DevRequestKeys::Kept> DevRequestKeys::kept(const DevWorld &world, const QString &key) {
    // The limit mirrors the one in keep(): at clock 100000 the cutoff is 13600, so a row created
    // at 13600 has expired and one created at 13601 still counts.
    const QJsonObject row = world.row("SELECT user_id, request, status, content_type, body FROM "
                                      "request_keys WHERE request_key = ? AND created > ?",
                                      {key, world.now() - KeptFor});
    if (row.isEmpty())
        return std::nullopt;
    const QByteArray body = editedEnvelope(row.value(QLatin1String("body")).toString().toUtf8(), [&](QJsonObject &e) {
        if (e.contains(QLatin1String("systime")))
            e.insert(QStringLiteral("systime"), QString::number(world.now()));
    });
    return Kept{row.value(QLatin1String("user_id")).toString(),
                row.value(QLatin1String("request")).toString(),
                {row.value(QLatin1String("status")).toInt(),
                 row.value(QLatin1String("content_type")).toString().toUtf8(), body}};
}

void DevRequestKeys::keep(DevWorld &world, const QString &key, const QString &account, const QString &request,
                          const Answer &reply) {
    const QByteArray body = editedEnvelope(reply.body, [](QJsonObject &envelope) {
        QJsonObject data = envelope.value(QLatin1String("data")).toObject();
        QJsonObject result = data.value(QLatin1String("result")).toObject();
        if (!result.contains(Credential))
            return;
        result.insert(Credential, QString());
        // value() gave copies, so the objects are put back from the inside out; otherwise the
        // blanking would be lost.
        data.insert(QStringLiteral("result"), result);
        envelope.insert(QStringLiteral("data"), data);
    });
    world.exec("DELETE FROM request_keys WHERE created <= ?", {world.now() - KeptFor});
    world.exec("INSERT INTO request_keys(request_key, user_id, request, created, status, content_type, "
               "body) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {key, account, request, world.now(), reply.status, QString::fromLatin1(reply.contentType),
                QString::fromUtf8(body)});
    // Runs after the insert so that the new row is counted: a 1001st row pushes out the oldest.
    // Among equal times the higher rowid is the newer.
    world.exec("DELETE FROM request_keys WHERE user_id = ?1 AND rowid NOT IN (SELECT rowid FROM "
               "request_keys WHERE user_id = ?1 ORDER BY created DESC, rowid DESC LIMIT ?2)",
               {account, MaxPerAccount});
}
