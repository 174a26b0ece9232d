#include "platform/AccessibleItems.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleLinkedText.h"
#include "platform/DrawnItems.h"
#include "platform/LinkedText.h"

#include <QPointer>
#include <QWidget>

namespace {

// One drawn item, a link too when its control draws a text with links; it lives as long as its control's interface.
class AccessibleItem : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleHyperlinkInterface {
public:
    AccessibleItem(QWidget *widget, DrawnItems *items, int index)
        : m_widget(widget)
        , m_items(items)
        , m_link(dynamic_cast<LinkedText *>(items))
        , m_index(index) {}

    bool isValid() const override { return m_widget && m_index < m_items->drawnItemCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Accessibility::spoken(m_items->drawnItemText(m_index)) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect item = m_items->drawnItemRect(m_index);
        return QRect(m_widget->mapToGlobal(item.topLeft()), item.size());
    }
    QAccessible::Role role() const override { return m_items->drawnItemRole(); }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid() || !m_widget->isVisible() || !m_widget->rect().intersects(m_items->drawnItemRect(m_index))) {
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

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::HyperlinkInterface && m_link)
            return static_cast<QAccessibleHyperlinkInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && isValid()) {
            Accessibility::focusForPress(m_widget);
            m_items->activateDrawnItem(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Where a link lies in its text, as the text's interface gives the text.
    QString anchor() const override { return text(QAccessible::Name); }
    QString anchorTarget() const override { return isValid() ? m_link->linkAddress(m_index) : QString(); }
    int startIndex() const override {
        return isValid() ? AccessibleLinkedText::spokenOffset(m_link->linkedText(), m_link->linkStart(m_index)) : -1;
    }
    int endIndex() const override {
        return isValid() ? AccessibleLinkedText::spokenOffset(m_link->linkedText(), m_link->linkEnd(m_index)) : -1;
    }

private:
    QPointer<QWidget> m_widget;
    DrawnItems *m_items;
    LinkedText *m_link;
    int m_index;
};

} // namespace

AccessibleItems::AccessibleItems(QWidget *widget, DrawnItems *items)
    : QAccessibleWidget(widget)
    , m_items(items) {}

AccessibleItems::~AccessibleItems() {
    for (const QAccessible::Id id : std::as_const(m_itemIds))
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
    if (!m_itemIds.contains(index))
        m_itemIds.insert(index, QAccessible::registerAccessibleInterface(new AccessibleItem(widget(), m_items, index)));
    return QAccessible::accessibleInterface(m_itemIds.value(index));
}

int AccessibleItems::indexOfChild(const QAccessibleInterface *child) const {
    for (auto it = m_itemIds.cbegin(); it != m_itemIds.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() < m_items->drawnItemCount() ? it.key() : -1;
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
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface *item = control ? control->child(index) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
