/*
 * Holds one vertical offset and funnels its moves through applyOffset(), which stores it, has the
 * subclass lay out its content and emits didScroll(). Changes of height or size go through
 * setNeedsLayout(), which postpones the layout while the view is hidden. A drag runs beginDrag(),
 * dragBy() and endDrag(), and may leave the range until the closing animation brings it back. The
 * mouse handlers move nothing themselves; they tell a tap from a drag.
 */
#include "platform/ScrollView.h"

#include "platform/Animation.h"
#include "platform/DragArbiter.h"
#include "platform/RefreshControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {
constexpr int BounceDuration = 200;
constexpr qreal WheelStep = 60;
quint64 layouts = 0;
} // namespace

ScrollView::ScrollView(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    DragArbiter::ensureInstalled();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Qt sets this attribute on the window when the keyboard moved the focus, so focus gained
        // by a click does not scroll the content.
        if (now && isAncestorOf(now) && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            scrollIntoView(now);
    });
}

ScrollView::~ScrollView() = default;

qreal ScrollView::maxOffsetY() const {
    // Content shorter than the view would put the maximum below the minimum, which qBound() does
    // not allow. With a top inset of 20, content of 300 and a height of 500, the sum is -200, so
    // both ends are -20.
    return qMax(minOffsetY(), m_contentHeight + m_bottomInset - height());
}

qreal ScrollView::clamped(qreal offset) const {
    return qBound(minOffsetY(), offset, maxOffsetY());
}

void ScrollView::setContentHeight(qreal height) {
    setContentHeightAndOffset(height, m_offset);
}

bool ScrollView::isMoving() const {
    return m_dragging || m_animation;
}

void ScrollView::setContentHeightAndOffset(qreal height, qreal offset) {
    m_contentHeight = height;
    // A moving view keeps its offset even outside the range; clamping here would cut short the
    // pull past an end.
    setNeedsLayout(!isMoving() ? clamped(offset) : m_offset);
}

void ScrollView::setContentInsets(qreal top, qreal bottom) {
    // Only the range changes here: the offset stays and nothing is laid out until the next move or
    // layout.
    m_topInset = top;
    m_bottomInset = bottom;
}

void ScrollView::setContentOffsetY(qreal offset, bool animated) {
    Animation::finish(m_animation);
    if (!animated) {
        // Not clamped: a caller that needs the offset within range clamps it first.
        applyOffset(offset);
        return;
    }
    // Read after the earlier animation is finished, so the new one starts from where that left the
    // content.
    const qreal from = m_offset;
    m_animation = Animation::run(this, BounceDuration,
                                 [this, from, offset](qreal t) { applyOffset(from + (offset - from) * t); });
}

void ScrollView::scrollToTop(bool animated) {
    setContentOffsetY(minOffsetY(), animated);
}

quint64 ScrollView::layoutPasses() {
    return layouts;
}

void ScrollView::applyOffset(qreal offset) {
    m_offset = offset;
    m_layoutPending = false;
    ++layouts;
    // layoutContent() may set the content height and so re-enter this method. Restoring the former
    // value, instead of false, keeps the flag up until the outermost pass is done.
    const bool nested = m_layingOut;
    m_layingOut = true;
    layoutContent();
    m_layingOut = nested;
    Q_EMIT didScroll();
}

void ScrollView::setNeedsLayout(qreal offset) {
    // A hidden view lays out once as it shows, however often it changed meanwhile; rows measured while the content
    // is laid out place the rest at once.
    if (isVisible() || m_layingOut)
        applyOffset(offset);
    else {
        m_offset = offset;
        m_layoutPending = true;
    }
}

void ScrollView::layoutIfNeeded() {
    if (m_layoutPending)
        applyOffset(m_offset);
}

void ScrollView::showEvent(QShowEvent *) {
    layoutIfNeeded();
}

void ScrollView::resizeEvent(QResizeEvent *) {
    setNeedsLayout(m_dragging ? m_offset : clamped(m_offset));
}

bool ScrollView::canScroll(qreal delta) const {
    // A positive delta is a finger moving down, which lowers the offset and so needs room above;
    // any other delta needs room below.
    return delta > 0 ? m_offset > minOffsetY() : m_offset < maxOffsetY();
}

void ScrollView::beginDrag() {
    Animation::finish(m_animation);
    // The press has become a drag, so its release must not count as a tap.
    m_pressed = false;
    m_dragging = true;
    m_dragStartOffset = m_offset;
}

void ScrollView::dragBy(qreal delta) {
    // The delta is the whole distance since beginDrag(), not a step. From offset 10 with a minimum
    // of 0, a drag of 50 gives -40, which is halved to -20.
    qreal offset = m_dragStartOffset - delta;
    // Past either end the content follows the finger at half speed.
    if (offset < minOffsetY())
        offset = minOffsetY() - (minOffsetY() - offset) / 2;
    else if (offset > maxOffsetY())
        offset = maxOffsetY() + (offset - maxOffsetY()) / 2;
    applyOffset(offset);
}

void ScrollView::endDrag(qreal) {
    // Sent while isDragging() still holds and before the clamp is worked out, so insets changed by
    // a slot decide where the content settles.
    Q_EMIT willEndDragging();
    m_dragging = false;
    if (clamped(m_offset) != m_offset)
        setContentOffsetY(clamped(m_offset), true);
}

void ScrollView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A press stops content that is still gliding.
    Animation::finish(m_animation);
    m_pressed = true;
    m_pressPosition = event->globalPosition();
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent *event) {
    // A finger that wandered off is no tap, even when the drag went to nobody.
    const QPointF moved = event->globalPosition() - m_pressPosition;
    if (m_pressed && qMax(qAbs(moved.x()), qAbs(moved.y())) >= DragArbiter::LockDistance)
        m_pressed = false;
    event->accept();
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event) {
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        tapped(event->position().toPoint());
}

void ScrollView::scrollIntoView(const QWidget *widget) {
    // In the view's own coordinates, so 0 is its visible top whatever the offset.
    const QRect shown(widget->mapTo(this, QPoint(0, 0)), widget->size());
    qreal delta = 0;
    if (shown.top() < 0 || shown.height() > height())
        delta = shown.top();
    else if (shown.bottom() >= height())
        delta = shown.bottom() + 1 - height();
    if (delta != 0)
        setContentOffsetY(clamped(m_offset + delta));
}

void ScrollView::wheelEvent(QWheelEvent *event) {
    // Pixel deltas are used as they come; otherwise a notch of 120 angle units moves 60 pixels.
    // Turning the wheel up is positive and lowers the offset, and the clamp keeps the wheel from
    // pulling past an end.
    const qreal delta =
        event->pixelDelta().isNull() ? event->angleDelta().y() / 120.0 * WheelStep : qreal(event->pixelDelta().y());
    applyOffset(clamped(m_offset - delta));
    event->accept();
}

void ScrollView::addHeaderWithCallback(std::function<void()> callback) {
    // One header at a time: adding another destroys the former and its callback. The footer works
    // alike.
    delete m_header;
    m_header = new RefreshControl(this, RefreshControl::Kind::Header, std::move(callback));
}

void ScrollView::addFooterWithCallback(std::function<void()> callback) {
    delete m_footer;
    m_footer = new RefreshControl(this, RefreshControl::Kind::Footer, std::move(callback));
}

void ScrollView::headerBeginRefreshing() {
    if (m_header)
        m_header->beginRefreshing();
}

void ScrollView::headerEndRefreshing() {
    if (m_header)
        m_header->endRefreshing();
}

void ScrollView::footerBeginRefreshing() {
    if (m_footer)
        m_footer->beginRefreshing();
}

void ScrollView::footerEndRefreshing() {
    if (m_footer)
        m_footer->endRefreshing();
}

bool ScrollView::isHeaderRefreshing() const {
    return m_header && m_header->isRefreshing();
}

bool ScrollView::isFooterRefreshing() const {
    return m_footer && m_footer->isRefreshing();
}
