/*
 * Dims its whole area and places the card again on each resize: centred at its own size, or
 * stretched to full width along the bottom with its height kept.
 */
#include "platform/PromptOverlay.h"

#include <QPainter>

PromptOverlay::PromptOverlay(QWidget *card, Placement placement, QAccessible::Role role)
    : m_card(card)
    , m_placement(placement)
    , m_role(role) {
    // From here the overlay owns the card.
    card->setParent(this);
}

void PromptOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 100));
}

void PromptOverlay::resizeEvent(QResizeEvent *) {
    if (m_placement == Placement::Center)
        m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    else
        m_card->setGeometry(0, height() - m_card->height(), width(), m_card->height());
}
