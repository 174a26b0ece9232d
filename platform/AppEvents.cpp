/*
 * Keeps lists of filters by event type behind a single application filter, which hands an event to
 * the filters of its type until one takes it.
 */
#include "platform/AppEvents.h"

#include <QCoreApplication>

AppEvents::AppEvents(QObject *parent)
    : QObject(parent) {}

void AppEvents::watch(QObject *filter, std::initializer_list<QEvent::Type> types) {
    // The filter belongs to the application and goes with it; the pointer is then null, and the
    // next call installs a new one.
    static QPointer<AppEvents> installed;
    if (!installed) {
        installed = new AppEvents(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(installed);
    }
    installed->add(filter, types);
}

void AppEvents::add(QObject *filter, std::initializer_list<QEvent::Type> types) {
    for (const QEvent::Type type : types) {
        const auto index = static_cast<size_t>(type);
        // The type is the index, so type 12 needs 13 lists.
        if (index >= m_byType.size())
            m_byType.resize(index + 1);
        m_byType[index].prepend(filter);
    }
    connect(filter, &QObject::destroyed, this, [this, filter] { remove(filter); });
}

void AppEvents::remove(const QObject *filter) {
    for (QList<QPointer<QObject>> &filters : m_byType)
        filters.removeIf([filter](const QPointer<QObject> &f) { return !f || f.data() == filter; });
}

bool AppEvents::eventFilter(QObject *watched, QEvent *event) {
    const auto index = static_cast<size_t>(event->type());
    if (index >= m_byType.size() || m_byType[index].isEmpty())
        return false;
    // A copy: a filter may register or go while it is asked.
    const QList<QPointer<QObject>> filters = m_byType[index];
    for (const QPointer<QObject> &filter : filters) {
        // A filter destroyed earlier in this round has become null in the copy and is passed over.
        if (filter && filter->eventFilter(watched, event))
            return true;
    }
    return false;
}
