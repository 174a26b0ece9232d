#pragma once

#include <QAccessibleWidget>

// A row of a list as a screen reader sees it: a list item named by the texts it shows, in reading order.
class AccessibleRow : public QAccessibleWidget {
public:
    explicit AccessibleRow(QWidget *cell);

    QString text(QAccessible::Text t) const override;
};
