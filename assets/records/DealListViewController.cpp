/*
 * Builds four instances of the same order page, which differ only in title and filter string, and
 * hands them to the inherited strip of pages. They are created once, when the screen loads, and
 * each then fetches its own list.
 */
#include "assets/records/DealListViewController.h"

#include "assets/records/DealDetailViewController.h"
#include "assets/records/RecordNavigation.h"
#include "core/widgets/Ribbonel.h"
#include "platform/FilledSurface.h"
#include "platform/WhiteSurface.h"

namespace {
// The builder string is set before the page is handed on, because the page derives its server
// filter from it when it first loads.
DealDetailViewController *dealPage(const QString &title, const QString &builder) {
    auto *page = new DealDetailViewController;
    page->setViewTitle(title);
    page->setBuilder(builder);
    return page;
}
} // namespace

void DealListViewController::viewDidLoad() {
    StripPagesViewController::viewDidLoad();
    setNavTitle(QStringLiteral("交易列表"));
    initDealListVC();
}

void DealListViewController::initDealListVC() {
    m_allDealVC = dealPage(QStringLiteral("全部交易"), QStringLiteral("all"));
    m_ingDealVC = dealPage(QStringLiteral("确认中"), QStringLiteral("ing"));
    m_finDealVC = dealPage(QStringLiteral("买入"), QStringLiteral("fin"));
    m_cloDealVC = dealPage(QStringLiteral("卖出"), QStringLiteral("clo"));
    // The order of this list is the order of the pages.
    loadPages({m_allDealVC, m_ingDealVC, m_finDealVC, m_cloDealVC}, 14);
    WhiteSurface::apply(pageControl());
    FilledSurface::apply(pageViewController(), QColor(235, 235, 241));
}

void DealListViewController::viewWillAppear(bool animated) {
    StripPagesViewController::viewWillAppear(animated);
    RecordNavigation::hideBottomBar(this);
}

void DealListViewController::leftAction() {
    // The default way back is taken only when popToStep reports that it did not handle the step.
    if (!RecordNavigation::popToStep(this))
        StripPagesViewController::leftAction();
}
