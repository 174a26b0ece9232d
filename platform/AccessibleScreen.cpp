/*
 * Builds the tree a screen reader walks out of the widget's live children. Counting, fetching and
 * finding a child each filter the children anew through one function, so their indexes agree as
 * long as nothing is shown, hidden or covered between the calls. A screen without a name of its
 * own goes by its shown title.
 */
#include "platform/AccessibleScreen.h"

#include "platform/Accessibility.h"
#include "platform/KeyFocus.h"
#include "platform/ViewController.h"

AccessibleScreen::AccessibleScreen(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleScreen::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (auto *screen = qobject_cast<const ViewController *>(widget());
        screen && t == QAccessible::Name && text.isEmpty())
        text = screen->shownTitle();
    return Accessibility::spoken(text);
}

QList<QWidget *> AccessibleScreen::shownChildren() const {
    QList<QWidget *> shown;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // isHidden() is true for a child hidden itself, not for one whose parent is yet to be
        // shown.
        if (!child || child->isWindow() || child->isHidden() || KeyFocus::isCovered(child))
            continue;
        if (auto *screen = qobject_cast<ViewController *>(child); screen && !screen->isTopScreen())
            continue;
        shown << child;
    }
    return shown;
}

int AccessibleScreen::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface *AccessibleScreen::child(int index) const {
    const QList<QWidget *> shown = shownChildren();
    // With three children and the middle one hidden, the third has index 1, and index 2 gives
    // null.
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int AccessibleScreen::indexOfChild(const QAccessibleInterface *child) const {
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

void AccessibleScreen::titleChanged(QWidget *screen) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(screen, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
