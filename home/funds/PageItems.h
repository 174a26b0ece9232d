#pragma once

#include "core/net/ReplyModels.h"

#include <QJsonValue>
#include <QVariantList>

// A reply's list mapped into models, in the form the paged list keeps its items.
template <class T> QVariantList pageItems(const QJsonValue &items) {
    QVariantList list;
    const QList<T> models = ReplyModels::listOf<T>(items);
    list.reserve(models.size());
    for (const T &model : models)
        list.append(QVariant::fromValue(model));
    return list;
}
