/*
 * Builds a model by class name, falling back to the plain dictionary when that yields nothing
 * valid, and reads a field from either form through a dictionary.
 */
#include "core/web/HandOverModel.h"

#include "core/toolbox/Utils.h"

QVariant HandOverModel::make(const QString &className, const QVariantMap &fields) {
    const QVariant model = Utils::objectWithDictionary(fields, className);
    return model.isValid() ? model : QVariant(fields);
}

QString HandOverModel::field(const QVariant &model, const QString &name) {
    const QVariantMap fields =
        model.typeId() == QMetaType::QVariantMap ? model.toMap() : Utils::obtainKVDictionaryWithObject(model);
    return Utils::getNotNilString(fields.value(name));
}
