/*
 * Shows the strip's layers through a sideways-shifted viewport and sorts mouse input into taps and
 * drags. Scroll calls, animation steps and drags all write m_offset, the content x at the left
 * edge, and paintEvent() shifts the painter by it. A press starts a possible tap, which movement
 * or beginDrag() cancels; otherwise the release goes to the strip.
 */
#include "core/widgets/RibbonelScrollView.h"

#include "core/widgets/Ribbonel.h"
#include "platform/Animation.h"
#include "platform/DragArbiter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int ScrollDuration = 300;
} // namespace

RibbonelScrollView::RibbonelScrollView(Ribbonel *strip)
    : QWidget(strip)
    , m_strip(strip) {
    DragArbiter::ensureInstalled();
}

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
    // Adding 1 keeps qFuzzyCompare usable when an offset is 0, where its relative tolerance
    // shrinks to nothing.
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
    // Tested last so that a rect wider than the viewport ends up showing its left edge.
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

bool RibbonelScrollView::canScroll(qreal delta) const {
    // A positive delta lowers the offset. Clamping the full content width yields the largest
    // offset: content 500 in a 300 wide view gives 200.
    return m_scrollEnabled && (delta > 0 ? m_offset > 0 : m_offset < clamped(m_contentWidth));
}

void RibbonelScrollView::beginDrag() {
    Animation::finish(m_animation);
    m_dragging = true;
    m_tapping = false;
    m_dragStartOffset = m_offset;
}

void RibbonelScrollView::dragBy(qreal delta) {
    if (!m_scrollEnabled)
        return;
    // The delta counts from the start of the drag, not from the previous move.
    m_offset = clamped(m_dragStartOffset - delta);
    update();
}

void RibbonelScrollView::endDrag(qreal) {
    m_dragging = false;
}

void RibbonelScrollView::mousePressEvent(QMouseEvent *event) {
    Animation::finish(m_animation);
    m_tapping = true;
    m_pressPosition = event->globalPosition();
}

void RibbonelScrollView::mouseMoveEvent(QMouseEvent *event) {
    const QPointF moved = event->globalPosition() - m_pressPosition;
    // Once cleared, the flag stays so until the next press, even if the pointer returns.
    if (qMax(qAbs(moved.x()), qAbs(moved.y())) >= DragArbiter::LockDistance)
        m_tapping = false;
}

void RibbonelScrollView::mouseReleaseEvent(QMouseEvent *event) {
    if (std::exchange(m_tapping, false))
        m_strip->touchesEnded(mapTo(m_strip, event->position()));
}
