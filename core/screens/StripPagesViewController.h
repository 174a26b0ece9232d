#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/PageViewController.h"

#include <QList>

class Ribbonel;

// A screen of swipeable pages under a strip of their titles; swiping and tapping the strip keep the two in step.
// A page names itself through FolioswitchDelegate, else by its title.
class StripPagesViewController : public FullScreenViewController,
                                 public PageViewControllerDataSource,
                                 public PageViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int StripHeight = 40;

    const QList<ViewController *> &pages() const { return m_pages; }
    Ribbonel *pageControl() const { return m_pageControl; }
    QWidget *detailView() const { return m_detailView; }
    PageViewController *pageViewController() const { return m_pageViewController; }

    QStringList titleLabels() const;
    void updateTitleLabels();
    ViewController *selectedController() const;
    void setSelectedPageIndex(int index, bool animated);
    void pageControlValueChanged(int index);

    ViewController *viewControllerBefore(PageViewController *pager, ViewController *page) override;
    ViewController *viewControllerAfter(PageViewController *pager, ViewController *page) override;
    void didFinishAnimating(PageViewController *pager, bool finished, ViewController *previous,
                            bool completed) override;

protected:
    // Builds the pager and the strip over `pages`, showing the first; the strip's font is `fontSize` pixels.
    void loadPages(const QList<ViewController *> &pages, int fontSize);
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    QList<ViewController *> childViewControllersOnScreen() const override;
    // A page has come into view by a swipe or a tap on the strip.
    virtual void pageCameIntoView(ViewController *page) { Q_UNUSED(page) }
    int shownIndex() const;

private:
    QList<ViewController *> m_pages;
    Ribbonel *m_pageControl = nullptr;
    QWidget *m_detailView = nullptr;
    PageViewController *m_pageViewController = nullptr;
};
