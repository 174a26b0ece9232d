#include "core/toolbox/ModelClass.h"

#include <QMutex>

#include <unordered_map>

namespace {

// Property lists are built once per class; the map never drops an entry, so references into it stay valid.
const QList<ModelClass::Property> *declaredProperties(const QMetaObject *meta) {
    static QMutex mutex;
    static std::unordered_map<const QMetaObject *, QList<ModelClass::Property>> cache;
    const QMutexLocker locker(&mutex);
    auto found = cache.find(meta);
    if (found == cache.end()) {
        QList<ModelClass::Property> properties;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            properties.append({property, QString::fromLatin1(property.name())});
        }
        found = cache.emplace(meta, std::move(properties)).first;
    }
    return &found->second;
}

} // namespace

ModelClass::ModelClass(QMetaType type) {
    if (!type.isValid() || !(type.flags() & QMetaType::IsGadget) || !type.metaObject())
        return;
    m_type = type;
    m_properties = declaredProperties(type.metaObject());
}

ModelClass ModelClass::named(const QString &className) {
    if (className.isEmpty())
        return {};
    return ModelClass(QMetaType::fromName(className.toUtf8()));
}

ModelClass ModelClass::of(const QVariant &model) {
    return ModelClass(model.metaType());
}

QString ModelClass::className() const {
    return isValid() ? QString::fromLatin1(m_type.metaObject()->className()) : QString();
}

const QList<ModelClass::Property> &ModelClass::properties() const {
    static const QList<Property> none;
    return m_properties ? *m_properties : none;
}

QVariant ModelClass::create() const {
    return isValid() ? QVariant(m_type) : QVariant();
}
