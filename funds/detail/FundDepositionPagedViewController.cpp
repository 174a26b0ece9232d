/*
 * Hosts two pages under a strip of titles and keeps the strip, the pager and the current index in
 * step. A tap on the strip turns the pager and records the new index. A page turn reported by the
 * pager goes the other way: the index is read back from the page now shown and passed on to the
 * strip. The pages are created once, when the view loads, and live in one list whose order has to
 * match the titles.
 */
#include "funds/detail/FundDepositionPagedViewController.h"

#include "core/widgets/Ribbonel.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/Fonts.h"
#include "platform/ScreenRegistry.h"
#include "platform/WhiteSurface.h"

namespace {
constexpr int StripHeight = 35;
const QColor PageBackground(235, 235, 241);
} // namespace

FundDepositionPagedViewController::FundDepositionPagedViewController(QWidget *parent)
    : FullScreenViewController(parent)
    , m_vcTitleArray{QStringLiteral("基金概况"), QStringLiteral("投资组合")} {}

void FundDepositionPagedViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>().fundName);
    rightBtn()->hide();
    m_currentIndex = 0;

    // Each page gets the parameters before the pager shows it, because the profile page reads its
    // FundInfo from them as it loads.
    for (const QString &className :
         {QStringLiteral("FundDepositionViewController"), QStringLiteral("FundDepositionViewController2")}) {
        ViewController *page = ScreenRegistry::shared()->create(className);
        if (auto *full = qobject_cast<FullScreenViewController *>(page))
            full->setPassDic(passDic());
        m_vcArray.append(page);
    }

    m_segmentedControl = new Ribbonel(m_vcTitleArray, this);
    m_segmentedControl->setFont(Fonts::system(15));
    m_segmentedControl->setTextColor(QColor(0x666666));
    m_segmentedControl->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_segmentedControl->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_segmentedControl->setSelectedTextColor(QColor(0x53a3ed));
    m_segmentedControl->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_segmentedControl->setShowVerticalDivider(true);
    WhiteSurface::apply(m_segmentedControl);
    connect(m_segmentedControl, &Ribbonel::valueChanged, this,
            &FundDepositionPagedViewController::segmentedControlChangedValue);

    m_pageViewController = new PageViewController(this);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);
    // The first page goes in without animation and matches the index of 0 set above.
    m_pageViewController->setViewControllers({m_vcArray.first()}, PageViewController::Forward, false);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PageBackground);
    setPalette(palette);
    m_pageViewController->setPalette(palette);
}

void FundDepositionPagedViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize may arrive before viewDidLoad() has created the strip and the pager.
    if (!m_segmentedControl)
        return;
    m_segmentedControl->setGeometry(0, 0, width(), StripHeight);
    m_pageViewController->setGeometry(0, StripHeight, width(), height() - StripHeight);
}

QList<ViewController *> FundDepositionPagedViewController::childViewControllersOnScreen() const {
    return m_pageViewController ? QList<ViewController *>{m_pageViewController} : QList<ViewController *>{};
}

// Choosing the page already shown does nothing. A higher index slides forward and a lower one
// back, so going from 1 to 0 uses Reverse.
void FundDepositionPagedViewController::segmentedControlChangedValue(int index) {
    if (index == m_currentIndex || index >= m_vcArray.size())
        return;
    m_pageViewController->setViewControllers(
        {m_vcArray.at(index)}, index > m_currentIndex ? PageViewController::Forward : PageViewController::Reverse,
        true);
    m_currentIndex = index;
}

// The first page and an unknown page, for which indexOf() gives -1, both have nothing before them.
ViewController *FundDepositionPagedViewController::viewControllerBefore(PageViewController *, ViewController *page) {
    const int index = int(m_vcArray.indexOf(page));
    return index > 0 ? m_vcArray.at(index - 1) : nullptr;
}

ViewController *FundDepositionPagedViewController::viewControllerAfter(PageViewController *, ViewController *page) {
    const int index = int(m_vcArray.indexOf(page));
    // Without the index >= 0 test an unknown page would give -1 + 1 = 0 and be followed by the
    // first page.
    return index >= 0 && index + 1 < m_vcArray.size() ? m_vcArray.at(index + 1) : nullptr;
}

void FundDepositionPagedViewController::didFinishAnimating(PageViewController *pager, bool, ViewController *,
                                                           bool completed) {
    // A turn that was not completed leaves the old page in place, so the index and strip stay as
    // they are.
    if (!completed)
        return;
    // The index is stored before the strip moves, so a valueChanged sent for this same index would
    // end at the first test of segmentedControlChangedValue().
    m_currentIndex = int(m_vcArray.indexOf(pager->viewControllers().value(0)));
    m_segmentedControl->setSelectedSegmentIndex(m_currentIndex, true, false);
}
