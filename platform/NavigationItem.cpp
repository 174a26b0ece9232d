/*
 * Keeps a screen's title and bar views and emits changed() from each setter, even when the value
 * stays the same. keep() parks a new view on a hidden child of the screen, unless a NavigationBar
 * already holds it, there is no view, or the item has no widget as parent.
 */
#include "platform/NavigationItem.h"

#include "platform/AccessibleContainer.h"
#include "platform/NavigationBar.h"

NavigationItem::~NavigationItem() {
    // Through the guards: one widget set as two items goes once.
    for (QPointer<QWidget> *item : {&m_titleView, &m_left, &m_right})
        delete item->data();
}

void NavigationItem::setTitle(const QString &title) {
    m_title = title;
    // The screen is named by the title its bar shows.
    if (parent() && parent()->isWidgetType())
        AccessibleContainer::titleChanged(static_cast<QWidget *>(parent()));
    Q_EMIT changed();
}

void NavigationItem::setTitleView(QWidget *view) {
    m_titleView = view;
    keep(view);
    Q_EMIT changed();
}

void NavigationItem::setLeftItem(QWidget *item) {
    m_left = item;
    keep(item);
    Q_EMIT changed();
}

void NavigationItem::setRightItem(QWidget *item) {
    m_right = item;
    keep(item);
    Q_EMIT changed();
}

void NavigationItem::keep(QWidget *item) {
    if (!item || qobject_cast<NavigationBar *>(item->parentWidget()) || !parent() || !parent()->isWidgetType())
        return;
    // Made on first need. A view parked on the hidden shelf stays unseen whatever its own
    // visibility.
    if (!m_shelf) {
        m_shelf = new QWidget(static_cast<QWidget *>(parent()));
        m_shelf->hide();
    }
    item->setParent(m_shelf);
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBackButton = hides;
    Q_EMIT changed();
}
