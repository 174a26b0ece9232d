#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// The mappers read replies either as the road's QVariant trees or straight from QJsonDocument, which spares a
// large reply its conversion into QVariantMaps. Each tree type answers the same few questions, about a value or
// about an entry found in a dictionary.
struct VariantTree {
    using Value = QVariant;
    using Dictionary = QVariantMap;

    static bool isMissing(const QVariant &value) { return !value.isValid(); }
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
    static QVariantMap dictionary(const QVariant &value) { return value.toMap(); }
    static QVariantList array(const QVariant &value) { return value.toList(); }
    static auto find(const QVariantMap &dictionary, const ModelClass::Property &property) {
        return dictionary.constFind(property.name);
    }
    static QString text(const QVariant &value) { return Utils::getNotNilString(value); }
};

struct JsonTree {
    using Value = QJsonValue;
    using Dictionary = QJsonObject;

    template <class V> static bool isMissing(const V &value) { return value.isUndefined(); }
    template <class V> static bool isDictionary(const V &value) { return value.isObject(); }
    template <class V> static bool isArray(const V &value) { return value.isArray(); }
    template <class V> static bool isScalar(const V &value) {
        return value.isString() || value.isDouble() || value.isBool();
    }
    static QJsonObject dictionary(const QJsonValue &value) { return value.toObject(); }
    static QJsonArray array(const QJsonValue &value) { return value.toArray(); }
    static auto find(const QJsonObject &dictionary, const ModelClass::Property &property) {
        return dictionary.constFind(QLatin1StringView(property.meta.name()));
    }
    // Numbers keep the integer or fraction form the parser gave them.
    template <class V> static QString text(const V &value) {
        return value.isString() ? value.toString() : Utils::getNotNilString(value.toVariant());
    }
};

QString upperFirst(const QString &name) {
    return name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1);
}

template <class Tree> QVariant mapPlain(const typename Tree::Value &reply, const ModelClass &modelClass);
template <class Tree>
QVariant mapKind(const typename Tree::Value &reply, const ModelClass &modelClass, const QHash<QString, QString> &kinds);

void write(void *model, const ModelClass::Property &property, const QVariant &value) {
    property.meta.writeOnGadget(model, value);
}

// Calls visit(property, value) for every declared property the reply, a dictionary, has a value for.
template <class Tree, class Visit>
void forEachValue(const typename Tree::Value &reply, const ModelClass &modelClass, Visit visit) {
    if (!Tree::isDictionary(reply))
        return;
    const typename Tree::Dictionary values = Tree::dictionary(reply);
    for (const ModelClass::Property &property : modelClass.properties()) {
        const auto found = Tree::find(values, property);
        if (found != values.constEnd())
            visit(property, typename Tree::Value(*found));
    }
}

template <class Tree> void fillPlain(const typename Tree::Value &reply, const ModelClass &modelClass, void *model) {
    // A missing reply fills every field with the empty text; any other value that is no dictionary fills none.
    if (!Tree::isMissing(reply) && !Tree::isDictionary(reply))
        return;
    const typename Tree::Dictionary values = Tree::dictionary(reply);
    for (const ModelClass::Property &property : modelClass.properties()) {
        const auto found = Tree::find(values, property);
        if (found == values.constEnd())
            write(model, property, QString());
        else if (Tree::isDictionary(*found))
            write(model, property, mapPlain<Tree>(*found, ModelClass::named(property.name)));
        else
            write(model, property, Tree::text(*found));
    }
}

template <class Tree> QVariant mapPlain(const typename Tree::Value &reply, const ModelClass &modelClass) {
    QVariant model = modelClass.create();
    if (model.isValid())
        fillPlain<Tree>(reply, modelClass, model.data());
    return model;
}

template <class Tree>
void fillKind(const typename Tree::Value &reply, const ModelClass &modelClass, const QHash<QString, QString> &kinds,
              void *model) {
    forEachValue<Tree>(reply, modelClass, [&](const ModelClass::Property &property, const auto &value) {
        const ModelClass nested = ModelClass::named(kinds.value(property.name));
        if (Tree::isDictionary(value)) {
            write(model, property, mapKind<Tree>(value, nested, kinds));
        } else if (Tree::isArray(value)) {
            QVariantList models;
            for (const auto &element : Tree::array(value)) {
                if (nested.isValid() && Tree::isDictionary(element))
                    models.append(mapKind<Tree>(element, nested, kinds));
            }
            write(model, property, models);
        } else {
            write(model, property, Tree::text(value));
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

template <class Tree> QVariant mapRecursion(const typename Tree::Value &reply, const ModelClass &modelClass) {
    QVariant model = modelClass.create();
    if (!model.isValid())
        return model;
    forEachValue<Tree>(reply, modelClass, [&](const ModelClass::Property &property, const auto &value) {
        const ModelClass nested = ModelClass::named(upperFirst(property.name));
        if (Tree::isDictionary(value)) {
            write(model.data(), property, mapPlain<Tree>(value, nested));
        } else if (Tree::isArray(value)) {
            const auto elements = Tree::array(value);
            if (elements.isEmpty())
                return;
            QVariantList models;
            for (const auto &element : elements) {
                const QVariant mapped = mapPlain<Tree>(element, nested);
                if (mapped.isValid())
                    models.append(mapped);
            }
            write(model.data(), property, models);
        } else if (Tree::isScalar(value)) {
            write(model.data(), property, Tree::text(value));
        }
    });
    return model;
}

bool isJson(const QVariant &reply) {
    const int type = reply.typeId();
    return type == QMetaType::QJsonValue || type == QMetaType::QJsonObject || type == QMetaType::QJsonArray;
}

} // namespace

QVariant Utils::objectWithDictionary(const QVariant &reply, const QString &className) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapPlain<JsonTree>(reply.toJsonValue(), modelClass);
    return mapPlain<VariantTree>(reply, modelClass);
}

void Utils::fillObjectWithDictionary(const QVariant &reply, const ModelClass &modelClass, void *model) {
    if (isJson(reply))
        fillPlain<JsonTree>(reply.toJsonValue(), modelClass, model);
    else
        fillPlain<VariantTree>(reply, modelClass, model);
}

QVariant Utils::objectWithDictionaryKind(const QVariant &reply, const QString &className,
                                         const QHash<QString, QString> &kinds) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapKind<JsonTree>(reply.toJsonValue(), modelClass, kinds);
    return mapKind<VariantTree>(reply, modelClass, kinds);
}

void Utils::fillObjectWithDictionaryKind(const QVariant &reply, const ModelClass &modelClass,
                                         const QHash<QString, QString> &kinds, void *model) {
    if (isJson(reply))
        fillKind<JsonTree>(reply.toJsonValue(), modelClass, kinds, model);
    else
        fillKind<VariantTree>(reply, modelClass, kinds, model);
}

QVariant Utils::objectInRecursionWithDictionary(const QVariant &reply, const QString &className) {
    const ModelClass modelClass = ModelClass::named(className);
    if (isJson(reply))
        return mapRecursion<JsonTree>(reply.toJsonValue(), modelClass);
    return mapRecursion<VariantTree>(reply, modelClass);
}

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
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

QVariantMap Utils::obtainKVDictionaryWithObject(const QVariant &model) {
    const ModelClass modelClass = ModelClass::of(model);
    QVariantMap values;
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = property.meta.readOnGadget(model.constData());
        values.insert(property.name, value.typeId() == QMetaType::QString ? value.toString() : QString());
    }
    return values;
}
