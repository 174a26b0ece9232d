#include "platform/NameChanges.h"

#include "platform/AppEvents.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

struct Told {
    QPointer<QWidget> control;
    QString name;
};

// By the control's address; an entry whose control went is dropped, or replaced by one born at the same address.
QHash<const QWidget *, Told> &toldNames() {
    static QHash<const QWidget *, Told> names;
    return names;
}

QList<QPointer<QWidget>> &painted() {
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}

NameChanges *instance = nullptr;

} // namespace

void NameChanges::install() {
    if (instance)
        return;
    instance = new NameChanges;
    AppEvents::watch(instance, {QEvent::Paint});
}

void NameChanges::told(const QWidget *control, const QString &name) {
    Told &entry = toldNames()[control];
    entry.control = const_cast<QWidget *>(control);
    entry.name = name;
}

bool NameChanges::eventFilter(QObject *watched, QEvent *) {
    if (toldNames().isEmpty() || !watched->isWidgetType() || !QAccessible::isActive())
        return false;
    // Once the paint is over, for all that paints in one go: a name is made of what the widgets show.
    painted().append(static_cast<QWidget *>(watched));
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &NameChanges::tell);
    }
    return false;
}

void NameChanges::tell() {
    m_scheduled = false;
    const QList<QPointer<QWidget>> widgets = std::exchange(painted(), {});
    // The names told before any is asked again: asking a row's name asks the names of what it holds.
    QList<std::pair<QWidget *, QString>> near;
    for (auto it = toldNames().begin(); it != toldNames().end();) {
        QWidget *control = it->control;
        if (!control) {
            it = toldNames().erase(it);
            continue;
        }
        // The control's own parts lie in it, and a caption's value beside it, in the same container.
        const QWidget *holder = control->parentWidget() ? control->parentWidget() : control;
        const bool repainted =
            std::any_of(widgets.cbegin(), widgets.cend(), [control, holder](const QPointer<QWidget> &w) {
                return w && (w == control || holder->isAncestorOf(w));
            });
        if (repainted && control->isVisible())
            near.append({control, it->name});
        ++it;
    }
    for (const auto &[control, before] : std::as_const(near)) {
        // Asking the name tells it again.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        if (!iface || iface->text(QAccessible::Name) == before)
            continue;
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
