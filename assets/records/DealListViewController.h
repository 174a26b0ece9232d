#pragma once

#include "core/screens/StripPagesViewController.h"

class DealDetailViewController;

// "交易列表": the signed-in user's orders in four pages (all, still confirming, buys, sales) under a strip of
// their titles.
class DealListViewController : public StripPagesViewController {
    Q_OBJECT
public:
    DealDetailViewController *allDealVC() const { return m_allDealVC; }
    DealDetailViewController *ingDealVC() const { return m_ingDealVC; }
    DealDetailViewController *finDealVC() const { return m_finDealVC; }
    DealDetailViewController *cloDealVC() const { return m_cloDealVC; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void leftAction() override;

private:
    void initDealListVC();

    DealDetailViewController *m_allDealVC = nullptr;
    DealDetailViewController *m_ingDealVC = nullptr;
    DealDetailViewController *m_finDealVC = nullptr;
    DealDetailViewController *m_cloDealVC = nullptr;
};
