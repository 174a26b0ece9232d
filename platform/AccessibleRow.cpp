#include "platform/AccessibleRow.h"

#include "platform/KeyFocus.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>

AccessibleRow::AccessibleRow(QWidget *cell)
    : QAccessibleWidget(cell, QAccessible::ListItem) {}

QString AccessibleRow::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty() || t != QAccessible::Name)
        return text;
    QList<QWidget *> shown;
    QList<QWidget *> boxes;
    const auto widgets = widget()->findChildren<QWidget *>();
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(widget()) || qobject_cast<QAbstractButton *>(child))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::StaticText)
            shown << child;
        else if (iface && iface->role() == QAccessible::EditableText)
            boxes << child;
    }
    // A row of a form shows no text beside its box but the box's own.
    if (shown.isEmpty())
        shown = boxes;
    QStringList parts;
    for (QWidget *child : KeyFocus::inReadingOrder(shown, widget())) {
        const QString part = QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name).simplified();
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    return parts.join(u' ');
}

QStringList AccessibleRow::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleRow::doAction(const QString &actionName) {
    auto *table = qobject_cast<TableView *>(widget()->parentWidget());
    auto *cell = qobject_cast<TableViewCell *>(widget());
    if (actionName == pressAction() && table && cell)
        table->selectRow(table->indexPathForCell(cell));
    else
        QAccessibleWidget::doAction(actionName);
}
