#pragma once

#include <QAccessibleWidget>

#include <functional>

// A picture or a chart as a screen reader sees it: named as its user named it, and described by what it shows in
// words, worked out only when a reader asks.
class AccessiblePicture : public QAccessibleWidget {
public:
    using Describe = std::function<QString(QWidget *picture)>;

    AccessiblePicture(QWidget *picture, QAccessible::Role role, Describe describe);

    QString text(QAccessible::Text t) const override;
    // A picture that says nothing, as an icon beside the words it stands for, is no part of what a reader meets.
    QAccessible::State state() const override;

private:
    Describe m_describe;
};
