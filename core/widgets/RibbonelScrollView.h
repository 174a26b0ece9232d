#pragma once

#include "platform/DragScroller.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;
class Ribbonel;

// The strip's horizontally scrolling surface. A tap goes on to the strip; a drag, handed over by the drag
// arbiter, scrolls when scrolling is on.
class RibbonelScrollView : public QWidget, public DragScroller {
    Q_OBJECT
public:
    explicit RibbonelScrollView(Ribbonel *strip);

    qreal contentOffsetX() const { return m_offset; }
    void setContentOffsetX(qreal offset, bool animated = false);
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isDragging() const { return m_dragging; }
    // Scrolls the least distance that shows `rect` (content coordinates), or as much of it as fits.
    void scrollRectToVisible(const QRectF &rect, bool animated);

    Qt::Orientation scrollOrientation() const override { return Qt::Horizontal; }
    bool canScroll(qreal delta) const override;
    void beginDrag() override;
    void dragBy(qreal delta) override;
    void endDrag(qreal delta) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qreal clamped(qreal offset) const;

    Ribbonel *m_strip;
    qreal m_offset = 0;
    qreal m_contentWidth = 0;
    bool m_scrollEnabled = true;
    bool m_dragging = false;
    bool m_tapping = false;
    QPointF m_pressPosition;
    qreal m_dragStartOffset = 0;
    QPointer<QVariantAnimation> m_animation;
};
