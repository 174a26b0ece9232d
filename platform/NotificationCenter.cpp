/*
 * Keeps handlers in lists by name and calls them directly from post(), in the order they were
 * added. A receiver added twice under one name is called twice.
 */
#include "platform/NotificationCenter.h"

NotificationCenter *NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(QObject *receiver, const QString &name, Handler handler) {
    Q_ASSERT(receiver);
    m_observers[name].append({m_nextId++, receiver, std::move(handler)});
    // One destroyed() connection serves a receiver under all its names. Forgetting the address
    // then lets a later object at the same address be watched in turn.
    if (!m_watched.contains(receiver)) {
        m_watched.insert(receiver);
        connect(receiver, &QObject::destroyed, this, [this, receiver] {
            m_watched.remove(receiver);
            removeObserver(receiver);
        });
    }
}

void NotificationCenter::removeObserver(QObject *receiver, const QString &name) {
    auto it = m_observers.find(name);
    if (it == m_observers.end())
        return;
    it->removeIf([receiver](const Observer &o) { return o.receiver.isNull() || o.receiver == receiver; });
    if (it->isEmpty())
        m_observers.erase(it);
}

void NotificationCenter::removeObserver(QObject *receiver) {
    for (auto it = m_observers.begin(); it != m_observers.end();) {
        // When destroyed() is emitted the guards are already null, so the isNull() test clears the
        // entries then; the comparison serves live receivers.
        it->removeIf([receiver](const Observer &o) { return o.receiver.isNull() || o.receiver == receiver; });
        it = it->isEmpty() ? m_observers.erase(it) : std::next(it);
    }
}

void NotificationCenter::post(const QString &name, QObject *object, const QVariantMap &userInfo) {
    const Notification notification{name, object, userInfo};
    // Handlers may add or remove observers; deliver to a snapshot, skipping those removed meanwhile.
    const QList<Observer> snapshot = m_observers.value(name);
    for (const Observer &observer : snapshot) {
        if (observer.receiver.isNull())
            continue;
        // Looked up afresh by id: an observer removed and added again by an earlier handler has a
        // new id and waits for the next post.
        const auto current = m_observers.value(name);
        const bool stillThere =
            std::any_of(current.cbegin(), current.cend(), [&](const Observer &o) { return o.id == observer.id; });
        if (stillThere)
            observer.handler(notification);
    }
}
