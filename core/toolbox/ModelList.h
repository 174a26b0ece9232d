#pragma once

#include "core/toolbox/ModelClass.h"

#include <QJsonArray>
#include <QList>

// The elements of a parsed array mapped into models of one class, each as Utils::objectWithDictionary maps it. A
// field whose value repeats the one in the element before shares its text instead of having another made, as
// dates, kinds and flags repeat down a list.
class ModelList {
public:
    template <class T> static QList<T> of(const QJsonArray &items) {
        static const ModelClass modelClass(QMetaType::fromType<T>());
        QList<T> models(items.size());
        fill(items, modelClass, models.data(), sizeof(T));
        return models;
    }

private:
    // Fills the models laid one after another from `models`, `modelSize` bytes apart.
    static void fill(const QJsonArray &items, const ModelClass &modelClass, void *models, qsizetype modelSize);
};
