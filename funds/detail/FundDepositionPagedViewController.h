/*
 * Declares a screen that acts as data source and delegate of its own pager, so it both supplies
 * the neighbouring pages and hears when a turn ends. The pager and the strip exist only once the
 * view has loaded.
 */
#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/PageViewController.h"

class Ribbonel;

// The fund's archive: the profile ("基金概况") and the portfolio ("投资组合") under a two-segment strip.
class FundDepositionPagedViewController : public FullScreenViewController,
                                          public PageViewControllerDataSource,
                                          public PageViewControllerDelegate {
    Q_OBJECT
public:
    explicit FundDepositionPagedViewController(QWidget *parent = nullptr);

    // Null until viewDidLoad() has run, as is the strip below.
    PageViewController *pageViewController() const { return m_pageViewController; }
    Ribbonel *segmentedControl() const { return m_segmentedControl; }
    QList<ViewController *> vcArray() const { return m_vcArray; }
    int currentIndex() const { return m_currentIndex; }

    // Connected to the strip's valueChanged; turns the pager to the page at that index.
    void segmentedControlChangedValue(int index);

    ViewController *viewControllerBefore(PageViewController *pager, ViewController *page) override;
    ViewController *viewControllerAfter(PageViewController *pager, ViewController *page) override;
    void didFinishAnimating(PageViewController *pager, bool finished, ViewController *previous,
                            bool completed) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    QList<ViewController *> childViewControllersOnScreen() const override;

private:
    PageViewController *m_pageViewController = nullptr;
    Ribbonel *m_segmentedControl = nullptr;
    // The pages in strip order; a position here is also the segment's index.
    QList<ViewController *> m_vcArray;
    QStringList m_vcTitleArray;
    // Position in m_vcArray of the page shown, used to pick the direction of the next turn.
    int m_currentIndex = 0;
};
