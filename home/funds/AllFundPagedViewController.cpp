/*
 * Runs a tab strip and a swipeable pager over one list of pages, so that a tap and a swipe end in
 * the same current index. viewDidLoad builds the buttons, pages, strip and pager, then requests
 * the tags; processTask puts the reply into the filter state, which the drawer edits through a
 * pointer. Confirming the drawer pushes a new screen that gets the choices as a dictionary, while
 * the pages here stay as they are.
 */
#include "home/funds/AllFundPagedViewController.h"

#include "core/api/FundApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/Ribbonel.h"
#include "home/funds/AllFundSelectView.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundViewController.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/ViewOwner.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

#include <QHBoxLayout>

namespace {
constexpr int StripHeight = 35;
// Titles and Types run in parallel: a tab's index is also its page's index in m_vcArray, so an
// entry must be added, moved or removed at the same place in both.
const QStringList Titles = {QStringLiteral("全部"),   QStringLiteral("股票型"), QStringLiteral("混合型"),
                            QStringLiteral("债券型"), QStringLiteral("商品型"), QStringLiteral("QDII"),
                            QStringLiteral("货币型")};
const QList<FundApi::FundType> Types = {FundApi::FundType::All,  FundApi::FundType::Stock,     FundApi::FundType::Mixed,
                                        FundApi::FundType::Bond, FundApi::FundType::Commodity, FundApi::FundType::Qdii,
                                        FundApi::FundType::Money};
} // namespace

AllFundPagedViewController::AllFundPagedViewController(QWidget *parent)
    : FullScreenViewController(parent) {}

AllFundSelectView *AllFundPagedViewController::selectView() const {
    return m_selectView;
}

void AllFundPagedViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("全部基金"));

    auto *rightItems = new QWidget(this);
    m_filterButton = new Button(QStringLiteral("筛选"), rightItems);
    m_filterButton->setFont(Fonts::system(15));
    m_filterButton->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    m_filterButton->setFixedSize(36, 20);
    m_searchButton = new Button(rightItems);
    m_searchButton->setFixedSize(20, 20);
    m_searchButton->setAccessibleName(QStringLiteral("搜索"));
    m_searchButton->setBackgroundImage(Image::named(QStringLiteral("自选-搜索按钮"), QSize(20, 20)));
    auto *layout = new QHBoxLayout(rightItems);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_filterButton);
    layout->addWidget(m_searchButton);
    // The width is the sum of the parts: 36 for the filter button, 10 of spacing and 20 for the
    // search button.
    rightItems->setFixedSize(66, 20);
    navigationItem()->setRightItem(rightItems);
    connect(m_filterButton, &Button::clicked, this, [this] { showFilter(); });
    connect(m_searchButton, &Button::clicked, this, [this] { toSearch(); });

    for (FundApi::FundType type : Types) {
        if (type == FundApi::FundType::Money)
            m_vcArray.append(new AllMoneyFundViewController(type));
        else
            m_vcArray.append(new AllFundViewController(type));
    }

    m_segmentedControl = new Ribbonel(Titles, this);
    m_segmentedControl->setFont(Fonts::system(14));
    m_segmentedControl->setTextColor(QColor(0x666666));
    m_segmentedControl->setSelectedTextColor(QColor(0x53a3ed));
    m_segmentedControl->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_segmentedControl->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_segmentedControl->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_segmentedControl->setSegmentWidthStyle(Ribbonel::WidthStyleDynamic);
    m_segmentedControl->setShowVerticalDivider(true);
    WhiteSurface::apply(m_segmentedControl);
    connect(m_segmentedControl, &Ribbonel::valueChanged, this,
            &AllFundPagedViewController::segmentedControlChangedValue);

    m_pageViewController = new PageViewController(this);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);
    // A palette, not a style sheet: a style sheet here would style every row of every page as it is made.
    m_pageViewController->setAutoFillBackground(true);
    QPalette grey = m_pageViewController->palette();
    grey.setColor(QPalette::Window, QColor(0xf5f5f5));
    m_pageViewController->setPalette(grey);
    // Page 0 matches the initial m_currentIndex of 0.
    m_pageViewController->setViewControllers({m_vcArray.first()}, PageViewController::Forward, false);
    m_segmentedControl->show();
    m_pageViewController->show();

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(235, 235, 241));
    setPalette(pal);

    DataCenter::datacenter()->requestServer(constructNetTask(FundApi::tags()));
    // A resize that came before the strip existed placed nothing, so the layout is done here. The
    // base handler gets a null event this way and must not read it.
    resizeEvent(nullptr);
}

void AllFundPagedViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the strip; there is nothing to place then.
    if (!m_segmentedControl)
        return;
    m_segmentedControl->setGeometry(0, 0, width(), StripHeight);
    // The pager takes what the strip leaves: 565 of a height of 600, and 0, not a negative height,
    // below 35.
    m_pageViewController->setGeometry(0, StripHeight, width(), qMax(0, height() - StripHeight));
}

void AllFundPagedViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

QList<ViewController *> AllFundPagedViewController::childViewControllersOnScreen() const {
    return m_pageViewController ? QList<ViewController *>{m_pageViewController} : QList<ViewController *>{};
}

void AllFundPagedViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != FundApi::TagsPath)
        return;
    // The tags may arrive before or after the drawer is first opened. The state is filled either
    // way; an existing drawer must reload its lists, while a later one loads them in showFilter.
    m_filterState.setTags(ReplyModels::result(task->datas).toObject());
    if (m_selectView)
        m_selectView->reloadLevels();
}

void AllFundPagedViewController::segmentedControlChangedValue(int index) {
    // Choosing the current tab again does nothing, and an index outside the list is dropped, so
    // at() below stays in range.
    if (index == m_currentIndex || index < 0 || index >= m_vcArray.size())
        return;
    // The pages move the way the tabs lie: from 2 to 5 forward, from 5 to 2 in reverse.
    // m_currentIndex must still hold the old index here, so it is updated afterwards.
    m_pageViewController->setViewControllers(
        {m_vcArray.at(index)}, index < m_currentIndex ? PageViewController::Reverse : PageViewController::Forward,
        true);
    m_currentIndex = index;
}

ViewController *AllFundPagedViewController::viewControllerBefore(PageViewController *, ViewController *page) {
    const int index = int(m_vcArray.indexOf(page));
    // The first page and a page not in the list, whose index is -1, both answer null: nothing lies
    // before them.
    return index > 0 ? m_vcArray.at(index - 1) : nullptr;
}

ViewController *AllFundPagedViewController::viewControllerAfter(PageViewController *, ViewController *page) {
    const int index = int(m_vcArray.indexOf(page));
    // The lower check matters for a page not in the list: its -1 would otherwise lead to page 0.
    // For the last page, 6, the sum 7 is not below 7 and the answer is null.
    return index >= 0 && index + 1 < m_vcArray.size() ? m_vcArray.at(index + 1) : nullptr;
}

void AllFundPagedViewController::didFinishAnimating(PageViewController *pager, bool, ViewController *, bool completed) {
    // A swipe that did not complete leaves the index and the strip as they were.
    if (!completed)
        return;
    // The index is stored before the strip is moved, so a change reported back with the same index
    // would end at the first check of segmentedControlChangedValue.
    m_currentIndex = int(m_vcArray.indexOf(pager->viewControllers().value(0)));
    m_segmentedControl->setSelectedSegmentIndex(m_currentIndex, true, false);
}

void AllFundPagedViewController::showFilter() {
    // The drawer is built on first use and kept for later openings. The guarded pointer turns null
    // if the drawer is deleted, and the next call then builds a new one.
    if (!m_selectView) {
        m_selectView = new AllFundSelectView(&m_filterState);
        ViewOwner::tie(m_selectView, this);
        connect(m_selectView, &AllFundSelectView::confirmed, this, &AllFundPagedViewController::pushFilterResult);
        m_selectView->reloadLevels();
    }
    if (Window *window = hostWindow())
        window->addOverlay(m_selectView);
}

void AllFundPagedViewController::toSearch() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("SearchViewController")), true);
}

void AllFundPagedViewController::pushFilterResult() {
    NavigationController *nav = navigationController();
    // Checked before a result screen is made, so that none is created without a stack to take it.
    if (!nav)
        return;
    FullScreenViewController *result = nullptr;
    if (m_filterState.isMoneyType())
        result = new AllMoneyFundViewController;
    else
        result = new AllFundViewController;
    // The choices are handed over before the push, so the result screen has them by the time it is
    // shown.
    result->setPassDic({{QStringLiteral("searchDic"), m_filterState.searchDic()}});
    nav->pushViewController(result, true);
}
