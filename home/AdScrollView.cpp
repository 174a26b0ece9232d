/*
 * Makes three fixed pages look like an endless ring: the view rests on the middle page, and each
 * finished move shifts the index by one, redraws the three pictures and jumps back to the middle.
 * Timer ticks and swipes both end in scrollViewDidEndDecelerating(), which does that work. The
 * ring index is shared by the banners, while the dots keep their own page number. Pictures must be
 * set before the page control, which takes its number of dots from them.
 */
#include "home/AdScrollView.h"

#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/Window.h"

namespace {
// Outlives a single banner, so a new one continues where the last stood. It may come from a longer
// ring, hence the modulo in showRing(). Starting at 1 puts the second picture in the middle first.
int ringIndex = 1;
constexpr int ScreenWidth = Window::Width;
constexpr int PageControlDelay = 100;
} // namespace

AdScrollView::AdScrollView(QWidget *parent)
    : PagingScrollView(parent)
    , m_leftImageView(new ImageView(contentView()))
    , m_centerImageView(new ImageView(contentView()))
    , m_rightImageView(new ImageView(contentView()))
    , m_centerButton(new Button(contentView())) {
    setPagingEnabled(true);
    setContentWidth(3 * ScreenWidth);
    connect(m_centerButton, &Button::clicked, this, &AdScrollView::centerTapped);
    connect(this, &PagingScrollView::didEndDecelerating, this, &AdScrollView::scrollViewDidEndDecelerating);
    layoutPages();
    setContentOffsetX(ScreenWidth);
    scheduleTick(MoveInterval);
}

int AdScrollView::currentIndex() {
    return ringIndex;
}

void AdScrollView::resetCurrentIndex() {
    ringIndex = 1;
}

void AdScrollView::layoutPages() {
    const int h = height() * ScreenWidth / 375;
    m_leftImageView->setGeometry(0, 0, ScreenWidth, h);
    m_centerImageView->setGeometry(ScreenWidth, 0, ScreenWidth, h);
    m_rightImageView->setGeometry(2 * ScreenWidth, 0, ScreenWidth, h);
    m_centerButton->setGeometry(m_centerImageView->geometry());
    for (int i = 0; i < m_titleLabels.size(); ++i)
        m_titleLabels.at(i)->setGeometry(i * ScreenWidth + 10, height() - 40, ScreenWidth, 20);
}

void AdScrollView::setFrame(const QRect &frame) {
    // The geometry comes first because layoutPages() reads height(). The dots lie in the
    // superview's coordinates, so their position adds this banner's own y().
    setGeometry(frame);
    layoutPages();
    if (m_pageControl) {
        const int pages = m_pageControl->numberOfPages();
        m_pageControl->resize(pages * 20, 20);
        m_pageControl->move(ScreenWidth / 2 - m_pageControl->width() / 2, y() + height() - 10 - 10);
    }
}

void AdScrollView::setImageNameArray(const QStringList &names) {
    m_imageViewArray.clear();
    for (const QString &name : names)
        m_imageViewArray << Image::named(name);
    showRing();
}

void AdScrollView::showRing() {
    const int n = int(m_imageViewArray.size());
    if (n == 0)
        return;
    // A ring of fewer than three pictures repeats them rather than reading past its end.
    const int c = ringIndex % n;
    // With three pictures and c = 0, the left page gets (0 + 3 - 1) % 3 = 2 and the right page 1.
    // Adding n keeps the left index from going negative.
    m_leftImageView->setImage(m_imageViewArray.at((c + n - 1) % n));
    m_centerImageView->setImage(m_imageViewArray.at(c));
    m_rightImageView->setImage(m_imageViewArray.at((c + n + 1) % n));
}

void AdScrollView::setPageControlShowStyle(PageControlShowStyle style) {
    if (style == None)
        return;
    // Deleting the old dots clears the QPointer that a pending hand-over captured, so that
    // callback finds nothing to attach.
    delete m_pageControl;
    m_pageControl = new PageControl;
    const int pages = int(m_imageViewArray.size());
    m_pageControl->setNumberOfPages(pages);
    m_pageControl->resize(pages * 20, 20);
    const int top = y() + height();
    if (style == Left)
        m_pageControl->move(10, top - 20);
    else if (style == Right)
        m_pageControl->move(ScreenWidth - m_pageControl->width(), top - 20);
    else
        m_pageControl->move(ScreenWidth / 2 - m_pageControl->width() / 2, top - 10 - 10);
    // Page 1 matches the starting value of the ring index.
    m_pageControl->setCurrentPage(1);
    m_pageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dots belong beside the banner, in its superview, once that exists.
    QPointer<PageControl> control = m_pageControl;
    Clock::shared()->singleShot(PageControlDelay, this, [this, control] {
        if (control && parentWidget()) {
            control->setParent(parentWidget());
            control->show();
            control->raise();
        }
    });
}

void AdScrollView::setAdTitleArray(const QStringList &titles, PageControlShowStyle style) {
    if (style == None)
        return;
    qDeleteAll(m_titleLabels);
    m_titleLabels.clear();
    const Qt::Alignment alignment = style == Left ? Qt::AlignLeft : style == Center ? Qt::AlignHCenter : Qt::AlignRight;
    for (int i = 0; i < 3; ++i) {
        auto *label = new Label(contentView());
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setFont(Fonts::system(14));
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Titles repeat when there are fewer than three: with two, the third label shows the first
        // title again.
        label->setText(titles.isEmpty() ? QString() : titles.at(i % titles.size()));
        label->show();
        m_titleLabels << label;
    }
    layoutPages();
}

void AdScrollView::scheduleTick(int msec) {
    // A pending single shot is not cancelled but outdated: if tick 4 is waiting and a swipe
    // schedules tick 5, tick 4 finds the numbers differ and does nothing.
    const quint64 generation = ++m_tickGeneration;
    Clock::shared()->singleShot(msec, this, [this, generation] {
        if (generation != m_tickGeneration)
            return;
        animalMoveImage();
        scheduleTick(MoveInterval);
    });
}

void AdScrollView::animalMoveImage() {
    setContentOffsetX(2 * ScreenWidth, true);
    // Marks the coming settle step as the timer's own, so it does not schedule another tick. If
    // the step is called again after the jump back, it finds the offset in the middle and returns.
    m_isTimeUp = true;
    Clock::shared()->singleShot(MoveSettle, this, [this] { scrollViewDidEndDecelerating(); });
}

void AdScrollView::scrollViewDidEndDecelerating() {
    const int n = int(m_imageViewArray.size());
    if (n == 0)
        return;
    const qreal offset = contentOffsetX();
    int page = m_pageControl ? m_pageControl->currentPage() : 0;
    if (offset == 0) {
        ringIndex = (ringIndex + n - 1) % n;
        page = (page + n - 1) % n;
    } else if (offset == 2 * ScreenWidth) {
        // Index and dot wrap separately: with three pictures, moving right from 2 gives (2 + 3 +
        // 1) % 3 = 0. An offset between pages changes neither.
        ringIndex = (ringIndex + n + 1) % n;
        page = (page + n + 1) % n;
    } else {
        return;
    }
    if (m_pageControl)
        m_pageControl->setCurrentPage(page);
    showRing();
    setContentOffsetX(ScreenWidth);
    // A timer move has its next tick scheduled by scheduleTick() already. Only a swipe restarts
    // the wait here, giving the new picture its full interval.
    if (!m_isTimeUp)
        scheduleTick(MoveInterval);
    m_isTimeUp = false;
}

void AdScrollView::centerTapped() {
    if (m_actionInAdBanner)
        m_actionInAdBanner(m_pageControl ? m_pageControl->currentPage() : 0);
}
