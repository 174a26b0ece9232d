/*
 * Scrolls by placing one content widget at minus m_offset; each change of the offset goes through
 * applyOffset(), which emits didScroll(). A drag runs through beginDrag(), dragBy() and endDrag(),
 * which picks a resting place and calls settle(). Only settle() reports didEndDecelerating(), so
 * moves made by setContentOffsetX() stay silent on that signal.
 */
#include "platform/PagingScrollView.h"

#include "platform/Animation.h"
#include "platform/Clock.h"
#include "platform/DragArbiter.h"

#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

namespace {
// A drag this far moves to the next page even when it ends nearer the old one.
constexpr qreal PageTurnDistance = 40;
constexpr int SettleDuration = 250;
// A finger that has not moved for this long lifts without a flick.
constexpr qint64 StillMsec = 100;
} // namespace

PagingScrollView::PagingScrollView(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this)) {
    setAttribute(Qt::WA_StyledBackground);
    DragArbiter::ensureInstalled();
}

void PagingScrollView::setContentWidth(qreal width) {
    m_contentWidth = width;
    applyOffset(qBound(0.0, m_offset, maxOffset()));
}

qreal PagingScrollView::maxOffset() const {
    return qMax(0.0, m_contentWidth - width());
}

int PagingScrollView::currentPage() const {
    return width() > 0 ? int(std::lround(m_offset / width())) : 0;
}

void PagingScrollView::setContentOffsetX(qreal offset, bool animated) {
    // Counted even when the offset stays the same, as the call alone tells endDrag() that a
    // handler has chosen the place.
    ++m_movesFromCode;
    Animation::finish(m_animation);
    if (!animated) {
        applyOffset(offset);
        return;
    }
    const qreal from = m_offset;
    m_animation = Animation::run(this, SettleDuration,
                                 [this, from, offset](qreal t) { applyOffset(from + (offset - from) * t); });
}

void PagingScrollView::applyOffset(qreal offset) {
    m_offset = offset;
    // Only the widget's place is rounded; m_offset keeps its fraction. The content is at least as
    // wide as the view, even with no content width set.
    m_content->setGeometry(int(std::lround(-offset)), 0, int(std::ceil(qMax(m_contentWidth, qreal(width())))),
                           height());
    Q_EMIT didScroll();
}

void PagingScrollView::settle(qreal target) {
    Animation::finish(m_animation);
    const qreal from = m_offset;
    m_animation = Animation::run(
        this, SettleDuration, [this, from, target](qreal t) { applyOffset(from + (target - from) * t); },
        [this] { Q_EMIT didEndDecelerating(); });
}

void PagingScrollView::swipe(int pages) {
    // With three pages 320 wide, one page on from page 2 asks for 960 and is held to 640.
    const qreal target = m_paging ? (currentPage() + pages) * qreal(width()) : m_offset + pages * qreal(width());
    settle(qBound(0.0, target, maxOffset()));
}

void PagingScrollView::resizeEvent(QResizeEvent *) {
    applyOffset(m_offset);
}

bool PagingScrollView::canScroll(qreal delta) const {
    // A positive delta is a finger moving right, which lowers the offset, so it needs room on the
    // left.
    return delta > 0 ? m_offset > 0 : m_offset < maxOffset();
}

void PagingScrollView::beginDrag() {
    Animation::finish(m_animation);
    m_dragStartOffset = m_offset;
    m_lastDragMoveMsec = Clock::shared()->msecsSinceEpoch();
}

void PagingScrollView::dragBy(qreal delta) {
    // `delta` counts from the start of the drag, so the halving does not add up: from offset 0, 60
    // to the right gives -30, and coming back to 20 gives -10.
    qreal offset = m_dragStartOffset - delta;
    // Past either end the content follows the finger at half speed.
    if (offset < 0)
        offset /= 2;
    else if (offset > maxOffset())
        offset = maxOffset() + (offset - maxOffset()) / 2;
    // A call that leaves the offset alone does not renew the time, so a finger held still counts
    // as stopped.
    if (offset != m_offset)
        m_lastDragMoveMsec = Clock::shared()->msecsSinceEpoch();
    applyOffset(offset);
}

void PagingScrollView::endDrag(qreal delta) {
    // A directly connected slot may call setContentOffsetX() during the emit; the changed count
    // then keeps settle() from overriding that move.
    const quint64 moves = m_movesFromCode;
    Q_EMIT didEndDragging(Clock::shared()->msecsSinceEpoch() - m_lastDragMoveMsec < StillMsec);
    if (m_movesFromCode != moves)
        return;
    qreal target = qBound(0.0, m_offset, maxOffset());
    if (m_paging && width() > 0) {
        const int startPage = int(std::lround(m_dragStartOffset / width()));
        int page = int(std::lround(m_offset / width()));
        // From page 1 at width 320, a drag of -50 reaches offset 370, which still rounds to page
        // 1, so the distance turns it to page 2. qMax keeps a page further on that a longer drag
        // has reached.
        if (delta <= -PageTurnDistance)
            page = qMax(page, startPage + 1);
        else if (delta >= PageTurnDistance)
            page = qMin(page, startPage - 1);
        target = qBound(0.0, page * qreal(width()), maxOffset());
    }
    settle(target);
}

void PagingScrollView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A touch stops a settling page where it is, as on the phone.
    Animation::finish(m_animation);
    event->accept();
}
