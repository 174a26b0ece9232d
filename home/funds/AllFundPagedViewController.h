/*
 * Declares a screen that is both data source and delegate of its own pager: the pager asks it for
 * neighbouring pages and reports finished swipes, and the tab strip reports to the same object.
 * The filter state is held by value, so the choices outlast any one drawer.
 */
#pragma once

#include "core/screens/FullScreenViewController.h"
#include "home/funds/AllFundFilterState.h"
#include "platform/PageViewController.h"

#include <QPointer>

class AllFundSelectView;
class Ribbonel;

// "全部基金": seven pages of funds by type under a tab strip, the tag filter drawer whose result opens as a new
// screen, and the search.
class AllFundPagedViewController : public FullScreenViewController,
                                   public PageViewControllerDataSource,
                                   public PageViewControllerDelegate {
    Q_OBJECT
public:
    explicit AllFundPagedViewController(QWidget *parent = nullptr);

    PageViewController *pageViewController() const { return m_pageViewController; }
    Ribbonel *segmentedControl() const { return m_segmentedControl; }
    QList<ViewController *> vcArray() const { return m_vcArray; }
    int currentIndex() const { return m_currentIndex; }
    // Hands out the state itself, not a copy; an open drawer shows a change only after its
    // reloadLevels.
    AllFundFilterState &filterState() { return m_filterState; }
    AllFundSelectView *selectView() const;

    void segmentedControlChangedValue(int index);
    void showFilter();
    void toSearch();
    // "确定" of the drawer: the result screen for the choices made.
    void pushFilterResult();

    ViewController *viewControllerBefore(PageViewController *pager, ViewController *page) override;
    ViewController *viewControllerAfter(PageViewController *pager, ViewController *page) override;
    void didFinishAnimating(PageViewController *pager, bool finished, ViewController *previous,
                            bool completed) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    QList<ViewController *> childViewControllersOnScreen() const override;

private:
    PageViewController *m_pageViewController = nullptr;
    Ribbonel *m_segmentedControl = nullptr;
    QList<ViewController *> m_vcArray;
    // Counts tabs and m_vcArray entries alike; written after a tab choice or a completed swipe.
    int m_currentIndex = 0;
    Button *m_filterButton = nullptr;
    Button *m_searchButton = nullptr;
    // The drawer keeps a plain pointer to this member, so it must not be used after the screen is
    // gone.
    AllFundFilterState m_filterState;
    // Null until the first showFilter.
    QPointer<AllFundSelectView> m_selectView;
};
