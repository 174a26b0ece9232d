#pragma once

#include "core/toolbox/ModelList.h"
#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The payload of a reply ("data" then "result"), and a list in it mapped item by item into models.
namespace ReplyModels {

inline QJsonValue result(const QJsonObject &reply) {
    return reply.value(QLatin1StringView("data")).toObject().value(QLatin1StringView("result"));
}

template <class T> QList<T> listOf(const QJsonValue &items) {
    return ModelList::of<T>(items.toArray());
}

} // namespace ReplyModels
