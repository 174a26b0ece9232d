#pragma once

#include "core/toolbox/CompactRows.h"
#include "core/toolbox/ModelList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>

// How the list of a reply becomes a screen's rows on the road's worker: where the list lies (the keys from the reply
// down to it) and how it is read into compact rows. A screen sets one on its task before sending it; the task then
// carries the rows (NetTask::rows), and the list's place in the reply holds an empty array. A reply whose list is
// missing, null or no array keeps what it has there and carries no rows.
struct RowMapping {
    // Runs on a worker: a plain function of the list it is given, so it can hold nothing of a screen.
    using Read = CompactRows (*)(const QJsonArray &list);

    QStringList path;
    Read read = nullptr;

    explicit operator bool() const { return read != nullptr; }

    // Every element of the list read into a model of class T, as Utils::objectWithDictionary maps it.
    template <class T> static RowMapping of(const QStringList &path) {
        return {path, [](const QJsonArray &list) { return CompactRows::of(ModelList::of<T>(list)); }};
    }
    // The dictionaries of the list, each read by the function `readOne`; other elements are left out.
    template <auto readOne> static RowMapping each(const QStringList &path) {
        return {path, [](const QJsonArray &list) {
                    QList<decltype(readOne(QJsonValue()))> models;
                    models.reserve(list.size());
                    for (const QJsonValue &element : list) {
                        if (element.isObject())
                            models.append(readOne(element));
                    }
                    return CompactRows::of(models);
                }};
    }

    // Takes the list out of the reply and reads it into rows.
    QVariantList take(QJsonObject &reply) const { return takeFrom(reply, 0); }
    // What the reply holds where the list lies: undefined where it has nothing there.
    QJsonValue listIn(const QJsonObject &reply) const {
        QJsonValue value = reply;
        for (const QString &key : path)
            value = value.toObject().value(key);
        return value;
    }

private:
    QVariantList takeFrom(QJsonObject &object, qsizetype depth) const {
        if (depth >= path.size())
            return {};
        const auto found = object.find(path.at(depth));
        if (found == object.end())
            return {};
        if (depth + 1 == path.size()) {
            if (!found->isArray())
                return {};
            const QJsonArray list = found->toArray();
            *found = QJsonArray();
            return read(list).items();
        }
        if (!found->isObject())
            return {};
        QJsonObject inner = found->toObject();
        const QVariantList rows = takeFrom(inner, depth + 1);
        *found = inner;
        return rows;
    }
};
