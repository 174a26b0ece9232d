#include "core/widgets/RibbonelScrollView.h"

#include "core/widgets/Ribbonel.h"
#include "platform/Animation.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr qreal DragThreshold = 5;
constexpr int ScrollDuration = 300;
} // namespace

RibbonelScrollView::RibbonelScrollView(Ribbonel *strip)
    : QWidget(strip)
    , m_strip(strip) {}

qreal RibbonelScrollView::clamped(qreal offset) const {
    return qBound<qreal>(0, offset, qMax<qreal>(0, m_contentWidth - width()));
}

void RibbonelScrollView::setContentWidth(qreal width) {
    m_contentWidth = width;
    m_offset = clamped(m_offset);
    update();
}

void RibbonelScrollView::setContentOffsetX(qreal offset, bool animated) {
    Animation::finish(m_animation);
    const qreal from = m_offset;
    const qreal to = clamped(offset);
    if (!animated || qFuzzyCompare(from + 1, to + 1)) {
        m_offset = to;
        update();
        return;
    }
    m_animation = Animation::run(this, ScrollDuration, [this, from, to](qreal progress) {
        m_offset = from + (to - from) * progress;
        update();
    });
}

void RibbonelScrollView::scrollRectToVisible(const QRectF &rect, bool animated) {
    qreal offset = m_offset;
    if (rect.right() > offset + width())
        offset = rect.right() - width();
    if (rect.left() < offset)
        offset = rect.left();
    setContentOffsetX(offset, animated);
}

void RibbonelScrollView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-m_offset, 0);
    m_strip->paintLayers(painter);
}

void RibbonelScrollView::mousePressEvent(QMouseEvent *event) {
    Animation::finish(m_animation);
    m_dragging = false;
    m_pressX = event->position().x();
    m_pressOffset = m_offset;
}

void RibbonelScrollView::mouseMoveEvent(QMouseEvent *event) {
    const qreal distance = event->position().x() - m_pressX;
    if (m_scrollEnabled && (m_dragging || qAbs(distance) > DragThreshold)) {
        m_dragging = true;
        m_offset = clamped(m_pressOffset - distance);
        update();
    }
}

void RibbonelScrollView::mouseReleaseEvent(QMouseEvent *event) {
    if (!std::exchange(m_dragging, false))
        m_strip->touchesEnded(mapTo(m_strip, event->position()));
}
