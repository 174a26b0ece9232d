#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/PageViewController.h"

class DealDetailViewController;
class Ribbonel;

// "交易列表": the signed-in user's orders in four pages (all, still confirming, buys, sales) under a strip of
// their titles; swiping and tapping the strip keep the two in step.
class DealListViewController : public FullScreenViewController,
                               public PageViewControllerDataSource,
                               public PageViewControllerDelegate {
    Q_OBJECT
public:
    Ribbonel *pageControl() const { return m_pageControl; }
    QWidget *detailView() const { return m_detailView; }
    PageViewController *pageViewController() const { return m_pageViewController; }
    const QList<ViewController *> &pages() const { return m_pages; }
    DealDetailViewController *allDealVC() const { return m_allDealVC; }
    DealDetailViewController *ingDealVC() const { return m_ingDealVC; }
    DealDetailViewController *finDealVC() const { return m_finDealVC; }
    DealDetailViewController *cloDealVC() const { return m_cloDealVC; }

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
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    QList<ViewController *> childViewControllersOnScreen() const override;
    void leftAction() override;

private:
    void initDealListVC();
    int shownIndex() const;

    Ribbonel *m_pageControl = nullptr;
    QWidget *m_detailView = nullptr;
    QList<ViewController *> m_pages;
    PageViewController *m_pageViewController = nullptr;
    DealDetailViewController *m_allDealVC = nullptr;
    DealDetailViewController *m_ingDealVC = nullptr;
    DealDetailViewController *m_finDealVC = nullptr;
    DealDetailViewController *m_cloDealVC = nullptr;
};
