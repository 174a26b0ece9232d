#include "platform/AccessibleContainer.h"

#include "platform/Accessibility.h"
#include "platform/KeyFocus.h"
#include "platform/NavigationItem.h"
#include "platform/ViewController.h"

#include <algorithm>

AccessibleContainer::AccessibleContainer(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleContainer::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    auto *screen = qobject_cast<ViewController *>(widget());
    if (screen && t == QAccessible::Name && text.isEmpty())
        text = screen->shownTitle();
    // A screen that shows a view in its title's place is named by what that view says.
    QWidget *titleView = screen && text.isEmpty() ? screen->navigationItem()->titleView() : nullptr;
    if (titleView && t == QAccessible::Name) {
        QStringList words{QAccessible::queryAccessibleInterface(titleView)->text(QAccessible::Name)};
        for (QWidget *child : titleView->findChildren<QWidget *>()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            if (child->isVisibleTo(titleView) && iface &&
                (iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Button))
                words << iface->text(QAccessible::Name);
        }
        words.removeAll(QString());
        text = words.join(u' ');
    }
    return Accessibility::spoken(text);
}

QList<QWidget *> AccessibleContainer::shownChildren() const {
    QList<QWidget *> shown;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // A panel parked outside its container, as a keypad waits below the window, does not show either.
        if (!child || child->isWindow() || child->isHidden() || !child->geometry().intersects(widget()->rect()) ||
            KeyFocus::isCovered(child))
            continue;
        if (auto *screen = qobject_cast<ViewController *>(child); screen && !screen->isTopScreen())
            continue;
        shown << child;
    }
    // A list's rows, reused as it scrolls, are read from its top down.
    if (role() == QAccessible::List)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    return shown;
}

int AccessibleContainer::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const {
    const QList<QWidget *> shown = shownChildren();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const {
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

void AccessibleContainer::titleChanged(QWidget *screen) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(screen, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
