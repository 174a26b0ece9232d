/*
 * Keeps a strip of titles and a pager in step over one list of pages, where a page's position is
 * also its tab's index. A tap on the strip moves the pager, and a completed swipe moves the strip;
 * both then tell the subclass which page came into view. A subclass calls loadPages() first, since
 * the pager and the strip do not exist before it.
 */
#include "core/screens/StripPagesViewController.h"

#include "core/screens/FolioswitchDelegate.h"
#include "core/widgets/Ribbonel.h"
#include "platform/Fonts.h"

void StripPagesViewController::loadPages(const QList<ViewController *> &pages, int fontSize) {
    m_pages = pages;
    m_detailView = new QWidget(this);
    m_pageViewController = new PageViewController(m_detailView);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);

    // The titles are read from m_pages, so the list has to be stored before the strip is built.
    m_pageControl = new Ribbonel(titleLabels(), this);
    connect(m_pageControl, &Ribbonel::valueChanged, this, &StripPagesViewController::pageControlValueChanged);
    m_pageControl->setAutoFillBackground(true);
    m_pageControl->setFont(Fonts::system(fontSize));
    m_pageControl->setTextColor(QColor(0x666666));
    m_pageControl->setSelectedTextColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_pageControl->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_pageControl->setShowVerticalDivider(true);
    m_detailView->show();
    m_pageViewController->show();
    m_pageControl->show();
    // Lays out the new widgets at once instead of waiting for the next real resize. The event is
    // null here, so an override must not read it unchecked.
    resizeEvent(nullptr);
    setSelectedPageIndex(0, false);
}

void StripPagesViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize can come before loadPages(). The strip is created last, so once it exists the pager
    // and its container do too.
    if (!m_pageControl)
        return;
    m_pageControl->setGeometry(0, 0, width(), StripHeight);
    // The pages get what the strip leaves: a height of 640 gives 600, and one below 40 gives 0
    // rather than a negative height.
    m_detailView->setGeometry(0, StripHeight, width(), qMax(0, height() - StripHeight));
    m_pageViewController->setGeometry(m_detailView->rect());
}

void StripPagesViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (m_pages.isEmpty())
        return;
    // Puts the selected page back into the pager and reads the titles again, as a page may have
    // changed its own meanwhile.
    m_pageViewController->setViewControllers({selectedController()}, PageViewController::Forward, false);
    updateTitleLabels();
}

QList<ViewController *> StripPagesViewController::childViewControllersOnScreen() const {
    return m_pageViewController ? QList<ViewController *>{m_pageViewController} : QList<ViewController *>{};
}

QStringList StripPagesViewController::titleLabels() const {
    QStringList titles;
    for (ViewController *page : m_pages) {
        const auto *named = dynamic_cast<const FolioswitchDelegate *>(page);
        if (named && !named->viewControllerTitle().isEmpty())
            titles.append(named->viewControllerTitle());
        else if (!page->title().isEmpty())
            titles.append(page->title());
        else
            titles.append(tr("NoTitle"));
    }
    return titles;
}

void StripPagesViewController::updateTitleLabels() {
    const QStringList titles = titleLabels();
    m_pageControl->setSectionTitles(titles);
    // A page without a title of its own is named by its tab, as a screen reader finds it.
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i)->title().isEmpty())
            m_pages.at(i)->setAccessibleName(titles.at(i));
    }
}

ViewController *StripPagesViewController::selectedController() const {
    // Index 0 stands in until the strip exists; an index outside the list gives null.
    return m_pages.value(m_pageControl ? m_pageControl->selectedSegmentIndex() : 0);
}

void StripPagesViewController::setSelectedPageIndex(int index, bool animated) {
    if (index < 0 || index >= m_pages.size())
        return;
    m_pageControl->setSelectedSegmentIndex(index);
    m_pageViewController->setViewControllers({m_pages.at(index)}, PageViewController::Forward, animated);
}

int StripPagesViewController::shownIndex() const {
    // Gives -1 when the pager shows none of the pages.
    return int(m_pages.indexOf(m_pageViewController->viewControllers().value(0)));
}

void StripPagesViewController::pageControlValueChanged(int index) {
    // Read before the pager is changed, as afterwards it would already name the new page. From
    // page 1, a tap on tab 3 moves forward and reports the page; a tap on tab 1 reports nothing.
    const int shown = shownIndex();
    ViewController *page = m_pages.value(index);
    if (!page)
        return;
    m_pageViewController->setViewControllers(
        {page}, index > shown ? PageViewController::Forward : PageViewController::Reverse, false);
    if (index != shown)
        pageCameIntoView(page);
}

ViewController *StripPagesViewController::viewControllerBefore(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(page));
    return index > 0 ? m_pages.at(index - 1) : nullptr;
}

ViewController *StripPagesViewController::viewControllerAfter(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(page));
    // An unknown page has index -1, and -1 + 1 would pass the upper bound and return the first
    // page, hence the check from below.
    return index >= 0 && index + 1 < m_pages.size() ? m_pages.at(index + 1) : nullptr;
}

void StripPagesViewController::didFinishAnimating(PageViewController *, bool, ViewController *, bool completed) {
    // An abandoned swipe leaves the old page on show, so the strip stays where it is.
    if (!completed)
        return;
    const int index = shownIndex();
    m_pageControl->setSelectedSegmentIndex(index);
    if (ViewController *page = m_pages.value(index))
        pageCameIntoView(page);
}
