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

private:
    QLabel *label() const;
};
