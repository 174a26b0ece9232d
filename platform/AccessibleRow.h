#pragma once

#include "platform/AccessibleContainer.h"

// A row of a list as a screen reader sees it: a list item named by the texts it shows, in reading order, else by
// the text boxes it holds, else by its controls, with a press action that chooses it as a tap does.
class AccessibleRow : public AccessibleContainer {
public:
    explicit AccessibleRow(QWidget *cell);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
