#pragma once

#include "core/toolbox/ModelClass.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

class CompactRow;

// The rows of a list held the way a long list keeps them: one 4-byte cell per field of each row, a number where the
// field's text is a short plain decimal (kept with its written decimals, so it reads back as written) and otherwise
// an index into the rows' texts, each distinct text kept once; a nested model is a row of a table of its class. A
// row reads back as the model it was made from, but for members that are no properties (such as sizes measured on
// screen). Made once, on the road's worker, then only read, from any thread.
class CompactRows {
public:
    struct Store;

    CompactRows() = default;
    template <class T> static CompactRows of(const QList<T> &models);

    qsizetype size() const;
    CompactRow at(qsizetype row) const;
    // Every row as a CompactRow in a QVariant, the form a paged list keeps its items in.
    QVariantList items() const;

private:
    static CompactRows make(const ModelClass &modelClass, const void *models, qsizetype count, qsizetype modelSize);

    std::shared_ptr<const Store> m_store;
};

// One row of a CompactRows. Two rows are equal when every field is.
class CompactRow {
public:
    CompactRow() = default;
    CompactRow(std::shared_ptr<const CompactRows::Store> store, qsizetype row);

    // The row's model; an empty model where the row is of another class.
    template <class T> T model() const {
        T model;
        if (!fill(QMetaType::fromType<T>(), &model))
            return T();
        return model;
    }

    // The row's model in a QVariant of its class, for a reader that does not know the class.
    QVariant asModel() const;

    friend bool operator==(const CompactRow &a, const CompactRow &b);

private:
    bool fill(QMetaType type, void *model) const;

    std::shared_ptr<const CompactRows::Store> m_store;
    qsizetype m_row = -1;
};
// Two pointers and an index, moved as bytes: a row fits inside its QVariant, a paged list's item.
Q_DECLARE_TYPEINFO(CompactRow, Q_RELOCATABLE_TYPE);

template <class T> CompactRows CompactRows::of(const QList<T> &models) {
    // A row reads as its model wherever a list's item is read with QVariant::value<T>().
    static const bool readable = QMetaType::registerConverter<CompactRow, T>(&CompactRow::model<T>);
    Q_UNUSED(readable)
    return make(ModelClass(QMetaType::fromType<T>()), models.constData(), models.size(), sizeof(T));
}
