/*
 * Stands for one item that a widget draws itself, and for a hyperlink when the item source is also
 * a LinkedText. The text and link address copied at construction serve as the item's identity, and
 * later calls compare them with what the control shows now. Place, state and offsets are given
 * only while the original index still matches, whereas a press also searches the other indexes.
 */
#include "platform/AccessibleItem.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleLinkedText.h"
#include "platform/DrawnItems.h"
#include "platform/LinkedText.h"

// The index must be in range here, as the item's text is read at once.
AccessibleItem::AccessibleItem(QWidget *widget, DrawnItems *items, int index)
    : m_widget(widget)
    , m_items(items)
    , m_link(dynamic_cast<LinkedText *>(items))
    , m_index(index)
    , m_text(items->drawnItemText(index))
    , m_address(m_link ? m_link->linkAddress(index) : QString()) {}

bool AccessibleItem::isShownAt(int index) const {
    // The order matters: the QPointer turns null when the widget is deleted, which the plain
    // m_items pointer cannot tell, and the range is checked before the index is used.
    return m_widget && index >= 0 && index < m_items->drawnItemCount() && m_items->drawnItemText(index) == m_text &&
           (!m_link || m_link->linkAddress(index) == m_address);
}

int AccessibleItem::shownIndex() const {
    if (isShownAt(m_index))
        return m_index;
    // Among items alike the first one wins: if the item met at 3 now shows at both 1 and 5, the
    // result is 1. Had it still matched at 3, that place would have been returned above.
    for (int i = 0; m_widget && i < m_items->drawnItemCount(); ++i) {
        if (isShownAt(i))
            return i;
    }
    return -1;
}

QWindow *AccessibleItem::window() const {
    return m_widget ? m_widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleItem::parent() const {
    return QAccessible::queryAccessibleInterface(m_widget);
}

QString AccessibleItem::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? Accessibility::spoken(m_text) : QString();
}

QRect AccessibleItem::rect() const {
    // An item that moved to another index gets an empty rectangle, not its new place, just as
    // state() calls it invisible.
    if (!isShownAt(m_index))
        return {};
    const QRect item = m_items->drawnItemRect(m_index);
    return QRect(m_widget->mapToGlobal(item.topLeft()), item.size());
}

QAccessible::Role AccessibleItem::role() const {
    return m_items->drawnItemRole();
}

QAccessible::State AccessibleItem::state() const {
    QAccessible::State state;
    if (!isShownAt(m_index) || !m_widget->isVisible() ||
        !m_widget->rect().intersects(m_items->drawnItemRect(m_index))) {
        state.invisible = true;
        return state;
    }
    if (role() == QAccessible::PageTab) {
        state.selectable = true;
        state.selected = m_items->isDrawnItemSelected(m_index);
    }
    // The keyboard is on the selected item while its control has the focus.
    state.focusable = m_widget->focusPolicy() != Qt::NoFocus;
    state.focused = m_widget->hasFocus() && m_items->isDrawnItemSelected(m_index);
    return state;
}

void *AccessibleItem::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    // Plain items answer null here, so they are not taken for links.
    if (type == QAccessible::HyperlinkInterface && m_link)
        return static_cast<QAccessibleHyperlinkInterface *>(this);
    return nullptr;
}

void AccessibleItem::doAction(const QString &name) {
    if (name != pressAction() || !isValid())
        return;
    if (const int shown = shownIndex(); shown >= 0) {
        Accessibility::focusForPress(m_widget);
        m_items->activateDrawnItem(shown);
    } else if (m_link) {
        // Reached when no index shows the link any longer; a plain item in that case does nothing.
        m_link->openLink(m_address);
    }
}

int AccessibleItem::startIndex() const {
    // The link's start counts characters of the drawn text, so it is converted to match the text
    // the parent's text interface hands out.
    return m_link && isShownAt(m_index)
               ? AccessibleLinkedText::spokenOffset(m_link->linkedText(), m_link->linkStart(m_index))
               : -1;
}

int AccessibleItem::endIndex() const {
    return m_link && isShownAt(m_index)
               ? AccessibleLinkedText::spokenOffset(m_link->linkedText(), m_link->linkEnd(m_index))
               : -1;
}
