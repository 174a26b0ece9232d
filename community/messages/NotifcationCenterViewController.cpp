/*
 * Builds the message centre from pages of one controller class that differ in title and kind.
 * viewDidLoad() makes them once; afterwards the selected page reloads when the screen appears, and
 * another page reloads when it comes into view. The bottom bar is hidden on appearing and brought
 * back on disappearing.
 */
#include "community/messages/NotifcationCenterViewController.h"

#include "community/CommunitySession.h"
#include "community/messages/NotifcationViewController.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/widgets/Ribbonel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/FilledSurface.h"

void NotifcationCenterViewController::viewDidLoad() {
    StripPagesViewController::viewDidLoad();
    setNavTitle(QStringLiteral("通知中心"));
    initAllNotifcationVc();
}

// Each call appends to m_pages, which is then handed to loadPages(), so the order of the calls is
// the order of the pages.
NotifcationViewController *NotifcationCenterViewController::makePage(const QString &title,
                                                                     CommunityApi::MessageKind kind) {
    auto *page = new NotifcationViewController;
    page->setViewTitle(title);
    page->setKind(kind);
    m_pages.append(page);
    return page;
}

void NotifcationCenterViewController::initAllNotifcationVc() {
    m_totalNotif = makePage(QStringLiteral("全部"), CommunityApi::MessageKind::All);
    m_profitNotif = makePage(QStringLiteral("盈利"), CommunityApi::MessageKind::Profit);
    m_dealNotif = makePage(QStringLiteral("交易"), CommunityApi::MessageKind::Deal);
    m_unlossNotif = makePage(QStringLiteral("止损"), CommunityApi::MessageKind::StopLoss);
    m_sysNotify = makePage(QStringLiteral("系统"), CommunityApi::MessageKind::System);
    loadPages({m_pages.cbegin(), m_pages.cend()}, 15);
    FilledSurface::apply(pageControl(), QColor(0xf5f5f5));
    m_stripLine = new SepratorLineHorizontal(pageControl());
    QPalette palette = detailView()->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 241));
    detailView()->setPalette(palette);
    detailView()->setAutoFillBackground(true);
    // The strip line was made just now, so no earlier resize has placed it. The event is null
    // here, so code in resizeEvent() must not read from it.
    resizeEvent(nullptr);
}

void NotifcationCenterViewController::resizeEvent(QResizeEvent *event) {
    StripPagesViewController::resizeEvent(event);
    // A resize can come before the pages and the line are built.
    if (m_stripLine)
        m_stripLine->setGeometry(0, StripHeight - 1, width(), 2);
}

// The cast holds because the pages given to loadPages() all come from makePage().
NotifcationViewController *NotifcationCenterViewController::selectedController() const {
    return static_cast<NotifcationViewController *>(StripPagesViewController::selectedController());
}

void NotifcationCenterViewController::pageCameIntoView(ViewController *page) {
    static_cast<NotifcationViewController *>(page)->reload();
}

void NotifcationCenterViewController::viewWillAppear(bool animated) {
    StripPagesViewController::viewWillAppear(animated);
    // Without pages there is nothing selected to reload, and the bottom bar is left as it is.
    if (m_pages.isEmpty())
        return;
    CommunitySession::hideBottomBar(this);
    selectedController()->reload();
}

void NotifcationCenterViewController::viewWillDisappear(bool animated) {
    StripPagesViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}
