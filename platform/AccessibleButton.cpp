#include "platform/AccessibleButton.h"

#include "platform/Button.h"

AccessibleButton::AccessibleButton(Button *button)
    : QAccessibleWidget(button, button->accessibleRole()) {}

Button *AccessibleButton::button() const {
    return static_cast<Button *>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name)
        text = button()->text().trimmed();
    return text;
}

QAccessible::Role AccessibleButton::role() const {
    return button()->accessibleRole();
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    switch (role()) {
    case QAccessible::CheckBox:
        state.checkable = true;
        state.checked = button()->isSelected();
        break;
    case QAccessible::PageTab:
        state.selectable = true;
        state.selected = button()->isSelected();
        break;
    default:
        break;
    }
    return state;
}

QStringList AccessibleButton::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << (role() == QAccessible::CheckBox ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName) {
    if (actionName == pressAction() || actionName == toggleAction())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
