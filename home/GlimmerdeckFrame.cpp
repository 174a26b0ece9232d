/*
 * Shows the items as pages side by side and makes them endless when the list carries a copy of the
 * last item in front and of the first at the end. The timer, the arrow keys and a drag only set a
 * new offset; scrollViewDidScroll() follows it, leaps from a copy to the real page, moves the dots
 * and tells the delegate. Mouse taps come through eventFilter() and keyboard clicks through
 * m_shownPage, and both end in singleTapGestureRecognizer().
 */
#include "home/GlimmerdeckFrame.h"

#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/PageControl.h"
#include "platform/PagingScrollView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {
// Compared with the sum of both distances: a release 3 across and 2 down is a tap, 3 and 3 is not.
constexpr int TapSlop = 6;
}

GlimmerdeckFrame::GlimmerdeckFrame(const QRect &frame, GlimmerdeckFrameDelegate *delegate,
                                   const QList<GlimmerdeckItem> &imageItems, bool isAuto, qreal ctrlY, QWidget *parent)
    : QWidget(parent)
    , m_items(imageItems)
    , m_isAutoPlay(isAuto)
    , m_delegate(delegate) {
    setGeometry(frame);
    const int w = frame.width();
    const int h = frame.height();
    const int count = int(m_items.size());

    m_scrollView = new PagingScrollView(this);
    m_scrollView->setGeometry(0, 0, w, h);
    m_scrollView->setPagingEnabled(true);
    m_scrollView->installEventFilter(this);

    m_pageControl = new PageControl(this);
    m_pageControl->setGeometry(0, int(h - ctrlY), w, 10);
    m_pageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The two copies get no dot: five items show three.
    m_pageControl->setNumberOfPages(count >= 2 ? count - 2 : count);
    m_pageControl->setCurrentPage(0);
    m_pageControl->setPageIndicatorImage(Image::named(QStringLiteral("shangcheng_indicator_white.png")));
    m_pageControl->setCurrentPageIndicatorImage(Image::named(QStringLiteral("shangcheng_indicator_yellow.png")));
    m_pageControl->setVisible(count >= 2);

    m_scrollView->setContentWidth(qreal(w) * count);
    const QPixmap placeholder = Image::named(QStringLiteral("缺省图片"));
    for (int i = 0; i < count; ++i) {
        m_items[i].index = i;
        auto *page = new ImageView(m_scrollView->contentView());
        page->setGeometry(i * w, 0, w, h);
        page->setContentMode(ImageView::ContentMode::ScaleAspectFill);
        page->setAttribute(Qt::WA_TransparentForMouseEvents);
        page->setProperty("tag", i);
        page->setImageWithURL(QUrl(m_items.at(i).url), placeholder);
    }
    // Covers the whole frame but lets the mouse through to the scroll view, so it serves the
    // keyboard and accessibility alone.
    m_shownPage = new Button(this);
    m_shownPage->setGeometry(0, 0, w, h);
    m_shownPage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shownPage->setFocusPolicy(Qt::TabFocus);
    m_shownPage->installEventFilter(this);
    // value() yields a default item for an empty list, where at() would be out of range.
    m_shownPage->setAccessibleName(m_items.value(count >= 2 ? 1 : 0).theme);
    connect(m_shownPage, &Button::clicked, this, &GlimmerdeckFrame::singleTapGestureRecognizer);
    // Watched from here on: sizing the content is no scroll.
    connect(m_scrollView, &PagingScrollView::didScroll, this, &GlimmerdeckFrame::scrollViewDidScroll);
    connect(m_scrollView, &PagingScrollView::didEndDragging, this, &GlimmerdeckFrame::scrollViewDidEndDragging);
    if (count > 1) {
        // Page 0 is the copy of the last picture, so the first real one is at page 1.
        m_scrollView->setContentOffsetX(w);
        if (m_isAutoPlay)
            scheduleAdvance();
    }
}

void GlimmerdeckFrame::scheduleAdvance() {
    // Each new wait outdates the one before it: a callback holding an older number returns without
    // turning the page.
    const quint64 generation = ++m_advanceGeneration;
    Clock::shared()->singleShot(AdvanceInterval, this, [this, generation] {
        if (generation != m_advanceGeneration)
            return;
        // A banner the keyboard is on stays until the keyboard leaves it; the focus a tapping user never moved
        // holds nothing.
        if (m_shownPage->hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            scheduleAdvance();
        else
            switchFocusImageItems();
    });
}

void GlimmerdeckFrame::switchFocusImageItems() {
    // Outdates a waiting timer when this is called from elsewhere, so the page does not turn twice
    // in quick succession.
    ++m_advanceGeneration;
    const qreal w = pageWidth();
    if (w <= 0)
        return;
    // Goes to the next page start: with pages 300 wide, offset 300 leads to 600, and so does 450.
    const qreal target = std::trunc((m_scrollView->contentOffsetX() + w) / w) * w;
    m_scrollView->setContentOffsetX(target, true);
    if (m_items.size() >= 2 && m_isAutoPlay)
        scheduleAdvance();
}

void GlimmerdeckFrame::scrollViewDidScroll() {
    // The jump below can report a scroll of its own. That nested call is dropped here, and the
    // outer one goes on with the new offset.
    if (m_jumping)
        return;
    const qreal w = pageWidth();
    const int count = int(m_items.size());
    if (w <= 0)
        return;
    qreal offset = m_scrollView->contentOffsetX();
    if (count >= 3) {
        // The copies at the two ends stand for the far real pictures: land on those without a visible move.
        qreal jump = -1;
        // With five items 300 wide, reaching 1200 lands on 300 and reaching 0 lands on 900. A jump
        // of -1 means none is due.
        if (offset >= w * (count - 1))
            jump = w;
        else if (offset <= 0)
            jump = w * (count - 2);
        if (jump >= 0) {
            m_jumping = true;
            m_scrollView->setContentOffsetX(jump);
            m_jumping = false;
            offset = jump;
        }
    }
    // Adding half a page picks the one that fills most of the view: at width 300, offset 440 still
    // gives page 1 and 460 gives page 2.
    int page = int(std::trunc((offset + w * 0.5) / w));
    if (count >= 2) {
        // Turns a page into a dot: with three dots, pages 1 to 3 become 0 to 2, the copy at page 4
        // becomes 0 and the copy at page 0 becomes 2.
        const int pages = m_pageControl->numberOfPages();
        if (page > pages)
            page = 0;
        else if (page >= 1)
            page -= 1;
        else
            page = pages - 1;
    }
    // Compared before the dots move, so the delegate hears of a change of page and not of every
    // scroll step.
    if (page != m_pageControl->currentPage() && m_delegate)
        m_delegate->currentItem(this, page);
    m_pageControl->setCurrentPage(page);
    m_shownPage->setAccessibleName(m_items.value(count >= 2 ? page + 1 : page).theme);
}

bool GlimmerdeckFrame::turnByKey(const QKeyEvent *key) {
    const qreal w = pageWidth();
    // Arrow keys of a keypad carry the keypad's modifier.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) || !plain || w <= 0 || m_items.size() < 2)
        return false;
    // Counts from the nearest page, so a key pressed late in a running turn adds a full step:
    // offset 290 of 300 and the right arrow lead to 600. Stepping onto a copy is resolved by
    // scrollViewDidScroll().
    const qreal page = std::round(m_scrollView->contentOffsetX() / w) + (key->key() == Qt::Key_Right ? 1 : -1);
    m_scrollView->setContentOffsetX(page * w, true);
    return true;
}

void GlimmerdeckFrame::scrollViewDidEndDragging(bool willDecelerate) {
    const qreal w = pageWidth();
    if (willDecelerate || w <= 0)
        return;
    // A drag held still before it ends carries on to the start of the page after the one it stopped in.
    m_scrollView->setContentOffsetX(std::trunc((m_scrollView->contentOffsetX() + w) / w) * w, true);
}

void GlimmerdeckFrame::singleTapGestureRecognizer() {
    const qreal w = pageWidth();
    const int i = w > 0 ? int(std::trunc(m_scrollView->contentOffsetX() / w)) : -1;
    if (!m_delegate)
        return;
    // The index counts the copies too, as m_items does. The pointer leads into this carousel's own
    // list, so it holds only as long as the carousel; without a valid page the delegate gets null.
    m_delegate->foucusImageFrame(this, i >= 0 && i < m_items.size() ? &m_items.at(i) : nullptr);
}

bool GlimmerdeckFrame::eventFilter(QObject *watched, QEvent *event) {
    // The arrows turn the pages rather than move the focus, as they would on a button.
    if (watched == m_shownPage && event->type() == QEvent::KeyPress && turnByKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_scrollView) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The press is only noted and still reaches the scroll view, so a drag can start from
            // it.
            m_pressPosition = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   (static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_pressPosition).manhattanLength() <
                       TapSlop) {
            // The delegate may take the carousel away with the header it rebuilds; then the release ends here,
            // since nothing is left to deliver it to.
            const QPointer<GlimmerdeckFrame> alive(this);
            singleTapGestureRecognizer();
            if (!alive)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
