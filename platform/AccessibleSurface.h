#pragma once

#include <QAccessibleWidget>

// What a control that reads out items of its own lays them on or under, as the surface a strip scrolls its drawn tabs
// on or the picture and words under a tab's button: part of its control, which reads the items, it is nothing of its
// own to a screen reader, and goes by its control's name where one meets it all the same.
class AccessibleSurface : public QAccessibleWidget {
public:
    explicit AccessibleSurface(QWidget *surface);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
};
