/*
 * Turns reply dictionaries into model gadgets, and models back into maps of text. The public
 * functions test a reply with isJson, pick JsonTree or VariantTree to match, and run one of three
 * mappers, which differ in how they choose a nested dictionary's class and treat arrays and absent
 * fields. All three pair keys with properties through forEachField. The map functions create the
 * model first, while the fill functions write into one the caller already has. ModelList::fill
 * maps an array into adjoining models and carries a text cache from row to row.
 */
#include "core/toolbox/ModelList.h"
#include "core/toolbox/Utils.h"

#include <QCborArray>
#include <QCborMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVarLengthArray>

#include <bit>

namespace {

// The mappers read replies either as parsed JSON or as QVariant trees (hand-overs between screens). Each tree type
// answers the same few questions about a value, and walks a dictionary's entries in their own order. Parsed JSON is
// read through its CBOR face, which shares the parsed data and compares keys without copying them.
struct VariantTree {
    using Value = QVariant;

    // An explicit null is a valid QVariant and so does not count as missing; fillPlain treats the
    // two differently.
    static bool isMissing(const QVariant &value) { return !value.isValid(); }
    // The type must match exactly: a QVariantHash is no dictionary here, and a QStringList is no
    // array.
    static bool isDictionary(const QVariant &value) { return value.typeId() == QMetaType::QVariantMap; }
    static bool isArray(const QVariant &value) { return value.typeId() == QMetaType::QVariantList; }
    // Text, numbers and the JSON true and false.
    static bool isScalar(const QVariant &value) {
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    }
    static QVariantList array(const QVariant &value) { return value.toList(); }
    template <class Visit> static void forEachEntry(const QVariant &dictionary, Visit visit) {
        const QVariantMap entries = dictionary.toMap();
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            visit(entry.key(), entry.value());
    }
    static bool isKeyOf(const QString &key, const ModelClass::Property &property) { return key == property.name; }
    static QString text(const QVariant &value) { return Utils::getNotNilString(value); }
};

struct JsonTree {
    using Value = QCborValue;

    // Undefined is what counts as missing; a JSON null arrives as a CBOR null and is present.
    static bool isMissing(const QCborValue &value) { return value.isUndefined(); }
    static bool isDictionary(const QCborValue &value) { return value.isMap(); }
    static bool isArray(const QCborValue &value) { return value.isArray(); }
    static bool isScalar(const QCborValue &value) {
        return value.isString() || value.isInteger() || value.isDouble() || value.isBool();
    }
    static QCborArray array(const QCborValue &value) { return value.toArray(); }
    template <class Visit> static void forEachEntry(const QCborValue &dictionary, Visit visit) {
        const QCborMap entries = dictionary.toMap();
        // The iterator yields a reference proxy, so it is turned into a real QCborValue before the
        // visitor sees it.
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            visit(entry.key(), QCborValue(entry.value()));
    }
    static bool isKeyOf(const QCborValue &key, const ModelClass::Property &property) { return key == property.key; }
    // Numbers keep the integer or fraction form the parser gave them.
    static QString text(const QCborValue &value) {
        if (value.isString())
            return value.toString();
        if (value.isInteger())
            return QString::number(value.toInteger());
        // Booleans, fractions, null and containers share the text rules of the QVariant side, so
        // true reads "1" from either tree.
        return Utils::getNotNilString(value.toVariant());
    }
};

QCborValue cbor(const QJsonValue &reply) {
    return QCborValue::fromJsonValue(reply);
}

// The model must point to a live gadget of the class that declares the property, since
// writeOnGadget works on the bare address.
void write(void *model, const ModelClass::Property &property, QVariant value) {
    property.meta.writeOnGadget(model, std::move(value));
}

// Calls visit(index, value) for every entry of the dictionary that names a declared property, once per entry.
// Keys and fields come in the same order, so the field after the last match is the one tried first.
template <class Tree, class Visit>
void forEachField(const typename Tree::Value &dictionary, const ModelClass &modelClass, Visit visit) {
    const QList<ModelClass::Property> &properties = modelClass.properties();
    const QList<int> &order = modelClass.keyOrder();
    const qsizetype count = order.size();
    if (count == 0)
        return;
    qsizetype next = 0;
    Tree::forEachEntry(dictionary, [&](const auto &key, const typename Tree::Value &value) {
        // Tries each field at most once, starting at the expected one and wrapping round. With 3
        // fields and a last match at position 2, next is 3 and the search begins at 3 % 3 = 0. A
        // key that names no property costs a full round and leaves next where it was.
        for (qsizetype tried = 0; tried < count; ++tried) {
            const qsizetype at = (next + tried) % count;
            const int index = order.at(at);
            if (Tree::isKeyOf(key, properties.at(index))) {
                next = at + 1;
                visit(index, value);
                // Leaves the visitor for this entry; the walk goes on with the following one.
                return;
            }
        }
    });
}

// Declared ahead because filling a model and mapping a nested one call each other.
template <class Tree> QVariant mapPlain(const typename Tree::Value &reply, const ModelClass &modelClass);
template <class Tree>
QVariant mapKind(const typename Tree::Value &reply, const ModelClass &modelClass, const QHash<QString, QString> &kinds);

// The text of a field's value, made anew each time.
template <class Tree> struct FreshTexts {
    // Takes the field index just to match the call made on RepeatedTexts.
    QString operator()(qsizetype, const typename Tree::Value &value) const { return Tree::text(value); }
};

// The texts of the row mapped last, one per field, while the rows of a list are mapped: a value equal to the one
// above it shares that text instead of having another made, as dates, kinds and flags repeat down a list.
class RepeatedTexts {
public:
    // The cache is indexed by property index, so fields must be the property count of the class
    // being mapped.
    explicit RepeatedTexts(qsizetype fields)
        : m_last(fields) {}

    // The reference points into the cache and holds until the next call for the same field. For a
    // column reading A, A, B, text is made for the first and third rows. A fresh slot holds an
    // undefined value, which isSame never accepts, so the first row makes its own text.
    const QString &operator()(qsizetype field, const QCborValue &value) {
        Last &last = m_last[field];
        if (!isSame(last.value, value)) {
            last.text = JsonTree::text(value);
            last.value = value;
        }
        return last.text;
    }

private:
    struct Last {
        QCborValue value;
        QString text;
    };

    // Only values whose text is decided by their type and content; fractions by their bits, so 0 and -0 differ.
    static bool isSame(const QCborValue &a, const QCborValue &b) {
        if (a.type() != b.type())
            return false;
        switch (a.type()) {
        case QCborValue::String:
            return a == b;
        case QCborValue::Integer:
            return a.toInteger() == b.toInteger();
        case QCborValue::Double:
            return std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(b.toDouble());
        // Booleans, null and containers are not treated as repeats, so their text is made again
        // for each row.
        default:
            return false;
        }
    }

    // Up to 32 fields are held without a heap allocation.
    QVarLengthArray<Last, 32> m_last;
};

// Passing a RepeatedTexts variable binds it by reference, so its cache lasts over several calls;
// without that argument a temporary FreshTexts is used.
template <class Tree, class Texts = FreshTexts<Tree>>
void fillPlain(const typename Tree::Value &reply, const ModelClass &modelClass, void *model, Texts &&texts = {}) {
    // A missing reply fills every field with the empty text; any other value that is no dictionary fills none.
    const bool isDictionary = Tree::isDictionary(reply);
    // A null, a scalar or an array therefore leaves the model exactly as it was.
    if (!Tree::isMissing(reply) && !isDictionary)
        return;
    const QList<ModelClass::Property> &properties = modelClass.properties();
    // Remembers which properties the reply named, so that the last loop can blank the others.
    QVarLengthArray<bool, 64> filled(properties.size(), false);
    if (isDictionary) {
        // A nested dictionary becomes a model of the property's namedClass, with fresh texts,
        // because the cache slots belong to the outer class's fields. Anything else becomes text,
        // arrays included: [1,2] is stored as "[1,2]".
        forEachField<Tree>(reply, modelClass, [&](int index, const typename Tree::Value &value) {
            const ModelClass::Property &property = properties.at(index);
            filled[index] = true;
            if (Tree::isDictionary(value))
                write(model, property, mapPlain<Tree>(value, ModelClass(property.namedClass)));
            else
                property.writeText(model, texts(index, value));
        });
    }
    // Runs for a missing reply too, where no flag is set and so each property is blanked. A model
    // that is filled again keeps no text from an earlier reply under a key that is now absent.
    for (qsizetype index = 0; index < properties.size(); ++index) {
        if (!filled[index])
            properties.at(index).writeText(model, QString());
    }
}

// Returns an invalid variant when the class cannot create a model; fillPlain is not reached then,
// as there is no storage to write into.
template <class Tree> QVariant mapPlain(const typename Tree::Value &reply, const ModelClass &modelClass) {
    QVariant model = modelClass.create();
    if (model.isValid())
        fillPlain<Tree>(reply, modelClass, model.data());
    return model;
}

// Unlike fillPlain, leaves properties that the reply does not name untouched, and does nothing at
// all for a missing reply. The class of a nested value is looked up in kinds by property name. The
// same table goes down the recursion, so a name means one class at every depth.
template <class Tree>
void fillKind(const typename Tree::Value &reply, const ModelClass &modelClass, const QHash<QString, QString> &kinds,
              void *model) {
    if (!Tree::isDictionary(reply))
        return;
    const QList<ModelClass::Property> &properties = modelClass.properties();
    forEachField<Tree>(reply, modelClass, [&](int index, const typename Tree::Value &value) {
        const ModelClass::Property &property = properties.at(index);
        const ModelClass nested = ModelClass::named(kinds.value(property.name));
        if (Tree::isDictionary(value)) {
            write(model, property, mapKind<Tree>(value, nested, kinds));
        } else if (Tree::isArray(value)) {
            // The list is written even when nothing was mapped, replacing what the field held.
            // With a class known for the field, [{...}, 5, {...}] gives two models and the 5 is
            // dropped.
            QVariantList models;
            for (const auto &element : Tree::array(value)) {
                // Walking a CBOR array yields proxies; the copy gives the tree's tests the value
                // type they take.
                const typename Tree::Value item(element);
                if (nested.isValid() && Tree::isDictionary(item))
                    models.append(mapKind<Tree>(item, nested, kinds));
            }
            write(model, property, models);
        } else {
            property.writeText(model, Tree::text(value));
        }
    });
}

template <class Tree>
QVariant mapKind(const typename Tree::Value &reply, const ModelClass &modelClass,
                 const QHash<QString, QString> &kinds) {
    QVariant model = modelClass.create();
    if (model.isValid())
        fillKind<Tree>(reply, modelClass, kinds, model.data());
    return model;
}

// Applies its own rules to the top level alone: nested values are built by mapPlain from the
// property's upperFirstClass, and anything deeper follows mapPlain's namedClass. Properties that
// the reply does not name keep the state create gave them.
template <class Tree> QVariant mapRecursion(const typename Tree::Value &reply, const ModelClass &modelClass) {
    QVariant model = modelClass.create();
    if (!model.isValid() || !Tree::isDictionary(reply))
        return model;
    const QList<ModelClass::Property> &properties = modelClass.properties();
    forEachField<Tree>(reply, modelClass, [&](int index, const typename Tree::Value &value) {
        const ModelClass::Property &property = properties.at(index);
        const ModelClass nested(property.upperFirstClass);
        if (Tree::isDictionary(value)) {
            write(model.data(), property, mapPlain<Tree>(value, nested));
        } else if (Tree::isArray(value)) {
            const auto elements = Tree::array(value);
            // An empty array leaves the field as created, whereas fillKind would write an empty
            // list.
            if (elements.isEmpty())
                return;
            QVariantList models;
            for (const auto &element : elements) {
                // An element that is no dictionary still yields a model when the class is valid,
                // with its fields as created, so the list keeps one entry per element.
                const QVariant mapped = mapPlain<Tree>(typename Tree::Value(element), nested);
                if (mapped.isValid())
                    models.append(mapped);
            }
            write(model.data(), property, models);
        } else if (Tree::isScalar(value)) {
            property.writeText(model.data(), Tree::text(value));
        }
    });
    return model;
}

// Tells which tree can read the reply. An object or array held directly counts as well, because
// toJsonValue wraps either one before the CBOR conversion.
bool isJson(const QVariant &reply) {
    const int type = reply.typeId();
    return type == QMetaType::QJsonValue || type == QMetaType::QJsonObject || type == QMetaType::QJsonArray;
}

} // namespace

QVariant Utils::objectWithDictionary(const QVariant &reply, const QString &className) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapPlain<JsonTree>(cbor(reply.toJsonValue()), modelClass);
    return mapPlain<VariantTree>(reply, modelClass);
}

// Writes into the caller's model, which must be an instance of modelClass. A dictionary blanks the
// fields it does not name, and an invalid reply blanks them all.
void Utils::fillObjectWithDictionary(const QVariant &reply, const ModelClass &modelClass, void *model) {
    if (isJson(reply))
        fillPlain<JsonTree>(cbor(reply.toJsonValue()), modelClass, model);
    else
        fillPlain<VariantTree>(reply, modelClass, model);
}

void Utils::fillObjectWithDictionary(const QJsonValue &reply, const ModelClass &modelClass, void *model) {
    fillPlain<JsonTree>(cbor(reply), modelClass, model);
}

// Defined here, where the JSON tree walk lives.
void ModelList::fill(const QJsonArray &items, const ModelClass &modelClass, void *models, qsizetype modelSize) {
    // One cache serves the whole list, so a value can reuse the text from the row above. The
    // models must already be constructed, lie modelSize bytes apart and be at least as many as the
    // items.
    RepeatedTexts texts(modelClass.properties().size());
    auto *model = static_cast<char *>(models);
    for (const QCborValue &reply : QCborArray::fromJsonArray(items)) {
        fillPlain<JsonTree>(reply, modelClass, model, texts);
        // Advances for a row that is no dictionary as well, keeping item i and model i paired.
        // With a modelSize of 48, the third item goes to offset 96.
        model += modelSize;
    }
}

QVariant Utils::objectWithDictionaryKind(const QVariant &reply, const QString &className,
                                         const QHash<QString, QString> &kinds) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapKind<JsonTree>(cbor(reply.toJsonValue()), modelClass, kinds);
    return mapKind<VariantTree>(reply, modelClass, kinds);
}

// Fields absent from the reply keep the values the caller's model already had.
void Utils::fillObjectWithDictionaryKind(const QVariant &reply, const ModelClass &modelClass,
                                         const QHash<QString, QString> &kinds, void *model) {
    if (isJson(reply))
        fillKind<JsonTree>(cbor(reply.toJsonValue()), modelClass, kinds, model);
    else
        fillKind<VariantTree>(reply, modelClass, kinds, model);
}

QVariant Utils::objectInRecursionWithDictionary(const QVariant &reply, const QString &className) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapRecursion<JsonTree>(cbor(reply.toJsonValue()), modelClass);
    return mapRecursion<VariantTree>(reply, modelClass);
}

// Gives the replacement for an invalid, null or empty text value. Booleans become "1" or "0", and
// containers become compact JSON.
QString Utils::getNotNilString(const QVariant &value, const QString &replacement) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return replacement;
    case QMetaType::QString:
        return value.toString().isEmpty() ? replacement : value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        // Plain notation with the fewest digits that still identify the number: 1500000.0 gives
        // "1500000" rather than an exponent, and 0.1 gives "0.1".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

// The map has a key for each property: one holding a nested model or a list is still entered, with
// an empty text.
QVariantMap Utils::obtainKVDictionaryWithObject(const QVariant &model) {
    const ModelClass modelClass = ModelClass::of(model);
    QVariantMap values;
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = property.meta.readOnGadget(model.constData());
        values.insert(property.name, value.typeId() == QMetaType::QString ? value.toString() : QString());
    }
    return values;
}
