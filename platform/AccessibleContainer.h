#pragma once

#include <QAccessibleWidget>

// A widget that holds others, as a screen reader sees it: only what shows on top. A hidden child, one parked
// outside it, a screen covered by another and whatever a modal panel covers leave the tree until they show again. The
// window reads as a frame, a screen as a panel named by its title.
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget *widget, QAccessible::Role role = QAccessible::Client);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Tells a screen reader that `screen` has a new title.
    static void titleChanged(QWidget *screen);

private:
    QList<QWidget *> shownChildren() const;
};
