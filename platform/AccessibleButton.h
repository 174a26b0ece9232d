#pragma once

#include "platform/AccessibleContainer.h"

class Button;

// A Button as a screen reader sees it: its accessible name or title, its role (a push button, a tick or a choice that
// is checked while selected, a tab that is selected), pressed, and a press action that taps it.
class AccessibleButton : public AccessibleContainer {
public:
    explicit AccessibleButton(Button *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    Button *button() const;
    QString ownText(QAccessible::Text t) const;
};
