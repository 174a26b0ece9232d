#pragma once

#include "platform/ViewController.h"

class PageViewController;
class PagingScrollView;

class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    virtual ViewController *viewControllerBefore(PageViewController *pager, ViewController *page) = 0;
    virtual ViewController *viewControllerAfter(PageViewController *pager, ViewController *page) = 0;
};

class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    // A swipe has settled; `completed` is false when it came back to the page it started from.
    virtual void didFinishAnimating(PageViewController *pager, bool finished, ViewController *previous,
                                    bool completed) = 0;
};

// Pages side by side that the user swipes between, as the data source lines them up. A page is loaded the
// first time it is shown (set or swiped to), not before, and only the page shown follows the pager's
// appearance: a page swiped away has disappeared.
class PageViewController : public ViewController {
    Q_OBJECT
public:
    enum NavigationDirection { Forward, Reverse };

    explicit PageViewController(QWidget *parent = nullptr);

    void setDataSource(PageViewControllerDataSource *dataSource) { m_dataSource = dataSource; }
    void setDelegate(PageViewControllerDelegate *delegate) { m_delegate = delegate; }

    // Shows `controllers`' first page; the direction only says where it slides in from.
    void setViewControllers(const QList<ViewController *> &controllers, NavigationDirection direction, bool animated);
    // The page shown.
    QList<ViewController *> viewControllers() const;
    PagingScrollView *scrollView() const { return m_scroll; }

protected:
    QList<ViewController *> childViewControllersOnScreen() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void lineUp(ViewController *current);
    void showPage(int index);
    void layoutPages();
    void swipeEnded();

    PageViewControllerDataSource *m_dataSource = nullptr;
    PageViewControllerDelegate *m_delegate = nullptr;
    PagingScrollView *m_scroll;
    QList<ViewController *> m_pages;
    int m_current = -1;
};
