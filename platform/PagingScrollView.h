#pragma once

#include "platform/DragScroller.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// A horizontally scrolling view whose content is a row of pages as wide as the view. A swipe settles on the
// nearest page in the swipe's direction and then reports didEndDecelerating(); moving it from code reports
// nothing. Pages are children of contentView(), placed in content coordinates. Drags come from the drag arbiter,
// so a horizontal swipe over a vertical list inside still turns the page.
class PagingScrollView : public QWidget, public DragScroller {
    Q_OBJECT
public:
    explicit PagingScrollView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_content; }
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    qreal contentOffsetX() const { return m_offset; }
    void setContentOffsetX(qreal offset, bool animated = false);
    void setPagingEnabled(bool paging) { m_paging = paging; }
    // The page the view shows, by its left edge.
    int currentPage() const;

    // A swipe from the current page by `pages` (negative: to the left), as a finger would do it.
    void swipe(int pages);

    Qt::Orientation scrollOrientation() const override { return Qt::Horizontal; }
    bool canScroll(qreal delta) const override;
    void beginDrag() override;
    void dragBy(qreal delta) override;
    void endDrag(qreal delta) override;

Q_SIGNALS:
    void didScroll();
    // A drag let go of: `willDecelerate` is false when the finger had stopped before it lifted. A handler that moves
    // the view from code here takes the place of settling on a page.
    void didEndDragging(bool willDecelerate);
    void didEndDecelerating();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qreal maxOffset() const;
    void applyOffset(qreal offset);
    void settle(qreal target);

    QWidget *m_content;
    qreal m_contentWidth = 0;
    qreal m_offset = 0;
    bool m_paging = false;
    qreal m_dragStartOffset = 0;
    qint64 m_lastDragMoveMsec = 0;
    quint64 m_movesFromCode = 0;
    QPointer<QVariantAnimation> m_animation;
};
