#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>

class DrawnItems;

// A control that draws its items itself, as a screen reader sees it: its children are the items, each with its text,
// place, selection and a press action, and the surfaces it draws them on are no part of it. An item a reader met
// stays what it was once the control shows another in its place, and that other is an item of its own. Without a name
// of its own a strip of tabs is named by its tabs.
class AccessibleItems : public QAccessibleWidget {
public:
    AccessibleItems(QWidget *widget, DrawnItems *items);
    ~AccessibleItems() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The selected item, while the control has the focus.
    QAccessibleInterface *focusChild() const override;

    // Tells a screen reader that the focus of `widget`, a control with drawn items, is on its item `index`, and, for a
    // strip of tabs, which of its tabs is selected.
    static void focusMoved(QWidget *widget, int index);
    // Tells a screen reader, as `widget` takes the focus, that the focus is on its item `index`: Qt's telling of the
    // control itself, which follows at once, is told of the item instead, so a reader hears one stop, not two.
    static void focusEntered(QWidget *widget, int index);

private:
    DrawnItems *m_items;
    mutable QHash<int, QAccessible::Id> m_itemIds;
    // Items met before their control showed others in their place, oldest first.
    mutable QList<QAccessible::Id> m_formerIds;
};
