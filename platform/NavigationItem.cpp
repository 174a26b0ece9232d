#include "platform/NavigationItem.h"

NavigationItem::~NavigationItem() {
    // Through the guards: one widget set as two items goes once.
    for (QPointer<QWidget> *item : {&m_titleView, &m_left, &m_right})
        delete item->data();
}

void NavigationItem::setTitle(const QString &title) {
    m_title = title;
    Q_EMIT changed();
}

void NavigationItem::setTitleView(QWidget *view) {
    m_titleView = view;
    Q_EMIT changed();
}

void NavigationItem::setLeftItem(QWidget *item) {
    m_left = item;
    Q_EMIT changed();
}

void NavigationItem::setRightItem(QWidget *item) {
    m_right = item;
    Q_EMIT changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBackButton = hides;
    Q_EMIT changed();
}
