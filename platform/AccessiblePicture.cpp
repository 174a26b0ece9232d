/*
 * Answers a screen reader from the widget's own texts, calling the describe function only when its
 * description is empty.
 */
#include "platform/AccessiblePicture.h"

#include "platform/Accessibility.h"

AccessiblePicture::AccessiblePicture(QWidget *picture, QAccessible::Role role, Describe describe)
    : QAccessibleWidget(picture, role)
    , m_describe(std::move(describe)) {}

QString AccessiblePicture::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Description && text.isEmpty() && m_describe)
        text = m_describe(widget());
    return Accessibility::spoken(text);
}

QAccessible::State AccessiblePicture::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Only a graphic is hidden for a blank name, spaces included; a chart without a name is left
    // as it is.
    if (role() == QAccessible::Graphic && text(QAccessible::Name).trimmed().isEmpty())
        state.invisible = true;
    return state;
}
