/*
 * Scans the world's bank list for an id; the first match wins, and a listed bank without a name
 * gives an empty string.
 */
#include "devserver/world/DevBanks.h"

#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<QString> DevBanks::name(const DevWorld &world, const QString &id) {
    for (const QJsonValue &bank : world.reference(QStringLiteral("banks")).toArray()) {
        if (bank.toObject().value(QLatin1String("bank_id")).toString() == id)
            return bank.toObject().value(QLatin1String("bank_name")).toString();
    }
    return std::nullopt;
}
