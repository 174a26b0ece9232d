#pragma once

#include <QList>
#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>

// Registers a model class under its own name so replies can be mapped to it by name. Place it in the model's
// header, after the class: every file that includes the header registers the class, and the library's moc file
// always does, so a model that is only ever named in a string is still found.
#define ORBELUNE_MODEL(Class) inline const int orbeluneModelRegistration_##Class = qRegisterMetaType<Class>()

// A model class reached through Qt's meta-object system: the properties the class itself declares (inherited ones
// are never listed), in declaration order, and the making of an empty instance held in a QVariant.
class ModelClass {
public:
    struct Property {
        QMetaProperty meta;
        QString name;
    };

    ModelClass() = default;
    explicit ModelClass(QMetaType type);
    // Invalid unless a Q_GADGET of that name is registered.
    static ModelClass named(const QString &className);
    static ModelClass of(const QVariant &model);

    bool isValid() const { return m_properties != nullptr; }
    QString className() const;
    const QList<Property> &properties() const;
    QVariant create() const;

private:
    QMetaType m_type;
    const QList<Property> *m_properties = nullptr;
};
