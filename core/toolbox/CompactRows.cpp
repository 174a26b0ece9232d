#include "core/toolbox/CompactRows.h"

#include <QHash>
#include <QVarLengthArray>

#include <optional>

struct CompactRows::Store {
    // The rows of one model class: `fields` cells per row, one after another.
    struct Table {
        ModelClass modelClass;
        qsizetype fields = 0;
        qsizetype rows = 0;
        std::vector<quint32> cells;
    };
    // The first table holds the rows; the others hold nested models, one table per class.
    std::vector<Table> tables;
    // Every distinct text once, one after another: text i is chars[starts[i]] up to chars[starts[i + 1]].
    std::vector<char16_t> chars;
    std::vector<quint32> starts{0};
    // Values of any other kind, as they were.
    QVariantList kept;

    QString text(quint32 index) const {
        const qsizetype size = qsizetype(starts[index + 1] - starts[index]);
        if (size == 0)
            return QStringLiteral("");
        return QString(reinterpret_cast<const QChar *>(chars.data() + starts[index]), size);
    }
};

namespace {

using Store = CompactRows::Store;

// A cell's kind sits in its top three bits; the rest depends on the kind.
enum class Kind : quint32 { Text, Number, NullText, Absent, Default, Nested, Kept };
constexpr int KindShift = 29;
constexpr quint32 PayloadMask = (quint32(1) << KindShift) - 1;
// A number holds its sign, how many decimals it was written with, and its digits as one integer; a larger one is
// kept as a text.
constexpr int SignShift = 28;
constexpr int DecimalsShift = 24;
constexpr quint32 MagnitudeMask = (quint32(1) << DecimalsShift) - 1;
constexpr int MaxDecimals = 15;
// A nested model's cell: its table, then its row in that table.
constexpr int TableShift = 24;
constexpr quint32 RowMask = (quint32(1) << TableShift) - 1;
constexpr qsizetype MaxTables = qsizetype(1) << (KindShift - TableShift);

constexpr quint32 cellOf(Kind kind, quint32 payload = 0) {
    return (quint32(kind) << KindShift) | payload;
}
constexpr Kind kindOf(quint32 cell) {
    return Kind(cell >> KindShift);
}
constexpr quint32 payloadOf(quint32 cell) {
    return cell & PayloadMask;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "-12.50" as a number; nothing for a text that would not read back the same, such as "012", "+1", "1." or "1e3",
// nor for one too long for a cell.
std::optional<quint32> numberOf(const QString &text) {
    qsizetype at = text.startsWith(u'-') ? 1 : 0;
    const qsizetype integerStart = at;
    quint32 magnitude = 0;
    const auto digit = [&] {
        magnitude = magnitude * 10 + quint32(text.at(at).unicode() - u'0');
        ++at;
        return magnitude <= MagnitudeMask;
    };
    while (at < text.size() && isAsciiDigit(text.at(at))) {
        if (!digit())
            return std::nullopt;
    }
    const qsizetype integerDigits = at - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text.at(integerStart) == u'0'))
        return std::nullopt;
    int decimals = 0;
    if (at < text.size() && text.at(at) == u'.') {
        ++at;
        while (at < text.size() && isAsciiDigit(text.at(at))) {
            if (!digit())
                return std::nullopt;
            ++decimals;
        }
        if (decimals == 0)
            return std::nullopt;
    }
    if (at != text.size() || decimals > MaxDecimals)
        return std::nullopt;
    const quint32 sign = integerStart > 0 ? quint32(1) << SignShift : 0;
    return cellOf(Kind::Number, sign | (quint32(decimals) << DecimalsShift) | quint32(magnitude));
}

QString numberText(quint32 payload) {
    const int decimals = int((payload >> DecimalsShift) & 0xf);
    QString digits = QString::number(payload & MagnitudeMask);
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    if (payload & (quint32(1) << SignShift))
        digits.prepend(u'-');
    return digits;
}

bool isText(const ModelClass::Property &property) {
    return property.meta.metaType() == QMetaType::fromType<QString>();
}

// Fills the store while the rows are made: the texts seen so far by their index.
class Builder {
public:
    explicit Builder(Store &store)
        : m_store(store) {}

    // Adds the model as a row of the table given, or of its class's table of nested models; its table and row.
    quint32 add(const ModelClass &modelClass, const void *model, qsizetype table) {
        const QList<ModelClass::Property> &properties = modelClass.properties();
        QVarLengthArray<quint32, 32> cells;
        for (const ModelClass::Property &property : properties) {
            cells.append(isText(property) ? textCell(property.readText(model))
                                          : valueCell(property.meta.readOnGadget(model), property.meta.metaType()));
        }
        // Nested rows may have added tables meanwhile.
        Store::Table &rows = m_store.tables[size_t(table)];
        rows.cells.insert(rows.cells.end(), cells.cbegin(), cells.cend());
        return (quint32(table) << TableShift) | quint32(rows.rows++);
    }

private:
    // The table of nested models of a class, apart from the rows even where they are of the rows' class.
    qsizetype nestedTable(const ModelClass &modelClass) {
        for (size_t i = 1; i < m_store.tables.size(); ++i) {
            if (m_store.tables[i].modelClass.type() == modelClass.type())
                return qsizetype(i);
        }
        m_store.tables.push_back({modelClass, modelClass.properties().size(), 0, {}});
        return qsizetype(m_store.tables.size() - 1);
    }

    quint32 textCell(const QString &text) {
        if (text.isNull())
            return cellOf(Kind::NullText);
        if (const std::optional<quint32> number = numberOf(text))
            return *number;
        auto found = m_texts.constFind(text);
        if (found == m_texts.cend()) {
            found = m_texts.insert(text, quint32(m_store.starts.size() - 1));
            m_store.chars.insert(m_store.chars.end(), text.utf16(), text.utf16() + text.size());
            m_store.starts.push_back(quint32(m_store.chars.size()));
        }
        return cellOf(Kind::Text, *found);
    }

    quint32 valueCell(const QVariant &value, QMetaType fieldType) {
        if (fieldType == QMetaType::fromType<QVariant>()) {
            if (!value.isValid())
                return cellOf(Kind::Absent);
            if (value.metaType() == QMetaType::fromType<QString>())
                return textCell(value.toString());
            if (const ModelClass nested(value.metaType()); nested.isValid()) {
                const qsizetype table = nestedTable(nested);
                if (table < MaxTables && m_store.tables[size_t(table)].rows < qsizetype(RowMask))
                    return cellOf(Kind::Nested, add(nested, value.constData(), table));
            }
        } else if (value == QVariant(fieldType)) {
            return cellOf(Kind::Default);
        }
        m_store.kept.append(value);
        return cellOf(Kind::Kept, quint32(m_store.kept.size() - 1));
    }

    Store &m_store;
    QHash<QString, quint32> m_texts;
};

QString textOf(const Store &store, quint32 cell) {
    switch (kindOf(cell)) {
    case Kind::Text:
        return store.text(payloadOf(cell));
    case Kind::Number:
        return numberText(payloadOf(cell));
    default:
        return QString();
    }
}

void fillRow(const Store &store, qsizetype table, qsizetype row, void *model);

QVariant valueOf(const Store &store, quint32 cell, QMetaType fieldType) {
    switch (kindOf(cell)) {
    case Kind::Absent:
        return QVariant();
    case Kind::Default:
        return QVariant(fieldType);
    case Kind::Kept:
        return store.kept.at(qsizetype(payloadOf(cell)));
    case Kind::Nested: {
        const qsizetype table = qsizetype(payloadOf(cell) >> TableShift);
        QVariant model = store.tables[size_t(table)].modelClass.create();
        fillRow(store, table, qsizetype(payloadOf(cell) & RowMask), model.data());
        return model;
    }
    default:
        return textOf(store, cell);
    }
}

void fillRow(const Store &store, qsizetype table, qsizetype row, void *model) {
    const Store::Table &rows = store.tables[size_t(table)];
    const QList<ModelClass::Property> &properties = rows.modelClass.properties();
    const quint32 *cells = rows.cells.data() + row * rows.fields;
    for (qsizetype field = 0; field < rows.fields; ++field) {
        const ModelClass::Property &property = properties.at(field);
        const quint32 cell = cells[field];
        // A field is not written with a value equal to the one it holds, and a null text equals the empty one: an
        // empty text goes over another one, so the field ends up null or empty just as the row was.
        const Kind kind = kindOf(cell);
        if (kind == Kind::NullText || (kind == Kind::Text && store.text(payloadOf(cell)).isEmpty())) {
            if (isText(property))
                property.writeText(model, QStringLiteral(" "));
            else
                property.meta.writeOnGadget(model, QStringLiteral(" "));
        }
        if (isText(property))
            property.writeText(model, textOf(store, cell));
        else
            property.meta.writeOnGadget(model, valueOf(store, cell, property.meta.metaType()));
    }
}

bool sameRow(const Store &a, qsizetype tableA, qsizetype rowA, const Store &b, qsizetype tableB, qsizetype rowB);

bool sameCell(const Store &a, quint32 cellA, const Store &b, quint32 cellB) {
    if (kindOf(cellA) != kindOf(cellB))
        return false;
    // Within one store a text, a number and a kept value have one cell each.
    if (&a == &b && cellA == cellB)
        return true;
    const quint32 payloadA = payloadOf(cellA);
    const quint32 payloadB = payloadOf(cellB);
    switch (kindOf(cellA)) {
    case Kind::Text:
        return a.text(payloadA) == b.text(payloadB);
    case Kind::Kept:
        return a.kept.at(qsizetype(payloadA)) == b.kept.at(qsizetype(payloadB));
    case Kind::Nested:
        return sameRow(a, qsizetype(payloadA >> TableShift), qsizetype(payloadA & RowMask), b,
                       qsizetype(payloadB >> TableShift), qsizetype(payloadB & RowMask));
    default:
        return cellA == cellB;
    }
}

bool sameRow(const Store &a, qsizetype tableA, qsizetype rowA, const Store &b, qsizetype tableB, qsizetype rowB) {
    const Store::Table &rowsA = a.tables[size_t(tableA)];
    const Store::Table &rowsB = b.tables[size_t(tableB)];
    if (rowsA.modelClass.type() != rowsB.modelClass.type())
        return false;
    const quint32 *cellsA = rowsA.cells.data() + rowA * rowsA.fields;
    const quint32 *cellsB = rowsB.cells.data() + rowB * rowsB.fields;
    for (qsizetype field = 0; field < rowsA.fields; ++field) {
        if (!sameCell(a, cellsA[field], b, cellsB[field]))
            return false;
    }
    return true;
}

} // namespace

CompactRows CompactRows::make(const ModelClass &modelClass, const void *models, qsizetype count, qsizetype modelSize) {
    CompactRows made;
    if (!modelClass.isValid())
        return made;
    auto store = std::make_shared<Store>();
    store->tables.push_back({modelClass, modelClass.properties().size(), 0, {}});
    store->tables.front().cells.reserve(size_t(count * modelClass.properties().size()));
    Builder builder(*store);
    const auto *model = static_cast<const char *>(models);
    for (qsizetype i = 0; i < count; ++i, model += modelSize)
        builder.add(modelClass, model, 0);
    for (Store::Table &table : store->tables)
        table.cells.shrink_to_fit();
    store->chars.shrink_to_fit();
    store->starts.shrink_to_fit();
    made.m_store = std::move(store);
    return made;
}

qsizetype CompactRows::size() const {
    return m_store ? m_store->tables.front().rows : 0;
}

CompactRow CompactRows::at(qsizetype row) const {
    return CompactRow(m_store, row);
}

QVariantList CompactRows::items() const {
    QVariantList items;
    items.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        items.append(QVariant::fromValue(CompactRow(m_store, row)));
    return items;
}

CompactRow::CompactRow(std::shared_ptr<const CompactRows::Store> store, qsizetype row)
    : m_store(std::move(store))
    , m_row(row) {}

bool CompactRow::fill(QMetaType type, void *model) const {
    if (!m_store || m_store->tables.front().modelClass.type() != type)
        return false;
    fillRow(*m_store, 0, m_row, model);
    return true;
}

QVariant CompactRow::asModel() const {
    if (!m_store)
        return QVariant();
    QVariant model = m_store->tables.front().modelClass.create();
    fillRow(*m_store, 0, m_row, model.data());
    return model;
}

bool operator==(const CompactRow &a, const CompactRow &b) {
    if (!a.m_store || !b.m_store)
        return a.m_store == b.m_store;
    return sameRow(*a.m_store, 0, a.m_row, *b.m_store, 0, b.m_row);
}
