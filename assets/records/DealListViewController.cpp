#include "assets/records/DealListViewController.h"

#include "assets/records/DealDetailViewController.h"
#include "assets/records/RecordNavigation.h"
#include "core/widgets/Ribbonel.h"
#include "platform/Fonts.h"

namespace {
constexpr int StripHeight = 40;

DealDetailViewController *dealPage(const QString &title, const QString &builder) {
    auto *page = new DealDetailViewController;
    page->setViewTitle(title);
    page->setBuilder(builder);
    return page;
}
} // namespace

void DealListViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("交易列表"));
    initDealListVC();
}

void DealListViewController::initDealListVC() {
    m_allDealVC = dealPage(QStringLiteral("全部交易"), QStringLiteral("all"));
    m_ingDealVC = dealPage(QStringLiteral("确认中"), QStringLiteral("ing"));
    m_finDealVC = dealPage(QStringLiteral("买入"), QStringLiteral("fin"));
    m_cloDealVC = dealPage(QStringLiteral("卖出"), QStringLiteral("clo"));
    m_pages = {m_allDealVC, m_ingDealVC, m_finDealVC, m_cloDealVC};

    m_detailView = new QWidget(this);
    m_pageViewController = new PageViewController(m_detailView);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);
    m_pageViewController->setAutoFillBackground(true);

    m_pageControl = new Ribbonel(titleLabels(), this);
    connect(m_pageControl, &Ribbonel::valueChanged, this, &DealListViewController::pageControlValueChanged);
    m_pageControl->setAutoFillBackground(true);
    m_pageControl->setPalette(QPalette(Qt::white));
    m_pageControl->setFont(Fonts::system(14));
    m_pageControl->setTextColor(QColor(0x666666));
    m_pageControl->setSelectedTextColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_pageControl->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_pageControl->setShowVerticalDivider(true);
    m_detailView->show();
    m_pageViewController->show();
    m_pageControl->show();
    resizeEvent(nullptr);
    setSelectedPageIndex(0, false);
}

void DealListViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (!m_pageControl)
        return;
    m_pageControl->setGeometry(0, 0, width(), StripHeight);
    m_detailView->setGeometry(0, StripHeight, width(), qMax(0, height() - StripHeight));
    m_pageViewController->setGeometry(m_detailView->rect());
}

void DealListViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    RecordNavigation::hideBottomBar(this);
    if (!m_pages.isEmpty() && selectedController())
        m_pageViewController->setViewControllers({selectedController()}, PageViewController::Forward, false);
    updateTitleLabels();
}

QList<ViewController *> DealListViewController::childViewControllersOnScreen() const {
    return m_pageViewController ? QList<ViewController *>{m_pageViewController} : QList<ViewController *>{};
}

QStringList DealListViewController::titleLabels() const {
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

void DealListViewController::updateTitleLabels() {
    m_pageControl->setSectionTitles(titleLabels());
}

ViewController *DealListViewController::selectedController() const {
    return m_pages.value(m_pageControl->selectedSegmentIndex());
}

void DealListViewController::setSelectedPageIndex(int index, bool animated) {
    if (index < 0 || index >= m_pages.size())
        return;
    m_pageControl->setSelectedSegmentIndex(index, false, false);
    m_pageViewController->setViewControllers({m_pages.at(index)}, PageViewController::Forward, animated);
    QPalette pal = m_pageViewController->palette();
    pal.setColor(QPalette::Window, QColor(235, 235, 241));
    m_pageViewController->setPalette(pal);
}

int DealListViewController::shownIndex() const {
    return int(m_pages.indexOf(m_pageViewController->viewControllers().value(0)));
}

void DealListViewController::pageControlValueChanged(int index) {
    ViewController *page = m_pages.value(index);
    if (!page)
        return;
    m_pageViewController->setViewControllers(
        {page}, index > shownIndex() ? PageViewController::Forward : PageViewController::Reverse, false);
}

ViewController *DealListViewController::viewControllerBefore(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(page));
    return index > 0 ? m_pages.at(index - 1) : nullptr;
}

ViewController *DealListViewController::viewControllerAfter(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(page));
    return index >= 0 && index + 1 < m_pages.size() ? m_pages.at(index + 1) : nullptr;
}

void DealListViewController::didFinishAnimating(PageViewController *, bool, ViewController *, bool completed) {
    if (completed)
        m_pageControl->setSelectedSegmentIndex(shownIndex(), false, false);
}

void DealListViewController::leftAction() {
    if (!RecordNavigation::popToStep(this))
        FullScreenViewController::leftAction();
}
