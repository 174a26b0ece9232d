#include "platform/AccessibleRow.h"

#include "platform/Accessibility.h"
#include "platform/CaptionReading.h"
#include "platform/KeyFocus.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>

AccessibleRow::AccessibleRow(QWidget *cell)
    : AccessibleContainer(cell, QAccessible::ListItem) {}

QString AccessibleRow::text(QAccessible::Text t) const {
    QString text = AccessibleContainer::text(t);
    if (!text.isEmpty() || t != QAccessible::Name)
        return text;
    QList<QWidget *> shown;
    QList<QWidget *> boxes;
    const auto widgets = widget()->findChildren<QWidget *>();
    QList<QRect> buttons;
    for (QWidget *child : widgets) {
        if (child->isVisibleTo(widget()) && qobject_cast<QAbstractButton *>(child))
            buttons << QRect(child->mapTo(widget(), QPoint(0, 0)), child->size());
    }
    // The words a see-through button lies over are its own, said with it; a sign alone (a chevron) says nothing.
    const auto ownWords = [this, &buttons](const QWidget *child) {
        const QPoint middle = child->mapTo(widget(), child->rect().center());
        return std::none_of(buttons.cbegin(), buttons.cend(),
                            [&middle](const QRect &button) { return button.contains(middle); });
    };
    // What a container clips away, as a page of a pager scrolled aside, does not show.
    const auto clipped = [this](const QWidget *child) {
        QRect shown(child->mapTo(widget(), QPoint(0, 0)), child->size());
        for (const QWidget *w = child->parentWidget(); w && w != widget(); w = w->parentWidget())
            shown &= QRect(w->mapTo(widget(), QPoint(0, 0)), w->size());
        return (shown & widget()->rect()).isEmpty();
    };
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(widget()) || qobject_cast<QAbstractButton *>(child) || !ownWords(child) ||
            clipped(child))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // A picture or a chart is read where it says something in words.
        const bool picture = iface && (iface->role() == QAccessible::Graphic || iface->role() == QAccessible::Chart);
        if (iface &&
            (iface->role() == QAccessible::StaticText || (picture && !iface->text(QAccessible::Name).isEmpty())))
            shown << child;
        else if (iface && iface->role() == QAccessible::EditableText)
            boxes << child;
    }
    // A row of a form shows no text beside its box but the box's own.
    text = CaptionReading::of(shown, widget());
    if (text.isEmpty())
        text = CaptionReading::of(boxes, widget());
    if (!text.isEmpty())
        return text;
    // A row of controls alone, as a "more" row whose words are its button's, is named by them.
    QStringList controls;
    for (QWidget *child : KeyFocus::inReadingOrder(widgets, widget())) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (child->isVisibleTo(widget()) && !clipped(child) && qobject_cast<QAbstractButton *>(child) && iface)
            controls << Accessibility::spoken(iface->text(QAccessible::Name)).simplified();
    }
    controls.removeAll(QString());
    return controls.join(QStringLiteral(", "));
}

QStringList AccessibleRow::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleRow::doAction(const QString &actionName) {
    auto *table = qobject_cast<TableView *>(widget()->parentWidget());
    auto *cell = qobject_cast<TableViewCell *>(widget());
    if (actionName == pressAction() && table && cell) {
        Accessibility::focusForPress(cell);
        table->selectRow(table->indexPathForCell(cell));
    } else
        QAccessibleWidget::doAction(actionName);
}
