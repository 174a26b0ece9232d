#include "platform/AccessibleRow.h"

#include "platform/KeyFocus.h"

#include <QAbstractButton>

AccessibleRow::AccessibleRow(QWidget *cell)
    : QAccessibleWidget(cell, QAccessible::ListItem) {}

QString AccessibleRow::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty() || t != QAccessible::Name)
        return text;
    QList<QWidget *> shown;
    const auto widgets = widget()->findChildren<QWidget *>();
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(widget()) || qobject_cast<QAbstractButton *>(child))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::StaticText)
            shown << child;
    }
    QStringList parts;
    for (QWidget *child : KeyFocus::inReadingOrder(shown, widget())) {
        const QString part = QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name).simplified();
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    return parts.join(u' ');
}
