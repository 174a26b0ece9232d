#pragma once

#include <QCborValue>
#include <QList>
#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>

// Registers a model class under its own name so replies can be mapped to it by name. Place it in the model's
// header, after the class: every file that includes the header enlists the class, and the library's moc file
// always does, so a model that is only ever named in a string is still found. The registration itself waits for
// the first look-up by name, so the program's start-up does not register every model.
#define ORBELUNE_MODEL(Class)                                                                                          \
    inline const bool orbeluneModelRegistration_##Class = ModelClass::enlist(QMetaType::fromType<Class>())

// A model class reached through Qt's meta-object system: the properties the class itself declares (inherited ones
// are never listed), in declaration order, and the making of an empty instance held in a QVariant. The table is
// built once per class, with what the reply mappers need of each field worked out in advance.
class ModelClass {
public:
    struct Property {
        QMetaProperty meta;
        QString name;
        // The name as a parsed reply's key, compared with the reply's own keys without copying them.
        QCborValue key;
        // The classes a nested dictionary maps to: named like the property, and with its first letter upper-cased.
        QMetaType namedClass;
        QMetaType upperFirstClass;
        // The class's own property call, set when the field holds text and can be written: a text then goes
        // straight into and out of the field instead of through a QVariant.
        QMetaObject::Data::StaticMetacallFunction textCall = nullptr;
        int localIndex = -1;

        // Writes a text into the field, converted as QMetaProperty converts it where the field holds no text.
        void writeText(void *model, const QString &text) const;
        // The text a field of text holds.
        QString readText(const void *model) const;
    };

    ModelClass() = default;
    explicit ModelClass(QMetaType type);
    // Invalid unless a Q_GADGET of that name is registered or enlisted.
    static ModelClass named(const QString &className);
    // Notes a class to register under its name before the next look-up by name.
    static bool enlist(QMetaType type);
    static ModelClass of(const QVariant &model);

    bool isValid() const { return m_table != nullptr; }
    QMetaType type() const { return m_type; }
    QString className() const;
    const QList<Property> &properties() const;
    // Indices into properties() in the order a parsed reply keeps its keys, so a walk through a reply meets the
    // fields one after another.
    const QList<int> &keyOrder() const;
    QVariant create() const;

private:
    struct Table;
    static const Table *tableOf(const QMetaObject *meta);

    QMetaType m_type;
    const Table *m_table = nullptr;
};
