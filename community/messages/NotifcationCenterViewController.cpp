#include "community/messages/NotifcationCenterViewController.h"

#include "community/CommunitySession.h"
#include "community/messages/NotifcationViewController.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/widgets/Ribbonel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Fonts.h"

#include <QCoreApplication>

void NotifcationCenterViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("通知中心"));
    initAllNotifcationVc();
}

NotifcationViewController *NotifcationCenterViewController::makePage(const QString &title, const QString &type) {
    auto *page = new NotifcationViewController;
    page->setViewTitle(title);
    page->setBuilder(type);
    m_pages.append(page);
    return page;
}

void NotifcationCenterViewController::initAllNotifcationVc() {
    m_totalNotif = makePage(QStringLiteral("全部"), QStringLiteral("0"));
    m_profitNotif = makePage(QStringLiteral("盈利"), QStringLiteral("1"));
    m_dealNotif = makePage(QStringLiteral("交易"), QStringLiteral("2"));
    m_unlossNotif = makePage(QStringLiteral("止损"), QStringLiteral("3"));
    m_sysNotify = makePage(QStringLiteral("系统"), QStringLiteral("5"));

    m_detailView = new QWidget(this);
    m_pageViewController = new PageViewController(m_detailView);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);

    m_pageControl = new Ribbonel(titleLabels(), this);
    connect(m_pageControl, &Ribbonel::valueChanged, this, &NotifcationCenterViewController::pageControlValueChanged);
    m_pageControl->setAutoFillBackground(true);
    m_pageControl->setStyleSheet(QStringLiteral("background: #f5f5f5;"));
    m_pageControl->setFont(Fonts::system(15));
    m_pageControl->setTextColor(QColor(0x666666));
    m_pageControl->setSelectedTextColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorColor(QColor(0x53a3ed));
    m_pageControl->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    m_pageControl->setSelectionStyle(Ribbonel::TextWidthStripe);
    m_pageControl->setShowVerticalDivider(true);
    m_stripLine = new SepratorLineHorizontal(m_pageControl);

    QPalette palette = m_detailView->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 241));
    m_detailView->setPalette(palette);
    m_detailView->setAutoFillBackground(true);
    setSelectedPageIndex(0, false);
    resizeEvent(nullptr);
}

void NotifcationCenterViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (!m_pageControl)
        return;
    m_pageControl->setGeometry(0, 0, width(), StripHeight);
    m_stripLine->setGeometry(0, StripHeight - 1, width(), 2);
    m_detailView->setGeometry(0, StripHeight, width(), height() - StripHeight);
    m_pageViewController->setGeometry(m_detailView->rect());
}

QList<ViewController *> NotifcationCenterViewController::childViewControllersOnScreen() const {
    return m_pageViewController ? QList<ViewController *>{m_pageViewController} : QList<ViewController *>{};
}

QStringList NotifcationCenterViewController::titleLabels() const {
    QStringList titles;
    for (NotifcationViewController *page : m_pages) {
        QString title = page->viewControllerTitle();
        if (title.isEmpty())
            title = page->title();
        if (title.isEmpty())
            title = QCoreApplication::translate("NotifcationCenterViewController", "NoTitle");
        titles.append(title);
    }
    return titles;
}

void NotifcationCenterViewController::updateTitleLabels() {
    m_pageControl->setSectionTitles(titleLabels());
}

NotifcationViewController *NotifcationCenterViewController::selectedController() const {
    return m_pages.value(m_pageControl ? m_pageControl->selectedSegmentIndex() : 0);
}

int NotifcationCenterViewController::shownIndex() const {
    const QList<ViewController *> shown = m_pageViewController->viewControllers();
    return shown.isEmpty() ? -1 : int(m_pages.indexOf(static_cast<NotifcationViewController *>(shown.last())));
}

void NotifcationCenterViewController::setSelectedPageIndex(int index, bool animated) {
    if (index < 0 || index >= m_pages.size())
        return;
    m_pageControl->setSelectedSegmentIndex(index);
    m_pageViewController->setViewControllers({m_pages.at(index)}, PageViewController::Forward, animated);
}

void NotifcationCenterViewController::pageControlValueChanged(int index) {
    const int shown = shownIndex();
    NotifcationViewController *page = selectedController();
    if (!page)
        return;
    m_pageViewController->setViewControllers(
        {page}, index > shown ? PageViewController::Forward : PageViewController::Reverse, false);
    if (index != shown)
        page->reload();
}

ViewController *NotifcationCenterViewController::viewControllerBefore(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(static_cast<NotifcationViewController *>(page)));
    return index > 0 ? m_pages.at(index - 1) : nullptr;
}

ViewController *NotifcationCenterViewController::viewControllerAfter(PageViewController *, ViewController *page) {
    const int index = int(m_pages.indexOf(static_cast<NotifcationViewController *>(page)));
    return index >= 0 && index + 1 < m_pages.size() ? m_pages.at(index + 1) : nullptr;
}

void NotifcationCenterViewController::didFinishAnimating(PageViewController *, bool, ViewController *, bool completed) {
    if (!completed)
        return;
    const int index = shownIndex();
    m_pageControl->setSelectedSegmentIndex(index);
    if (NotifcationViewController *page = m_pages.value(index))
        page->reload();
}

void NotifcationCenterViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (m_pages.isEmpty())
        return;
    m_pageViewController->setViewControllers({selectedController()}, PageViewController::Forward, false);
    updateTitleLabels();
    CommunitySession::hideBottomBar(this);
    selectedController()->reload();
}

void NotifcationCenterViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}
