#include "platform/AccessibleItems.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleItem.h"
#include "platform/DrawnItems.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// Items a reader may still hold after their control showed others in their place: the latest kept, so a press on one
// still acts on what it was.
constexpr qsizetype KeptItems = 32;

// A control taking the focus, whose item is told of in place of Qt's telling of the control.
struct Entering {
    QPointer<QWidget> widget;
    int index = -1;
    QAccessible::UpdateHandler before = nullptr;
    bool waiting = false;
};

Entering &entering() {
    static Entering now;
    return now;
}

void tellFocusOnItem(QWidget *widget, int index) {
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface *item = control && widget->hasFocus() ? control->child(index) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Handles the first telling after a control took the focus, then hands tellings back to whom had them.
void tellOfItemEntered(QAccessibleEvent *event) {
    const Entering entered = std::exchange(entering(), {});
    QAccessible::installUpdateHandler(entered.before);
    const bool ofControl = event->type() == QAccessible::Focus && event->child() < 0 && entered.widget &&
                           event->object() == entered.widget;
    if (entered.widget)
        tellFocusOnItem(entered.widget, entered.index);
    if (!ofControl)
        QAccessible::updateAccessibility(event);
}

} // namespace

AccessibleItems::AccessibleItems(QWidget *widget, DrawnItems *items)
    : QAccessibleWidget(widget)
    , m_items(items) {}

AccessibleItems::~AccessibleItems() {
    for (const QAccessible::Id id : std::as_const(m_itemIds))
        QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : std::as_const(m_formerIds))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role AccessibleItems::role() const {
    return m_items->drawnItemsRole();
}

QString AccessibleItems::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !text.isEmpty() || role() != QAccessible::PageTabList)
        return text;
    QStringList items;
    for (int i = 0; i < m_items->drawnItemCount(); ++i)
        items << m_items->drawnItemText(i).simplified();
    items.removeAll(QString());
    return Accessibility::spoken(items.join(u' '));
}

int AccessibleItems::childCount() const {
    return m_items->drawnItemCount();
}

QAccessibleInterface *AccessibleItems::child(int index) const {
    if (index < 0 || index >= m_items->drawnItemCount())
        return nullptr;
    if (const auto known = m_itemIds.constFind(index); known != m_itemIds.cend()) {
        auto *item = static_cast<AccessibleItem *>(QAccessible::accessibleInterface(*known));
        if (item->isShownAt(index))
            return item;
        // Another item shows in its place: the one a reader met stays what it was, out of the tree.
        m_formerIds.append(*known);
        while (m_formerIds.size() > KeptItems)
            QAccessible::deleteAccessibleInterface(m_formerIds.takeFirst());
    }
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new AccessibleItem(widget(), m_items, index));
    m_itemIds.insert(index, id);
    return QAccessible::accessibleInterface(id);
}

int AccessibleItems::indexOfChild(const QAccessibleInterface *child) const {
    for (auto it = m_itemIds.cbegin(); it != m_itemIds.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return static_cast<const AccessibleItem *>(child)->isShownAt(it.key()) ? it.key() : -1;
    }
    return -1;
}

QAccessibleInterface *AccessibleItems::childAt(int x, int y) const {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < m_items->drawnItemCount(); ++i) {
        if (m_items->drawnItemRect(i).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface *AccessibleItems::focusChild() const {
    if (widget()->hasFocus()) {
        for (int i = 0; i < m_items->drawnItemCount(); ++i) {
            if (m_items->isDrawnItemSelected(i))
                return child(i);
        }
    }
    return nullptr;
}

void AccessibleItems::focusMoved(QWidget *widget, int index) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    // A strip of tabs tells of the tab it leaves as of the one it selects: a reader keeps what it was told of each.
    if (control && control->role() == QAccessible::PageTabList) {
        for (int i = 0; i < control->childCount(); ++i) {
            QAccessibleEvent selection(control->child(i), QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
    }
    tellFocusOnItem(widget, index);
}

void AccessibleItems::focusEntered(QWidget *widget, int index) {
    if (!QAccessible::isActive())
        return;
    Entering &now = entering();
    if (!now.waiting)
        now.before = QAccessible::installUpdateHandler(&tellOfItemEntered);
    now.widget = widget;
    now.index = index;
    now.waiting = true;
}
