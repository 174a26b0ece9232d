#pragma once

#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QList>

#include <memory>
#include <vector>

// The models of a reply's list, each mapped as Utils::objectWithDictionary maps it the first time it is read: a
// long list costs the mapping of the rows it shows, and holds little more than the reply's own rows. The rows are
// a parsed array, or a paged list's rows as it keeps them (each a parsed row in a QVariant). Copies share what has
// been mapped.
template <class T, class Rows = QJsonArray> class ModelRows {
public:
    ModelRows() = default;
    explicit ModelRows(const Rows &items)
        : m_items(items)
        , m_models(std::make_shared<std::vector<std::unique_ptr<T>>>(items.size())) {}

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    const T &at(qsizetype i) const {
        std::unique_ptr<T> &model = (*m_models)[i];
        if (!model)
            model = std::make_unique<T>(Utils::objectWithDictionary<T>(m_items.at(i)));
        return *model;
    }

    // Every row, for a hand-over that takes the whole list.
    QList<T> toList() const {
        QList<T> list;
        list.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            list.append(at(i));
        return list;
    }

private:
    Rows m_items;
    std::shared_ptr<std::vector<std::unique_ptr<T>>> m_models;
};
