#pragma once

#include "platform/DragScroller.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;
class RefreshControl;

// A vertically scrolling view moved by dragging (with the phone's rubber band past either end) or by the wheel.
// Drags come from the drag arbiter, so a vertical drag over a horizontal scroller inside still moves this view.
// Subclasses place their content in layoutContent() from contentOffsetY(): at once while the view shows, and once
// as it shows for any number of changes of size and content height made while it was hidden. A pull-down
// header and a pull-up footer can start a refresh and a load-more. A control inside that the keyboard moves the focus
// to scrolls into view.
class ScrollView : public QWidget, public DragScroller {
    Q_OBJECT
public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    // Content layouts of every scroll view since the process began: what a bench counts per screen opened.
    static quint64 layoutPasses();
    // Lays the content out now if a change made while it was hidden asked for it.
    void layoutIfNeeded();

    qreal contentOffsetY() const { return m_offset; }
    void setContentOffsetY(qreal offset, bool animated = false);
    qreal contentHeight() const { return m_contentHeight; }
    void setContentHeight(qreal height);
    qreal topInset() const { return m_topInset; }
    qreal bottomInset() const { return m_bottomInset; }
    void setContentInsets(qreal top, qreal bottom);
    qreal minOffsetY() const { return -m_topInset; }
    qreal maxOffsetY() const;
    bool isDragging() const { return m_dragging; }
    void scrollToTop(bool animated);

    // Pull-to-refresh and load-more.
    void addHeaderWithCallback(std::function<void()> callback);
    void addFooterWithCallback(std::function<void()> callback);
    void headerBeginRefreshing();
    void headerEndRefreshing();
    void footerBeginRefreshing();
    void footerEndRefreshing();
    bool isHeaderRefreshing() const;
    bool isFooterRefreshing() const;
    RefreshControl *refreshHeader() const { return m_header; }
    RefreshControl *refreshFooter() const { return m_footer; }

    Qt::Orientation scrollOrientation() const override { return Qt::Vertical; }
    bool canScroll(qreal delta) const override;
    void beginDrag() override;
    void dragBy(qreal delta) override;
    void endDrag(qreal delta) override;

Q_SIGNALS:
    void didScroll();
    // The finger left the view; the offset is still where the drag left it.
    void willEndDragging();

protected:
    virtual void layoutContent() {}
    // A press and release without a drag.
    virtual void tapped(const QPoint &position) { Q_UNUSED(position) }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Scrolls `widget`, inside the content, wholly into view; its top first when it is taller than the view.
    void scrollIntoView(const QWidget *widget);
    // Sets the content's height and moves the view to `offset` with one layout, as setContentHeight() does; a drag or
    // a scroll under way keeps its own offset.
    void setContentHeightAndOffset(qreal height, qreal offset);
    // Whether a finger or an animation moves the content.
    bool isMoving() const;

private:
    // Moves the content to `offset` and lays it out now.
    void applyOffset(qreal offset);
    // Moves the content to `offset` and lays it out now, or as the view shows when it is hidden.
    void setNeedsLayout(qreal offset);
    qreal clamped(qreal offset) const;

    qreal m_offset = 0;
    qreal m_contentHeight = 0;
    qreal m_topInset = 0;
    qreal m_bottomInset = 0;
    bool m_layoutPending = false;
    bool m_layingOut = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
    qreal m_dragStartOffset = 0;
    QPointer<QVariantAnimation> m_animation;
    RefreshControl *m_header = nullptr;
    RefreshControl *m_footer = nullptr;
};
