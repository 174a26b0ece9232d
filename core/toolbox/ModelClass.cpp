/*
 * Builds one table of declared properties per gadget class and hands out light ModelClass values
 * that point into it. A look-up by name first registers the classes enlisted so far, then asks Qt
 * for the type. Building a table makes such look-ups too, so the enlisted list's lock can be taken
 * while the table lock is held, never the other way round.
 */
#include "core/toolbox/ModelClass.h"

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <unordered_map>

struct ModelClass::Table {
    QList<Property> properties;
    // Positions in properties sorted by name: fields declared as "b", "a" give 1, 0.
    QList<int> keyOrder;
};

namespace {

// Classes enlisted and not yet registered, filled as the program loads.
struct Enlisted {
    QMutex mutex;
    QList<QMetaType> types;
    // Lets a look-up skip the lock when nothing waits; it changes only under the mutex.
    std::atomic<bool> pending = false;
};

Enlisted &enlisted() {
    // Made on first use, because classes are enlisted by initialisers in many files, which run in
    // no fixed order between them.
    static Enlisted list;
    return list;
}

QMetaType classNamed(const QString &name) {
    if (name.isEmpty())
        return {};
    Enlisted &list = enlisted();
    if (list.pending.load(std::memory_order_acquire)) {
        const QMutexLocker locker(&list.mutex);
        // Asking for the id registers the class under its name.
        for (const QMetaType type : std::as_const(list.types))
            type.id();
        list.types.clear();
        // Cleared only after the ids are made, so a thread that reads false and skips the lock
        // finds those classes registered.
        list.pending.store(false, std::memory_order_release);
    }
    return QMetaType::fromName(name.toUtf8());
}

} // namespace

// Tables are built once per class; the map never drops an entry, so references into it stay valid.
const ModelClass::Table *ModelClass::tableOf(const QMetaObject *meta) {
    static QMutex mutex;
    static std::unordered_map<const QMetaObject *, ModelClass::Table> cache;
    const QMutexLocker locker(&mutex);
    auto found = cache.find(meta);
    if (found == cache.end()) {
        ModelClass::Table table;
        // Starting at the offset leaves out inherited properties.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString name = QString::fromLatin1(property.name());
            const QString upperFirst = name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1);
            const bool isText = property.metaType() == QMetaType::fromType<QString>() && property.isWritable() &&
                                meta->d.static_metacall;
            // The class's own call counts its properties from 0: with an offset of 2, property 3
            // gets local index 1. A name that matches no class at this moment stays an invalid
            // type in the table.
            table.properties.append({property, name, QCborValue(name), classNamed(name), classNamed(upperFirst),
                                     isText ? meta->d.static_metacall : nullptr, i - meta->propertyOffset()});
            table.keyOrder.append(int(table.keyOrder.size()));
        }
        // Parsed objects keep their keys sorted.
        std::sort(table.keyOrder.begin(), table.keyOrder.end(),
                  [&](int a, int b) { return table.properties.at(a).name < table.properties.at(b).name; });
        found = cache.emplace(meta, std::move(table)).first;
    }
    return &found->second;
}

void ModelClass::Property::writeText(void *model, const QString &text) const {
    if (!textCall) {
        meta.writeOnGadget(model, text);
        return;
    }
    // The arguments QMetaProperty::write hands a gadget's property call: the value, a slot the call leaves
    // alone, and the status and flags it may report through.
    int status = -1;
    int flags = 0;
    void *arguments[] = {const_cast<QString *>(&text), nullptr, &status, &flags};
    // A gadget is no QObject; the generated call casts the pointer back to its class, so the model
    // must be an instance of the class this property came from.
    textCall(static_cast<QObject *>(model), QMetaObject::WriteProperty, localIndex, arguments);
}

QString ModelClass::Property::readText(const void *model) const {
    if (!textCall)
        return meta.readOnGadget(model).toString();
    QString text;
    void *arguments[] = {&text};
    textCall(static_cast<QObject *>(const_cast<void *>(model)), QMetaObject::ReadProperty, localIndex, arguments);
    return text;
}

// A type that is no gadget held by value leaves the table null, which is what isValid() tests.
ModelClass::ModelClass(QMetaType type) {
    if (!type.isValid() || !(type.flags() & QMetaType::IsGadget) || !type.metaObject())
        return;
    m_type = type;
    m_table = tableOf(type.metaObject());
}

bool ModelClass::enlist(QMetaType type) {
    Enlisted &list = enlisted();
    const QMutexLocker locker(&list.mutex);
    list.types.append(type);
    list.pending.store(true, std::memory_order_release);
    // The result only gives the registration macro's constant something to be initialised with.
    return true;
}

ModelClass ModelClass::named(const QString &className) {
    return ModelClass(classNamed(className));
}

ModelClass ModelClass::of(const QVariant &model) {
    return ModelClass(model.metaType());
}

QString ModelClass::className() const {
    return isValid() ? QString::fromLatin1(m_type.metaObject()->className()) : QString();
}

const QList<ModelClass::Property> &ModelClass::properties() const {
    static const QList<Property> none;
    return m_table ? m_table->properties : none;
}

const QList<int> &ModelClass::keyOrder() const {
    static const QList<int> none;
    return m_table ? m_table->keyOrder : none;
}

QVariant ModelClass::create() const {
    return isValid() ? QVariant(m_type) : QVariant();
}
