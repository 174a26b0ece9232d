#include "platform/AccessibleRow.h"

#include "platform/Accessibility.h"
#include "platform/CaptionReading.h"
#include "platform/NameChanges.h"
#include "platform/ReadingOrder.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>

AccessibleRow::AccessibleRow(QWidget *cell)
    : AccessibleContainer(cell, QAccessible::ListItem) {}

QList<QWidget *> AccessibleRow::readTexts(const QWidget *cell, QList<QWidget *> *boxes) {
    const auto widgets = cell->findChildren<QWidget *>();
    QList<QRect> buttons;
    for (QWidget *child : widgets) {
        if (child->isVisibleTo(cell) && qobject_cast<QAbstractButton *>(child))
            buttons << QRect(child->mapTo(cell, QPoint(0, 0)), child->size());
    }
    // The words a see-through button lies over are its own, said with it; a sign alone (a chevron) says nothing.
    const auto ownWords = [cell, &buttons](const QWidget *child) {
        const QPoint middle = child->mapTo(cell, child->rect().center());
        return std::none_of(buttons.cbegin(), buttons.cend(),
                            [&middle](const QRect &button) { return button.contains(middle); });
    };
    QList<QWidget *> shown;
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(cell) || qobject_cast<QAbstractButton *>(child) || !ownWords(child) ||
            isClipped(child, cell))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // A picture or a chart is read where it says something in words; a box that takes no value, as a balance,
        // for the value it shows.
        const bool picture = iface && (iface->role() == QAccessible::Graphic || iface->role() == QAccessible::Chart);
        const bool box = iface && iface->role() == QAccessible::EditableText;
        if (iface && (iface->role() == QAccessible::StaticText ||
                      (picture && !iface->text(QAccessible::Name).isEmpty()) || (box && !child->isEnabled())))
            shown << child;
        else if (boxes && box)
            *boxes << child;
    }
    return shown;
}

bool AccessibleRow::isClipped(const QWidget *child, const QWidget *cell) {
    QRect shown(child->mapTo(cell, QPoint(0, 0)), child->size());
    for (const QWidget *w = child->parentWidget(); w && w != cell; w = w->parentWidget())
        shown &= QRect(w->mapTo(cell, QPoint(0, 0)), w->size());
    return (shown & cell->rect()).isEmpty();
}

QString AccessibleRow::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return AccessibleContainer::text(t);
    m_heard = words();
    NameChanges::told(widget(), m_heard);
    return m_heard;
}

QString AccessibleRow::words() const {
    QString text = AccessibleContainer::text(QAccessible::Name);
    if (!text.isEmpty())
        return text;
    QList<QWidget *> boxes;
    const QList<QWidget *> shown = readTexts(widget(), &boxes);
    // A row of a form shows no text beside its box but the box's own.
    text = CaptionReading::of(shown, widget());
    if (text.isEmpty())
        text = CaptionReading::of(boxes, widget());
    if (!text.isEmpty())
        return text;
    // A row of controls alone, as a "more" row whose words are its button's, is named by them.
    QStringList controls;
    for (QWidget *child : ReadingOrder::of(widget()->findChildren<QWidget *>(), widget())) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (child->isVisibleTo(widget()) && !isClipped(child, widget()) && qobject_cast<QAbstractButton *>(child) &&
            iface)
            controls << Accessibility::spoken(iface->text(QAccessible::Name)).simplified();
    }
    controls.removeAll(QString());
    return controls.join(QStringLiteral(", "));
}

QStringList AccessibleRow::actionNames() const {
    // Only a list chooses its rows.
    if (!qobject_cast<TableView *>(widget()->parentWidget()))
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleRow::doAction(const QString &actionName) {
    auto *table = qobject_cast<TableView *>(widget()->parentWidget());
    auto *cell = qobject_cast<TableViewCell *>(widget());
    if (actionName != pressAction() || !table || !cell) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    TableViewCell *heard =
        m_heard.isEmpty() || words() == m_heard ? cell : table->rowReading(m_heard, table->indexPathForCell(cell));
    if (!heard)
        return;
    Accessibility::focusForPress(heard);
    table->selectRow(table->indexPathForCell(heard));
}
