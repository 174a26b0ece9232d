/*
 * Answers questions about a Button from its live state and turns named actions back into clicks. A
 * name is sought in steps: what Qt finds for the widget, the button's own text, labels inside it,
 * then sibling labels lying within its bounds. The role picks both the state flags and the action
 * name, so the methods ask role() anew instead of keeping a copy.
 */
#include "platform/AccessibleButton.h"

#include "platform/Accessibility.h"
#include "platform/Button.h"
#include "platform/CaptionReading.h"
#include "platform/NameChanges.h"

AccessibleButton::AccessibleButton(Button *button)
    : AccessibleContainer(button, button->accessibleRole()) {}

Button *AccessibleButton::button() const {
    // The cast holds because the constructor takes nothing but a Button.
    return static_cast<Button *>(widget());
}

namespace {

bool isText(QWidget *widget) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface && iface->role() == QAccessible::StaticText && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

} // namespace

QString AccessibleButton::text(QAccessible::Text t) const {
    const QString text = Accessibility::spoken(ownText(t));
    // Only names are passed on, in the same spoken form the caller receives.
    if (t == QAccessible::Name)
        NameChanges::told(widget(), text);
    return text;
}

QString AccessibleButton::ownText(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    // A name from Qt wins over the button's own words, and for other kinds of text Qt's answer
    // stands even when empty.
    if (!text.isEmpty() || t != QAccessible::Name)
        return text;
    Button *own = button();
    text = own->text().trimmed();
    if (!text.isEmpty())
        return CaptionReading::withPartner(own, text);
    // A button that shows its words in labels, inside it or under it as a see-through layer, is named by them, each
    // caption with its value.
    QList<QWidget *> inside;
    // The search goes through nested children too, and visibility is judged relative to the
    // button, so labels count even while the window is hidden.
    for (QWidget *child : own->findChildren<QWidget *>()) {
        if (child->isVisibleTo(own) && isText(child))
            inside << child;
    }
    if (!inside.isEmpty())
        return CaptionReading::of(inside, own);
    QWidget *parent = own->parentWidget();
    if (!parent)
        return {};
    QList<QWidget *> under;
    // Both geometries are in the parent's coordinates, and a label belongs to the button that
    // holds its centre. With a 100 by 40 button at (0, 0), a 60 by 20 label at (10, 10) has its
    // centre at (39, 19) and counts; at (80, 10) the centre is at x 109 and it does not.
    for (QObject *object : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(object);
        if (sibling && sibling != own && sibling->isVisibleTo(parent) &&
            own->geometry().contains(sibling->geometry().center()) && isText(sibling))
            under << sibling;
    }
    return CaptionReading::of(under, parent);
}

QAccessible::Role AccessibleButton::role() const {
    return button()->accessibleRole();
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    switch (role()) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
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
    // A button shown as a picture, as a step's mark, is no control: a reader is offered no press on it.
    if (widget()->isEnabled() && role() != QAccessible::Graphic)
        names << (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton ? toggleAction()
                                                                                        : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName) {
    // Either name is taken whatever the role, so a press sent to a tick works as a toggle does.
    if (actionName == pressAction() || actionName == toggleAction()) {
        // A tab's press takes the reader into the screen it shows.
        if (role() != QAccessible::PageTab)
            Accessibility::focusForPress(button());
        // The click comes after the focus move, so any focus change the click makes has the last
        // word.
        button()->click();
    } else
        QAccessibleWidget::doAction(actionName);
}
