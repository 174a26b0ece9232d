#include "core/toolbox/Utils.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

bool isDictionary(const QVariant &value) {
    return value.typeId() == QMetaType::QVariantMap;
}

bool isArray(const QVariant &value) {
    return value.typeId() == QMetaType::QVariantList;
}

// Text, numbers and the JSON true and false.
bool isScalar(const QVariant &value) {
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

QString upperFirst(const QString &name) {
    return name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1);
}

void write(QVariant &model, const ModelClass::Property &property, const QVariant &value) {
    property.meta.writeOnGadget(model.data(), value);
}

} // namespace

QVariant Utils::objectWithDictionary(const QVariant &reply, const QString &className) {
    return objectWithDictionary(reply, ModelClass::named(className));
}

QVariant Utils::objectWithDictionary(const QVariant &reply, const ModelClass &modelClass) {
    QVariant model = modelClass.create();
    // A missing reply fills every field with the empty text; any other value that is no dictionary fills none.
    if (!model.isValid() || (reply.isValid() && !isDictionary(reply)))
        return model;
    const QVariantMap values = reply.toMap();
    for (const ModelClass::Property &property : modelClass.properties()) {
        const auto found = values.constFind(property.name);
        if (found != values.cend() && isDictionary(*found))
            write(model, property, objectWithDictionary(*found, property.name));
        else
            write(model, property, getNotNilString(found == values.cend() ? QVariant() : *found));
    }
    return model;
}

QVariant Utils::objectWithDictionaryKind(const QVariant &reply, const QString &className,
                                         const QHash<QString, QString> &kinds) {
    return objectWithDictionaryKind(reply, ModelClass::named(className), kinds);
}

QVariant Utils::objectWithDictionaryKind(const QVariant &reply, const ModelClass &modelClass,
                                         const QHash<QString, QString> &kinds) {
    QVariant model = modelClass.create();
    if (!model.isValid() || !isDictionary(reply))
        return model;
    const QVariantMap values = reply.toMap();
    for (const ModelClass::Property &property : modelClass.properties()) {
        const auto found = values.constFind(property.name);
        if (found == values.cend())
            continue;
        const ModelClass nested = ModelClass::named(kinds.value(property.name));
        if (isDictionary(*found)) {
            write(model, property, objectWithDictionaryKind(*found, nested, kinds));
        } else if (isArray(*found)) {
            QVariantList models;
            for (const QVariant &element : found->toList()) {
                if (nested.isValid() && isDictionary(element))
                    models.append(objectWithDictionaryKind(element, nested, kinds));
            }
            write(model, property, models);
        } else {
            write(model, property, getNotNilString(*found));
        }
    }
    return model;
}

QVariant Utils::objectInRecursionWithDictionary(const QVariant &reply, const QString &className) {
    const ModelClass modelClass = ModelClass::named(className);
    QVariant model = modelClass.create();
    if (!model.isValid() || !isDictionary(reply))
        return model;
    const QVariantMap values = reply.toMap();
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = values.value(property.name);
        if (isDictionary(value)) {
            write(model, property, objectWithDictionary(value, upperFirst(property.name)));
        } else if (isArray(value)) {
            const QVariantList elements = value.toList();
            if (elements.isEmpty())
                continue;
            const ModelClass elementClass = ModelClass::named(upperFirst(property.name));
            QVariantList models;
            for (const QVariant &element : elements) {
                const QVariant mapped = objectWithDictionary(element, elementClass);
                if (mapped.isValid())
                    models.append(mapped);
            }
            write(model, property, models);
        } else if (isScalar(value)) {
            write(model, property, getNotNilString(value));
        }
    }
    return model;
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
