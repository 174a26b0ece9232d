#pragma once

#include <QAccessibleWidget>

class QLabel;

// A label of the app as a screen reader sees it: its words as a person reads them, rich text as plain text and
// without the marks that isolate outside text, or a picture.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel *label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    // A picture that says nothing, as an icon beside the words it stands for, is no part of what a reader meets.
    QAccessible::State state() const override;

private:
    QLabel *label() const;
};
