#pragma once

#include "core/toolbox/Utils.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>

// The payload of a reply ("data" then "result"), and a list in it mapped item by item into models.
namespace ReplyModels {

inline QVariant result(const QVariantMap &reply) {
    return reply.value(QStringLiteral("data")).toMap().value(QStringLiteral("result"));
}

template <class T> QList<T> listOf(const QVariant &items) {
    QList<T> models;
    const QVariantList list = items.toList();
    models.reserve(list.size());
    for (const QVariant &item : list)
        models.append(Utils::objectWithDictionary<T>(item));
    return models;
}

} // namespace ReplyModels
