#pragma once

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
    QList<T> models;
    const QJsonArray list = items.toArray();
    models.reserve(list.size());
    for (const QJsonValue &item : list)
        models.append(Utils::objectWithDictionary<T>(item));
    return models;
}

} // namespace ReplyModels
