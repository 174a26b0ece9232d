#pragma once

#include <QAccessibleWidget>

// A widget that holds others, as a screen reader sees it: only what shows on top. A hidden child, one parked
// outside it, a screen covered by another and whatever a modal panel covers leave the tree until they show again, and
// so do a picture and a text that say nothing. The window reads as a frame, a screen as a panel named by its title,
// with the navigation bar that shows its title and items, and a screen shown as part of another, as a page under a
// strip of tabs, as a section of it; a list is named by its screen unless it has a name of its own, and a strip of
// tabs holds its tabs alone and is named by them unless it has a name of its own.
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget *widget, QAccessible::Role role = QAccessible::Client);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    // What says nothing, as a blank row between groups of rows or a strip of tabs none of which shows, is no part of
    // what a reader meets, wherever it meets it.
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Tells a screen reader that `screen` has a new title.
    static void titleChanged(QWidget *screen);

private:
    QList<QWidget *> shownChildren() const;
};
