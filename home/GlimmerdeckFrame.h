#pragma once

#include "home/GlimmerdeckItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class Button;
class QKeyEvent;
class GlimmerdeckFrame;
class PageControl;
class PagingScrollView;

class GlimmerdeckFrameDelegate {
public:
    virtual ~GlimmerdeckFrameDelegate() = default;
    // A page was tapped; `item` is null when the tap named no item. The carousel may be deleted here.
    virtual void foucusImageFrame(GlimmerdeckFrame *frame, const GlimmerdeckItem *item) {
        Q_UNUSED(frame)
        Q_UNUSED(item)
    }
    // The real picture shown changed, counted from 0.
    virtual void currentItem(GlimmerdeckFrame *frame, int page) {
        Q_UNUSED(frame)
        Q_UNUSED(page)
    }
};

// The paged banner carousel: one full-width page per item, page dots, a step forward every 7 s and endless
// looping. The caller hands a looping list: for n >= 2 pictures, a copy of the last, the n pictures and a copy
// of the first. For the keyboard and a screen reader the page shown is a button named by its item's theme: Return
// opens it as a tap does, Left and Right turn the pages, and the carousel holds still while it has the focus.
class GlimmerdeckFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int AdvanceInterval = 7000;

    GlimmerdeckFrame(const QRect &frame, GlimmerdeckFrameDelegate *delegate, const QList<GlimmerdeckItem> &imageItems,
                     bool isAuto, qreal ctrlY, QWidget *parent = nullptr);

    GlimmerdeckFrameDelegate *delegate() const { return m_delegate; }
    void setDelegate(GlimmerdeckFrameDelegate *delegate) { m_delegate = delegate; }
    const QList<GlimmerdeckItem> &items() const { return m_items; }
    bool isAutoPlay() const { return m_isAutoPlay; }
    PagingScrollView *scrollView() const { return m_scrollView; }
    PageControl *pageControl() const { return m_pageControl; }
    Button *shownPageButton() const { return m_shownPage; }

    // The steps the carousel takes by itself, reachable for the owner and tests.
    void switchFocusImageItems();
    void singleTapGestureRecognizer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scrollViewDidScroll();
    void scrollViewDidEndDragging(bool willDecelerate);
    void scheduleAdvance();
    // Turns a page left or right, as a swipe does; false for any other key.
    bool turnByKey(const QKeyEvent *key);
    qreal pageWidth() const { return width(); }

    QList<GlimmerdeckItem> m_items;
    bool m_isAutoPlay = false;
    GlimmerdeckFrameDelegate *m_delegate = nullptr;
    PagingScrollView *m_scrollView = nullptr;
    PageControl *m_pageControl = nullptr;
    Button *m_shownPage = nullptr;
    // Only the newest scheduled advance runs; an older one finds the generation moved on.
    quint64 m_advanceGeneration = 0;
    bool m_jumping = false;
    QPoint m_pressPosition;
};
