#pragma once

#include "core/toolbox/ModelList.h"
#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

// The payload of a reply ("data" then "result"), and a list in it mapped item by item into models.
namespace ReplyModels {

// Where the payload lies, and a list in it, for a RowMapping.
inline const QStringList ResultPath{QStringLiteral("data"), QStringLiteral("result")};
inline const QStringList ResultListPath{QStringLiteral("data"), QStringLiteral("result"), QStringLiteral("list")};

inline QJsonValue result(const QJsonObject &reply) {
    return reply.value(QLatin1StringView("data")).toObject().value(QLatin1StringView("result"));
}

template <class T> QList<T> listOf(const QJsonValue &items) {
    return ModelList::of<T>(items.toArray());
}

} // namespace ReplyModels
