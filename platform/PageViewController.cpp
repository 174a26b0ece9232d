/*
 * Walks the data source both ways from one page to build the row, and keeps the index of the page
 * shown in m_current. Setting a page and ending a swipe both go through showPage(), which loads
 * the page and hands over the appearance. A swipe does not ask the data source again, so the row
 * stays as the last setViewControllers() built it.
 */
#include "platform/PageViewController.h"

#include "platform/PagingScrollView.h"

PageViewController::PageViewController(QWidget *parent)
    : ViewController(parent)
    , m_scroll(new PagingScrollView(this)) {
    m_scroll->setPagingEnabled(true);
    connect(m_scroll, &PagingScrollView::didEndDecelerating, this, &PageViewController::swipeEnded);
}

QList<ViewController *> PageViewController::viewControllers() const {
    return m_current >= 0 ? QList<ViewController *>{m_pages.at(m_current)} : QList<ViewController *>{};
}

QList<ViewController *> PageViewController::childViewControllersOnScreen() const {
    return viewControllers();
}

// The whole row of pages around `current`, as the data source names them; a page joins the row unloaded.
void PageViewController::lineUp(ViewController *current) {
    QList<ViewController *> pages{current};
    if (m_dataSource) {
        // Each walk ends at the first null, so a data source that names its pages in a ring would
        // keep it going for ever.
        for (ViewController *page = current; (page = m_dataSource->viewControllerBefore(this, page));)
            pages.prepend(page);
        for (ViewController *page = current; (page = m_dataSource->viewControllerAfter(this, page));)
            pages.append(page);
    }
    for (ViewController *page : std::as_const(pages)) {
        if (m_pages.contains(page))
            continue;
        page->setParent(m_scroll->contentView());
        addChildViewController(page);
        page->show();
    }
    // Held by pointer, as its index can change with the row: a new page put in front moves it from
    // 0 to 1.
    ViewController *shown = m_current >= 0 ? m_pages.at(m_current) : nullptr;
    m_pages = pages;
    m_current = int(pages.indexOf(shown));
    // Laid out while m_current still names the old page, so the offset rests there and an animated
    // move in setViewControllers() starts from it.
    layoutPages();
    showPage(int(pages.indexOf(current)));
}

// Makes the page at `index` the one shown: it loads now if it never was, and takes over the appearance from
// the page shown before.
void PageViewController::showPage(int index) {
    if (index == m_current)
        return;
    ViewController *previous = m_current >= 0 ? m_pages.at(m_current) : nullptr;
    ViewController *next = m_pages.at(index);
    m_current = index;
    next->loadViewIfNeeded();
    if (!isOnScreen())
        return;
    // Both pages begin their transitions before either ends, the old one first each time.
    if (previous)
        previous->beginAppearanceTransition(false, false);
    next->beginAppearanceTransition(true, false);
    if (previous)
        previous->endAppearanceTransition();
    next->endAppearanceTransition();
}

void PageViewController::setViewControllers(const QList<ViewController *> &controllers, NavigationDirection,
                                            bool animated) {
    if (controllers.isEmpty())
        return;
    lineUp(controllers.first());
    m_scroll->setContentOffsetX(qreal(m_current) * m_scroll->width(), animated);
}

void PageViewController::layoutPages() {
    const int w = width();
    m_scroll->setGeometry(rect());
    m_scroll->setContentWidth(qreal(w) * m_pages.size());
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setGeometry(i * w, 0, w, height());
    // Puts the page shown back at the left edge after a resize: page 2 goes from offset 640 to 800
    // when the width grows from 320 to 400.
    m_scroll->setContentOffsetX(qreal(qMax(0, m_current)) * w);
}

void PageViewController::resizeEvent(QResizeEvent *) {
    layoutPages();
}

void PageViewController::swipeEnded() {
    const int page = m_scroll->currentPage();
    if (page < 0 || page >= m_pages.size())
        return;
    // Read before showPage() changes m_current. A swipe that came back finds the same index, so
    // showPage() does nothing and the delegate hears completed as false.
    ViewController *previous = m_current >= 0 ? m_pages.at(m_current) : nullptr;
    const bool completed = page != m_current;
    showPage(page);
    if (m_delegate)
        m_delegate->didFinishAnimating(this, true, previous, completed);
}
