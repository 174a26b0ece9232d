#pragma once

#include <QAccessibleWidget>

// The window and each screen as a screen reader sees them: the window a frame, a screen a panel named by its title,
// each holding only what shows on top: a screen covered by another, a hidden panel and everything under a modal
// panel of the window leave the tree until they show again.
class AccessibleScreen : public QAccessibleWidget {
public:
    AccessibleScreen(QWidget *widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Tells a screen reader that `screen` has a new title.
    static void titleChanged(QWidget *screen);

private:
    QList<QWidget *> shownChildren() const;
};
