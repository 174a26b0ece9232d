/*
 * Marks the widget invisible and unfocusable for a screen reader, offers no actions, and passes a
 * request for its name on to its accessible parent.
 */
#include "platform/AccessibleSurface.h"

#include "platform/Accessibility.h"

AccessibleSurface::AccessibleSurface(QWidget *surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

QString AccessibleSurface::text(QAccessible::Text t) const {
    // Without a parent, the widget's own name is read.
    QAccessibleInterface *control = parent();
    return t == QAccessible::Name && control ? control->text(QAccessible::Name)
                                             : Accessibility::spoken(QAccessibleWidget::text(t));
}

QAccessible::State AccessibleSurface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    state.focusable = false;
    return state;
}

QStringList AccessibleSurface::actionNames() const {
    return {};
}
